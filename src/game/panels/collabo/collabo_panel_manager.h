#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"
#include "game/core/data/notice_records.h"

namespace qb {

class CollaboChallengeCellController;

// The event that is on by the device's local time, from its start to the end of its banner; of several, the first of
// the highest priority.
std::optional<CollaboScheduleParamter> ActiveCollaboEvent();

// The panel of an event that links this game with a partner's. The player takes an id of their own to the other game,
// registers that game's id here, and claims here what they have achieved there.
class CollaboPanelManager : public Component {
 public:
  void Open();
  void Close();
  void OnClickReturnTopButton();

  void OnClickCopyButton();
  void OnClickSubmitOtherPlayerIdButton();  // For good, after a confirmation.
  void OnClickDLLinkButton();
  void OnClickReceiveCollaboReward();  // Once for each opening, whatever comes of it.

  // The challenges whose rewards the partner game gives.
  void OnClickChallengeButton();
  void OnClickCloseChallengeButton();

  // --- Wired by the scene.
  Ref<ui::Canvas> canvas;
  Ref<ui::Label> myGamePlayerIdText;
  Ref<ui::InputField> otherGamePlayerIdInput;
  Ref<ui::Button> otherGamePlayerIdInputSubmitButton;
  Ref<ui::Button> receiveRewardButton;
  Ref<ui::Button> challengeButton;
  Ref<Node> challengePopup;
  Ref<Node> challengeScrollContent;
  Template collaboChallengeCellPrefab;

 protected:
  void OnEnable() override;

 private:
  void AllowPartnerId(bool isAllowed);
  void CheckCollaboReward();
  void ReceiveAchievements(int gameId, const std::string& reply);
  static void GrantRewards(const std::vector<const CollaboRewardParamter*>& collaboRewardList);

  std::optional<CollaboScheduleParamter> currentCollaboScheduleData;
  bool isClickReceiveCollaboRewardButton = false;
  std::vector<Ref<CollaboChallengeCellController>> challengeCellList;
};

}  // namespace qb
