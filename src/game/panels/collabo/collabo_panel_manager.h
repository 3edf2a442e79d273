#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_fwd.h"
#include "game/core/data/notice_records.h"
#include "game/home/home_panel.h"

namespace qb {

class CollaboChallengeCellController;

// The panel of an event that links this game with a partner's. The player takes an id of their own to the other game,
// registers that game's id here, and claims here what they have achieved there.
class CollaboPanelManager : public HomePanel {
 public:
  void Open() override;
  void OnClickReturnTopButton();

  void OnClickCopyButton();
  void OnClickSubmitOtherPlayerIdButton();  // For good, after a confirmation.
  void OnClickDLLinkButton();
  void OnClickReceiveCollaboReward();  // Once for each opening, whatever comes of it.

  // The challenges whose rewards the partner game gives.
  void OnClickChallengeButton();
  void OnClickCloseChallengeButton();

  // --- Wired by the scene.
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

  const CollaboScheduleParamter* currentCollaboScheduleData = nullptr;  // Null while no event runs.
  bool isClickReceiveCollaboRewardButton = false;
  std::vector<Ref<CollaboChallengeCellController>> challengeCellList;
};

}  // namespace qb
