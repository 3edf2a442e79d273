// Which bonuses the local player has earned, and what they pay.
#include "engine/base/lists.h"
#include "engine/platform/platform.h"
#include "game/core/data/game_datas.h"
#include "game/core/profile_notices.h"
#include "game/match/in_game_manager.h"
#include "game/match/result/result_panel_manager.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

using enum ResultBonusParamter::ResultBonusType;

constexpr int GOD_SURVIVOR_ID = 4;
constexpr int FULL_ESCAPE_SECONDS = 150;  // what any win counts as
constexpr int ESCAPE_SECONDS_STEP = 10;

// By the size of the party, from the smallest.
constexpr int SMALLEST_PARTY = 2;
// Row 0 is a party of two, since the row is the party size minus SMALLEST_PARTY. A new size has to
// join at the end, without a gap, or parties would read a neighbour's rate.
constexpr PartyBonusRate PARTY_RATES[] = {
    {Define::TEAM_RESULT_BONUS_MOXTAR_COIN_RATE_2, Define::TEAM_RESULT_BONUS_MOXTAR_STONE_RATE_2},
    {Define::TEAM_RESULT_BONUS_MOXTAR_COIN_RATE_3, Define::TEAM_RESULT_BONUS_MOXTAR_STONE_RATE_3},
    {Define::TEAM_RESULT_BONUS_MOXTAR_COIN_RATE_4, Define::TEAM_RESULT_BONUS_MOXTAR_STONE_RATE_4},
};

// The border itself counts as reached.
bool Reaches(int count, ResultBonusParamter::ResultBonusType type) {
  return count >= GameDatas::ResultBonusData[type].countBorder;
}

// Without the early return, seats that have no pass would match one another and count as one
// party. Copies are left out, so a player is not counted twice.
int SeatsOnPass(const InGameManager& match, const std::string& pass) {
  if (pass.empty()) return 0;
  const auto holdsIt = [&](const Seat& seat) { return !seat.IsCopy() && seat->roomPass == pass; };
  return static_cast<int>(std::ranges::count_if(match.playerDatas.Values(), holdsIt));
}

}  // namespace

// Both sides are paid from this number: hunters for what is left, an escaped survivor for
// TREASURE_COUNT minus it.
int ResultPanelManager::TreasuresLeft() { return Count(Match().gameStageController->GetNonReleaseTreasureIds()); }

int ResultPanelManager::PartySize() { return SeatsOnPass(Match(), Match().myUnit->roomPass); }

// Adds instead of overwriting, so counts left from an earlier match would be paid again.
// Initialize() empties the map for that reason.
void ResultPanelManager::SetResultBonus(BonusType type, int count) { resultBonus[type] += count; }

// Settles a match the hunters won, for either side. It reads wasNearGetter, which
// InitializeMoxtarWinPanel() has to set beforehand.
void ResultPanelManager::CheckBonusMoxtarWin(const PlayerCubeController& unit, const std::string& getterSenderId,
                                             bool isHomeRun) {
  if (Match().isEscaper) {
    // Only full steps of ten seconds count: 47 seconds give 4 steps and a count of 40, and 9
    // seconds give no bonus.
    const int steps = TruncateToInt(Match().countTime / ESCAPE_SECONDS_STEP);
    if (steps != 0) SetResultBonus(humanEscapeTime, steps * ESCAPE_SECONDS_STEP);
    return;
  }
  const bool isGetter = getterSenderId == Match().myUnit->senderId;
  SetResultBonus(moxtarWin, 1);
  if (isGetter) SetResultBonus(humanGetter, 1);
  if (isGetter && isHomeRun) SetResultBonus(myHomerun, 1);
  if (isGetter && unit.isGoldenFist) SetResultBonus(goldenFist, 1);
  if (Match().humanUnit && Match().humanUnit->survivorDataId == GOD_SURVIVOR_ID) SetResultBonus(godhunter, 1);
  SetResultBonus(saveTreasure, TreasuresLeft());
  // A catcher on the stage is at distance 0 from itself, so wasNearGetter is true there as well;
  // isGetter keeps it from assisting its own catch.
  if (!isGetter && wasNearGetter) SetResultBonus(niceAssist, 1);
}

void ResultPanelManager::CheckBonusHumanWin(bool isTechnicalWin, int technicalWinRarity) {
  // Beaten hunters still earn the treasures they kept from being released, and nothing else in
  // this method.
  if (!Match().isEscaper) return SetResultBonus(saveTreasure, TreasuresLeft());

  if (isTechnicalWin) CheckBonusTechnicalWin(technicalWinRarity);
  SetResultBonus(getTreasure, Define::TREASURE_COUNT - TreasuresLeft());
  // A technical win takes the place of the plain win; the two are not paid together.
  if (!isTechnicalWin) SetResultBonus(humanWin, 1);
  SetResultBonus(humanEscapeTime, FULL_ESCAPE_SECONDS);

  if (!Match().isGetFuinTreasure) return;
  // Any win with this treasure moves the stage's progress on, while the bonus below also asks for
  // a technical win. The progress is handed to the profile here, not in the grouped save of
  // AddBonus().
  PlayerDataManager::Instance()->AddFuinProgress(Match().stageId);
  if (isTechnicalWin) SetResultBonus(releaseFuin, 1);
}

// The rarity bonuses come on top of the basic one. A rarity other than these three earns the basic
// one alone.
void ResultPanelManager::CheckBonusTechnicalWin(int technicalWinRarity) {
  SetResultBonus(humanTechnicalWin, 1);
  if (technicalWinRarity == TechnicalFinishController::METAL) SetResultBonus(humanTechnicalWinMetal, 1);
  if (technicalWinRarity == TechnicalFinishController::GOLD) SetResultBonus(humanTechnicalWinGold, 1);
  if (technicalWinRarity == TechnicalFinishController::SEAL) {
    SetResultBonus(fullReleaseFuin, 1);
    PlayerDataManager::Instance()->AddAvatarId(TechnicalFinishController::SEALED_MOXTAR_ID);
  }
}

// The flight pays the survivor who made it, too.
void ResultPanelManager::CheckBonusCommon(const PlayerCubeController& unit, int jumpDistance, bool isHomeRun) {
  // A home run replaces the pay by distance. InitializeHumanWinPanel() passes 0 and false, so
  // neither is paid there.
  if (jumpDistance >= 1 && !isHomeRun) SetResultBonus(smashBonus, jumpDistance);
  if (isHomeRun) SetResultBonus(homerun, 1);
  if (Reaches(unit.useStampCount, stampMaster)) SetResultBonus(stampMaster, 1);
  // Tried from the top, and only the first tier reached is paid. This needs borders that rise from
  // breaker1 to breaker3: with 5, 10 and 20, a count of 12 would pay breaker2 alone.
  for (const BonusType tier : {breaker3, breaker2, breaker1}) {
    if (!Reaches(unit.breakObjectCount, tier)) continue;
    SetResultBonus(tier, 1);
    break;
  }
  if (Reaches(unit.activateSkillCount, skillmaster)) SetResultBonus(skillmaster, 1);
  if (unit.isUsedItem) SetResultBonus(useItem, 1);
}

// Friends earn less, since they could agree on the ending. A lone survivor against three friends earns more.
PartyBonusRate ResultPanelManager::GetPartyBonusRate() const {
  const InGameManager& match = Match();
  if (match.matchingMode == Define::MatchingMode::Custom) return {0, 0};
  // A lone player gives row -1 and one without a pass -2; both miss the table and fall through to
  // the checks below. A party of three gives row 1.
  if (const int row = PartySize() - SMALLEST_PARTY; HasIndex(PARTY_RATES, row)) return PARTY_RATES[row];

  const auto isInFullTeam = [&](const Seat& seat) {
    return SeatsOnPass(match, seat->roomPass) == Define::MAX_GAME_PLAYER - 1;
  };
  // The empty braces stand for the default rate of 1 and 1, so a hunter without a party gets the
  // plain amount even when the other hunters are friends.
  if (!match.isEscaper || std::ranges::none_of(match.playerDatas.Values(), isInFullTeam)) return {};
  return AGAINST_TEAM_RATE;
}

// Gives whether it was saved. The pay-out outlasts a power cut; when the disk refuses it, nothing is paid, the player
// is told at once, and the screen goes on.
bool ResultPanelManager::AddBonus(PartyBonusRate rate) {
  // The rate is applied once to the whole sum, so only one fraction is lost: at a rate of 1.5, two
  // bonuses of 5 coins pay 15, where truncating each would pay 7 + 7 = 14.
  int coins = 0, stones = 0;
  for (const auto& [type, count] : resultBonus) {
    coins += count * GameDatas::ResultBonusData[type].bonusCoin;
    stones += count * GameDatas::ResultBonusData[type].bonusStone;
  }
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  try {
    // Coins and stones go into one save, so that they are stored together.
    Prefs().SaveTogether(
        [&] {
          if (coins > 0) profile.IncrementCoin(rate.Coins(coins));
          if (stones > 0) profile.IncrementStone(rate.Stones(stones));
        },
        Sync::Now);
  } catch (const PreferencesError& failure) {
    ProfileNotices::TellOfFailedSave(failure);
    return false;
  }
  return true;
}

}  // namespace qb
