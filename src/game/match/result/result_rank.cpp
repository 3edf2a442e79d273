// The battle rank and its bar.
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/common_panel_manager.h"
#include "game/core/delay_action.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/match/result/result_panel_manager.h"
#include "game/match/result/score_posts.h"
#include "game/panels/rank_emblem_controller.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr float BAR_STEPS = 10;  // physics steps to the new points, or to the end of the old section
constexpr float RANK_UP_SECONDS = 2;

// The bar's fill from 0 to 1: 30 points in a section of 120 give 0.25.
float ShareOf(float points, const BattleRank& standing) { return points / static_cast<float>(standing.SectionTotal()); }

}  // namespace

void ResultPanelManager::SetUpBattleRankBar() {
  // Both standings start equal, so StartBattleRankPointUpdate() ends at once if no points have
  // been added.
  afterBattleRank = beforeBattleRank = BattleRank::Load();
  battleRankPointBar->SetFillAmount(ShareOf(static_cast<float>(beforeBattleRank.points), beforeBattleRank));
  ShowRankPoints(beforeBattleRank);
  ShowRankEmblem(beforeBattleRank);
}

void ResultPanelManager::ShowRankEmblem(const BattleRank& standing) {
  myRankEmblemController->Init(standing.rank, standing.section, 0);
  battleRankName->SetText(Localized(standing.Data().rankName));
}

void ResultPanelManager::ShowRankPoints(const BattleRank& standing) {
  // At the top there is no next section to count towards, so fixed zeros are shown.
  battleRankText->SetText(standing.IsTop() ? "0/0" : fmt::format("{}/{}", standing.points, standing.SectionTotal()));
}

void ResultPanelManager::UpdateBattleRankPoint(int addPoint) {
  // The old standing is left alone, because the bar's animation needs both ends. At the top
  // nothing is stored, but the ranking and the totals below still grow.
  afterBattleRank = beforeBattleRank.Plus(addPoint);
  if (!beforeBattleRank.IsTop()) afterBattleRank.Store();

  SendScoreRanking(Define::RankingType::TotalPoint, addPoint);
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  profile.IncrementGPoint(addPoint, "");
  profile.IncrementGPoint(addPoint, profile.GetRankingSeason());
}

// Past the end of a section the bar starts again, and fills up to the surplus at the same pace.
Routine ResultPanelManager::StartBattleRankPointUpdate() {
  // Local copies keep both ends of the animation fixed while the routine waits between frames.
  const BattleRank before = beforeBattleRank, after = afterBattleRank;
  if (after == before) co_return;
  co_await NextFrame();

  const bool isPromoted = after.section != before.section;
  const auto start = static_cast<float>(before.points);
  const auto target = static_cast<float>(isPromoted ? before.SectionTotal() : after.points);
  // With 80 of 100 points and a gain of 50, the step is 20 / 10 = 2: ten steps to the end, then
  // fifteen for a surplus of 30. The minimum of 1 keeps the step above zero, without which
  // FillBar() might never reach its end.
  const float step = std::max(target - start, 1.f) / BAR_STEPS;
  co_await FillBar(before, start, target, step);
  if (isPromoted) ShowRankUp();
  if (isPromoted && !after.IsTop()) co_await FillBar(after, 0, static_cast<float>(after.points), step);
  ShowRankPoints(after);
  OpenBattleRankPopUp();
}

// Sets the bar at least once, even if from equals to, and min() stops it from overshooting. The
// standing is taken by value, so it stays valid while the routine is suspended.
Routine ResultPanelManager::FillBar(BattleRank standing, float from, float to, float step) {
  do {
    from = std::min(from + step, to);
    battleRankPointBar->SetFillAmount(ShareOf(from, standing));
    co_await NextStep();
  } while (from < to);
}

void ResultPanelManager::ShowRankUp() {
  battleRankChangeText->SetText("Rank Up!!");
  battleRankChangeText->SetActive(true);
  // Runs as a routine of its own, so the bar goes on filling while the label is up.
  StartRoutine(DelayAction::Delay(RANK_UP_SECONDS, [this] { battleRankChangeText->SetActive(false); }));
  ShowRankEmblem(afterBattleRank);
  GeneralDataManager::Instance()->isRankUpRecently = true;
}

void ResultPanelManager::OpenBattleRankPopUp() const {
  // A new section within the same rank gets the label and the refilled bar, but no pop-up.
  if (afterBattleRank.rank == beforeBattleRank.rank) return;
  const std::string news = Localized("RANK_UP") + Localized(afterBattleRank.Data().rankName) + Localized("RANK_UP_2");
  CommonPanelManager::Instance()->OpenCommonPopUp(news, [](bool) {});
}

}  // namespace qb
