#pragma once

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

class CommonScrollPopUpController;
class RankEmblemController;

// The home screen's pop-up about the battle rank: the way to the next section, the rewards of the ranks so far, and the
// three parts of the player's title.
class RankDetailController : public Component {
 public:
  // Where the title's last part stands. Only Japanese has a joint word before it.
  static constexpr float titleNameObj3PositionXJP = 925;
  static constexpr float titleNameObj3PositionXOther = 804;

  // Show the node first. The rewards are listed once for each visit to the home screen.
  void Open(int currentRank, int currentSection, int currentBattlePoint, int maxBattlePoint);

  // The list of titles takes this pop-up's place, and gives it back.
  void OnClickTitleButton(int equipId);
  void CloseTitlePopup();

  // --- Wired by the scene.
  Ref<ui::Box> battleRankProgressBar;  // Built at its full width.
  Ref<ui::Label> maxBattleRankText;
  Ref<ui::Label> rankNameText;
  Ref<RankEmblemController> rankEmblemController;
  Template rankDetailCellPrefab;
  Ref<ui::Box> scrollviewContent;
  Ref<CommonScrollPopUpController> commonScrollPopUpPanel;
  Ref<ui::Label> titleName1, titleName2, titleName3;
  Ref<ui::Box> titleNameObj2, titleNameObj3;

 protected:
  void OnCreate() override;

 private:
  void ShowProgress(int currentRank, int currentSection, int currentBattlePoint, int maxBattlePoint);
  void ListRewards(int currentRank, int currentSection);
  void ScrollToCurrentRank();
  void ShowTitle();

  float progressBarMaxSizeX = 0;
  Ref<ui::Box> currentRankCell;
  bool isCreatedScroll = false;
};

}  // namespace qb
