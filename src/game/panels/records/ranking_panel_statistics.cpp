// The records screen's own numbers: the season's counters and the graph of hunters.
#include "engine/render/sprite.h"
#include "engine/world/resources.h"
#include "game/core/audio_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/text/localize.h"
#include "game/panels/records/moxtar_used_count_cell_controller.h"
#include "game/panels/records/ranking_panel_manager.h"
#include "game/panels/row_pool.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

// Gives the id with which ShowMyData asks the profile for each of its numbers.
std::string SeasonId(RankingSeasonType season) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  if (season == RankingSeasonType::currentSeason) return profile.GetRankingSeason();
  return season == RankingSeasonType::beforeSeason ? profile.GetBeforeRankingSeason() : "";
}

std::string Times(int count) { return std::to_string(count) + Localized("COUNTER_NAME"); }
// Fifteen significant digits without trailing zeros: 50.0 gives "50%" and 66.7 gives "66.7%", with
// no binary rounding noise behind it.
std::string Percent(double rate) { return fmt::format("{:.15g}%", rate); }

IdMap CountsOf(RankingPanelManager::MoxtarGraphType type) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  switch (type) {
    case RankingPanelManager::MoxtarGraphType::moxtarUseCount: return profile.GetUseMoxtarCountAll();
    case RankingPanelManager::MoxtarGraphType::moxtarFinishCount: return profile.GetUseMoxtarFinishCount();
  }
  // Reached by a toggle id that matches no graph, since the id is cast to the enum unchecked. The
  // empty map then gives a largest count of 0.
  return {};
}

}  // namespace

// Reads `rankingMode`, so OnClickSeasonToggle sets that before calling here. The numbers come from
// the profile and do not wait for the leaderboard reply.
void RankingPanelManager::ShowMyData() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  const std::string season = SeasonId(rankingMode);
  GpointCount->SetText(std::to_string(profile.GetGPoint(season)));
  // The profile counts battles separately for the two sides, told apart by the flag, and the label
  // shows their sum.
  battleCount->SetText(Times(profile.GetBattleCount(true, season) + profile.GetBattleCount(false, season)));
  moxtarWinCount->SetText(Times(profile.GetMoxtarWinCount(season)));
  moxtarGetCount->SetText(Times(profile.GetMoxtarWinGetterCount(season)));
  homeRunCount->SetText(Times(profile.GetHomeRun(season)));
  // False asks for the hunter's rate here, and true, further down, for the survivor's.
  winRateMoxtar->SetText(Percent(profile.GetWinRate(false, season)));
  humanWinCount->SetText(Times(profile.GetHumanWinCount(season)));
  humanPerfectWinCount->SetText(Times(profile.GetHumanTechnicalWinCount(season)));
  winRateHuman->SetText(Percent(profile.GetWinRate(true, season)));
}

void RankingPanelManager::OpenMoxtarUsedCountPanel() {
  OpenPopUp(*moxtarUsedCountPanel);
  // Only the first opening builds the graph. Later ones show the cells as they were left, so the
  // graph chosen last stays, with the counts it was built from.
  if (!opendMoxtarUsedCount) GenerateMoxtarGraph(MoxtarGraphType::moxtarUseCount);
}

void RankingPanelManager::OnClickMoxtarGraphToggle(int toggleId) {
  AudioManager::Instance()->PlaySE("CHANGE_PANEL");
  currentMoxtarGraphToggleId = toggleId;
  GenerateMoxtarGraph(static_cast<MoxtarGraphType>(currentMoxtarGraphToggleId));
}

void RankingPanelManager::GenerateMoxtarGraph(MoxtarGraphType moxtarGraphType) {
  IdMap counts = CountsOf(moxtarGraphType);
  // Taking the maximum of an empty range is undefined, so a map without counts is handled apart.
  const int largest = counts.IsEmpty() ? 0 : std::ranges::max(counts.Values());
  const IdList held = PlayerDataManager::Instance()->GetHoltAvatarId();
  const auto portraits = Resources::Load<SpriteAtlas>("Sprites/MatchingIcons/MatchingIcons");

  // Moves on only for units that the player holds, so skipped ones leave no gap between cells.
  int position = 0;
  for (const MoxtarParamater& moxtar : GameDatas::MoxtarDatas) {
    if (!Contains(held, moxtar.id)) continue;
    const int count = counts[moxtar.id];
    // The bar's length relative to the most used unit: with a largest count of 40, a count of 10
    // gives 0.25. A largest count of 0 gives 0 and avoids dividing by zero.
    const float rate = largest == 0 ? 0 : static_cast<float>(count) / static_cast<float>(largest);
    // Cells are reused by position, so changing to the other graph rewrites the same ones instead
    // of adding more.
    PooledRow(moxtarGraphCellList, position++, moxtarUsedCountCellPrefab, *moxtarUsedCountContent)
        .Init(count, rate, portraits->GetSprite(fmt::format("matcing_img_moxtar_{}", moxtar.id)),
              Localized(moxtar.name));
  }
  opendMoxtarUsedCount = true;
}

}  // namespace qb
