#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timeline.h"
#include "engine/ui/ui_fwd.h"
#include "game/match/seat.h"

namespace qb {

class RankEmblemController;
struct Sprite;

// Portraits; empty for an unknown id. Pattern 0 is a hunter's usual one.
std::shared_ptr<Sprite> MoxtarPortrait(int moxtarId, int patternId = 0);
std::shared_ptr<Sprite> SurvivorPortrait(int survivorId);

// One seat of the waiting room.
class MatchingIconController : public Component {
 public:
  void SetUp(const SeatCard& card);  // everything but the picture
  void ChangeIcon();                 // the picture, as `isMoxtar` has it
  void ChangeMoxtarFlag(bool value) { isMoxtar = value; }
  void ChangeArrow(bool isMyIcon);
  void ChangePartyIcon(bool isParty);
  void ChangeRoomMasterIcon(bool isRoomMaster);

  std::string senderId;
  bool isMoxtar = true;

  Ref<ui::Image> icon;
  Ref<ui::Image> arrow;
  Ref<ui::Label> userNameText;
  Ref<ui::Label> guidText;
  Ref<ui::Label> titleText;
  Ref<RankEmblemController> rankEmblemController;
  Ref<ui::Image> partyIcon;
  Ref<Node> roomMasterIcon;
  Ref<Node> survivorMark;  // shown with the survivor's picture

 private:
  int moxtarId = 0;
  int survivorId = 0;
  int matchinIconPatternId = 0;
};

// Redraws the seats at its moment of the selection timeline, which is when the survivor is revealed.
class ChangeMatcghingIconControllerOnTimeLine : public TimeControl {
 public:
  void OnControlStart() override;

  std::vector<Ref<MatchingIconController>> matchingIconControllers;
};

}  // namespace qb
