#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"
#include "game/core/define_enums.h"

namespace qb {

class UIObjectFader;
class UIObjectMoveController;
struct Sprite;

// The picture of a Define::StampImageType; empty for an unknown id.
std::shared_ptr<Sprite> StampSprite(int stampId);

// One of a hunter's five stamp buttons. It offers a colour stamp during play, and a greeting before and after.
class StampButtonController : public Component {
 public:
  void SetUp(int colorStampId, int greetingId);
  void ChangeStampMode(Define::StampGroupType stampGroupType);
  void OnClickStampButton() const;

  Ref<ui::Image> stampImage;

 private:
  std::array<std::shared_ptr<Sprite>, 2> sprites;  // the colour stamp, then the greeting
  std::array<int, 2> stampIds{};
  int currentStampId = 0;
  Define::StampGroupType currentStampGroupType = Define::StampGroupType::color;
};

// One player's stamp on the screen, with their name and hunter. It rises, stays for three seconds and fades.
class StampIconController : public Component {
 public:
  // Another player's stamp is mirrored, and grunts.
  void PopUpStamp(const std::string& userName, int stampId, bool isMyStamp, int moxtarId);

  Ref<ui::Image> stampImage;
  Ref<ui::Label> userNameText;
  Ref<ui::Image> moxtarIcon;
  Ref<UIObjectFader> uIObjectFader;
  Ref<UIObjectMoveController> uIObjectMoveController;
  float moveDistance = 0;

 private:
  void OnEnable() override;

  Routine Close();
};

}  // namespace qb
