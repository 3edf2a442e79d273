#include "soak/sitting.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/core/data/game_datas.h"
#include "game/profile/player_data_manager.h"
#include "soak/unit_watch.h"
#include "support/match_fixture.h"
#include "support/process_usage.h"
#include "support/scripted_player.h"

namespace qb {
namespace {

using Role = MatchSetup::Role;

constexpr float LONGEST_MATCH_SECONDS = Define::GAME_TIME + 5;
constexpr int LONGEST_ENDING_SECONDS = 60;
constexpr float AFTERMATH_SECONDS = 3;
constexpr const char* WAY_HOME[] = {"Skip", "Offer/Collect", "Plain/Collect", "CommonPopUp/Ok", "ResultPanel/Home"};
// By the middle of a sitting every stage has been loaded. What may come on top is the models of further units.
constexpr double GREATEST_GROWTH_MIB = 4;

struct Outfit {
  int moxtarId;
  int gearId;
};

std::vector<Outfit> AllOutfits() {
  std::vector<Outfit> outfits;
  for (const MoxtarParamater& hunter : GameDatas::MoxtarDatas) outfits.push_back({hunter.id, 0});
  for (const GearParamater& gear : GameDatas::GearData) outfits.push_back({gear.moxtarId, gear.id});
  return outfits;
}

// The roles alternate. Every other list moves on after each pair, and slips by one at the end of each round, so that
// two lists of one length do not stay in step.
MatchSetup SetupOf(uint64_t number) {
  static const std::vector<Outfit> outfits = AllOutfits();
  const uint64_t pair = number / 2;
  const auto pick = [pair](int count, uint64_t round) { return static_cast<int>((pair + pair / round) % count); };
  const Outfit outfit = outfits[pair % outfits.size()];
  return {.role = number % 2 == 0 ? Role::Hunter : Role::Survivor,
          .stageId = pick(GameDatas::GameStageDatas.Count(), MATCHES_PER_SITTING / 2),
          .moxtarId = outfit.moxtarId,
          .gearId = outfit.gearId,
          .moxtarLevel = Define::MOXTAR_LEVEL_MAX,
          .survivorId = static_cast<int>(pair % GameDatas::SurvivorDatas.size()),
          .heldItemId = pick(GameDatas::ItemDatas.Count(), GameDatas::ItemDatas.size()),
          .until = MatchSetup::Phase::Start};
}

std::string Describe(const MatchSetup& setup) {
  const std::string unit = setup.role == Role::Hunter
                               ? fmt::format("hunter {} with gear {}", setup.moxtarId, setup.gearId)
                               : fmt::format("survivor {}", setup.survivorId);
  return fmt::format("{} and item {} on stage {}", unit, *setup.heldItemId, setup.stageId);
}

void ThrowWhatWasCaught(GameDriver& game) {
  for (const auto& messages : {game.TakeFailures(), game.TakeMissingTexts()}) {
    if (!messages.empty()) throw std::runtime_error(messages.front());
  }
}

void PlayMatch(GameDriver& game, const MatchSetup& setup, uint64_t seed) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  if (!profile.GetHoldItemIds().empty()) profile.RemovePeekItemId();  // left over from the last match
  StartOfflineMatch(game, setup);

  ScriptedPlayer player(seed);
  UnitWatch watch;
  const auto isOver = [&] {
    watch.Check();
    player.Act();
    return MatchView::Match().isEndGame;
  };
  game.RunUntil(isOver, LONGEST_MATCH_SECONDS);
}

void GoHome(GameDriver& game) {
  game.RunSeconds(AFTERMATH_SECONDS);
  for (int seconds = 0; InGameManager::Instance(); ++seconds) {
    if (seconds > LONGEST_ENDING_SECONDS) throw std::runtime_error("the result offers no way home");
    const auto* button = FindIf(WAY_HOME, [](const char* path) { return GameDriver::CanReach(path); });
    if (button) game.Tap(*button);
    game.RunSeconds(1);
  }
}

}  // namespace

void PlaySitting(uint64_t seed, int matchCount, bool isVerbose, Tally& tally) {
  // What is only for show takes time, so it runs in just some of the sittings.
  GameDriver game({.seed = seed, .frameRate = seed % 5 == 0 ? 30 : 60, .isWatched = seed % 4 == 0});
  std::optional<double> settledHeapMib;
  for (int played = 1; played <= matchCount; ++played) {
    const uint64_t number = seed * MATCHES_PER_SITTING + played - 1;
    const MatchSetup setup = SetupOf(number);
    ++tally.matches;
    try {
      PlayMatch(game, setup, number);
      const bool haveHuntersWon = MatchView::Match().isMoxtarWin;
      const float seconds = MatchView::Match().countTime;
      ++(haveHuntersWon ? tally.hunterWins : tally.survivorWins);
      GoHome(game);
      ThrowWhatWasCaught(game);

      const double heapMib = usage::HeapMib();
      if (isVerbose) {
        fmt::print("{}: {} after {:.0f} s; {:.2f} MiB in use\n", Describe(setup),
                   haveHuntersWon ? "caught" : "got away", seconds, heapMib);
      }
      if (played == MATCHES_PER_SITTING / 2) settledHeapMib = heapMib;
      if (settledHeapMib && heapMib > *settledHeapMib + GREATEST_GROWTH_MIB) {
        throw std::runtime_error(fmt::format("memory grew from {:.1f} to {:.1f} MiB", *settledHeapMib, heapMib));
      }
    } catch (const std::exception& failure) {
      ++tally.failures;
      fmt::print("FAILED --seed {} --matches {}, as {}: {}\n", seed, played, Describe(setup), failure.what());
      for (const std::string& message : game.TakeFailures()) fmt::print("  also caught: {}\n", message);
      return;
    }
  }
}

}  // namespace qb
