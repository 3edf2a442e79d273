#pragma once

#include <memory>
#include <string>

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

struct Sprite;

// Puts the interface text of a key on a label, before the label's first frame.
class DefineTextSetter : public Component {
 public:
  explicit DefineTextSetter(std::string key = "") : defineTextKey(std::move(key)) {}

  void SetText();

  Ref<ui::Label> text;            // When unset, the label on this node.
  std::string defineTextKey;      // When empty, the label is left alone.
  bool isReloadOnEnable = false;  // Also each time the node is shown.
  Ref<Node> jpOnlyObject;         // Shown in place of `text` in Japanese.

 protected:
  void OnEnable() override;
  void OnStart() override { SetText(); }
};

// Swaps an image's picture for its Japanese version, before the image's first frame.
class LocalizeImageSetter : public Component {
 public:
  Ref<ui::Image> targetImage;
  std::shared_ptr<Sprite> spriteJp;

 protected:
  void OnStart() override;
};

}  // namespace qb
