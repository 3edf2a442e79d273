#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_fwd.h"
#include "game/home/home_panel.h"
#include "game/panels/records/ranking_board_data.h"

namespace qb {

class ChallengeCellController;
class MoxtarUsedCountCellController;
class RankingItemController;

// The records screen: a season's leaderboards beside the player's own statistics, with pop-ups for the graph of hunters
// and for the challenges. A season's boards are fetched once for each visit to the home screen.
class RankingPanelManager : public HomePanel {
 public:
  using RankingSeasonType = qb::RankingSeasonType;
  enum class MoxtarGraphType { moxtarUseCount, moxtarFinishCount };

  void OnClickBackButton();

  // --- Leaderboards. The seasons' ids are the values of `RankingSeasonType`; the boards' are 0 for points, 1 for
  // finishes, 2 for perfect wins and 3 for home runs.
  void OnClickSeasonToggle(int toggleId);
  void OnClickRankingToggle(int toggleId);

  // --- The two pop-ups. The graph's ids are the values of `MoxtarGraphType`.
  void OpenMoxtarUsedCountPanel();
  void OnClickMoxtarGraphToggle(int toggleId);
  void OpneChallengePanel();
  void ClosePopUpPanel();

  // --- Wired by the scene.
  Ref<ui::Toggle> toggle1, toggle2, toggle3;  // The seasons.
  Ref<ui::Toggle> toggleMyData1;              // The first page of statistics.
  Template rankingItemPrefab;
  Ref<Node> rankingContent;
  Ref<ui::ScrollView> rankingScroll;
  Ref<Node> emptyNotice;  // Shows while no row does.
  std::string tani;       // Follows every score.

  Ref<ui::Label> GpointCount, battleCount;
  Ref<ui::Label> moxtarWinCount, moxtarGetCount, homeRunCount, winRateMoxtar;
  Ref<ui::Label> humanWinCount, humanPerfectWinCount, winRateHuman;

  Ref<Node> popUpPanelBase;
  Ref<Node> moxtarUsedCountPanel;
  Ref<Node> moxtarUsedCountContent;
  Template moxtarUsedCountCellPrefab;
  Ref<Node> challengePanel;
  Ref<Node> challengeScrollContent;
  Template challengeCellPrefab;
  Ref<ui::Label> percentageText;
  Ref<ui::Image> percentageBar;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using BoardSet = std::optional<RankingBoardData>;

  void GetRankingData(RankingSeasonType rankingSeasonType);
  void ReceiveRankingData(RankingSeasonType season, const BoardSet& rankingDataList);
  void GenerateRanking(const BoardSet& rankingDataList);
  BoardSet& CacheOf(RankingSeasonType season);
  const RankingBoardData::Board* SelectedBoard(const BoardSet& rankingDataList, RankingSeasonType season) const;

  void ShowMyData();
  void GenerateMoxtarGraph(MoxtarGraphType moxtarGraphType);
  void OpenPopUp(Node& popUp);

  RankingSeasonType rankingMode = RankingSeasonType::none;
  int currentRankingToggleId = 0;
  BoardSet rankingDataCurrentTemp, rankingDataBeforeTemp, rankingDataTotalTemp;
  std::vector<Ref<RankingItemController>> itemList;  // Row i shows rank i + 1.

  int currentMoxtarGraphToggleId = 0;
  bool opendMoxtarUsedCount = false;
  std::vector<Ref<MoxtarUsedCountCellController>> moxtarGraphCellList;
  std::vector<Ref<ChallengeCellController>> challengeCellList;  // In table order, wherever they stand on screen.
};

}  // namespace qb
