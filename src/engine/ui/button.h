#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qb::ui {

// An image that can be clicked. It squashes, with all that is in it, while it is held. It is blank until it is given
// a sprite, so it also serves as an invisible touch area.
class Button : public Widget<Button, Image> {
 public:
  Button();

  Button& OnClick(Action handler);
  // Calls `(owner.*method)(args...)` for as long as `owner` exists.
  template <std::derived_from<Object> Owner, class Method, class... Args>
  Button& OnClick(Owner& owner, Method method, Args... args) {
    clicked.Add(owner, [&owner, method, args...] { std::invoke(method, owner, args...); });
    return *this;
  }
  Button& Still();  // No pressed or disabled look.

  // A button that is not interactable looks dull and ignores presses, but still stops them.
  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool value) { isInteractable = value; }

  Event<> clicked;
  Ref<Label> label;                        // Its caption, if it has one.
  Ref<Image> icon;                         // Likewise.
  std::shared_ptr<Sprite> disabledSprite;  // Shown instead of the sprite while it is not interactable.

 protected:
  void OnDisable() override { holders = 0; }
  void Paint(Brush& brush) override;
  Look CurrentLook() const override;

 private:
  int holders = 0;
  std::optional<double> releasedAt;
  bool isInteractable = true;
  bool isStill = false;
};

}  // namespace qb::ui
