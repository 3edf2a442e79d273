#include "soak/sitting.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/player_cube_controller.h"
#include "soak/room_side.h"
#include "soak/unit_watch.h"
#include "support/match_fixture.h"
#include "support/process_usage.h"
#include "support/room_peer.h"
#include "support/scripted_player.h"

namespace qb {
namespace {

using Role = MatchSetup::Role;

constexpr float LONGEST_MATCH_SECONDS = Define::GAME_TIME + 5;
constexpr int LONGEST_ENDING_SECONDS = 60;
constexpr float FED_SHARE = 0.7f;  // of the matches
// In every other match as the survivor, it keeps away from the hunters, and the match seldom ends before time is up.
constexpr int KEEPING_AWAY_EVERY = 4;
// Every fifth match is played online, with this client commanding the computer players, and with one member of the
// room that has no client: the survivor when the local player hunts, and a hunter otherwise.
constexpr int ONLINE_EVERY = 5;
constexpr char BOT[] = "11";
constexpr int FRAMES_BETWEEN_MEALS = 45;
constexpr float SURVIVORS_MEAL = 0.08f;  // of its gauge
constexpr float AFTERMATH_SECONDS = 3;
constexpr const char* WAY_HOME[] = {"Skip",           "Offer/Collect", "Plain/Collect",
                                    "CommonPopUp/Ok", "PopUps/Close",  "ResultPanel/Home"};
// From the home screen, the first match grows the heap by about 5 MiB, and the loads of the other stages, all done by
// the middle of a sitting, make that 7.3; by the end of the sitting, further units and effects make it 7.9 at most.
constexpr double GREATEST_FIRST_GROWTH_MIB = 10;
constexpr double GREATEST_GROWTH_MIB = 2;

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

bool IsOnline(uint64_t number) { return number % ONLINE_EVERY == ONLINE_EVERY - 1; }

std::string Describe(const MatchSetup& setup, uint64_t number) {
  const std::string unit = setup.role == Role::Hunter
                               ? fmt::format("hunter {} with gear {}", setup.moxtarId, setup.gearId)
                               : fmt::format("survivor {}", setup.survivorId);
  return fmt::format("{} and item {} on stage {}{}", unit, *setup.heldItemId, setup.stageId,
                     IsOnline(number) ? " online" : "");
}

std::string DescribeOutcome() {
  const InGameManager& match = MatchView::Match();
  const PlayerCubeController& unit = MatchView::Local();
  const char* ending = match.isMoxtarWin ? "a catch" : match.isHumanWin ? "time up" : "all treasures";
  return fmt::format("{} after {:.0f} s, with {} bananas, {} skills and {} item used", ending, match.countTime,
                     unit.gotBananaCounter, unit.activateSkillCount, unit.isUsedItem ? "the" : "no");
}

void ThrowWhatWasCaught(GameDriver& game) {
  for (const auto& messages : {game.TakeFailures(), game.TakeMissingTexts()}) {
    if (!messages.empty()) throw std::runtime_error(messages.front());
  }
}

// Left to itself, a unit seldom eats enough to reach its last skills before the match is over.
void Feed(PlayerCubeController& unit) {
  const InGameManager& match = MatchView::Match();
  if (Time::FrameCount() % FRAMES_BETWEEN_MEALS != 0 || !match.isStartGame || !match.IsStartGameTracker()) return;
  if (unit.isSuperMode || unit.isInvincible || unit.HasShield()) return;  // it could not pick a banana up either
  unit.GetBanana(unit.isMoxtar ? 1 : SURVIVORS_MEAL);
}

// Enters a room with the bot, deals the roles, and runs to the survivor's start.
void EnterRoom(GameDriver& game, RoomPeer& peer, const MatchSetup& setup, const std::function<void()>& eachFrame) {
  MakeChoices(setup);
  GeneralDataManager::Instance()->isForceOffline = false;
  peer.AddBot(BOT);
  CommonPanelManager::Instance()->LoadInGameScene();
  game.RunUntil([&] {
    eachFrame();
    return InGameManager::Instance() && MatchView::Match().myUnit;
  });
  const std::string self = MatchView::Room().senderId;
  peer.Start({.survivor = setup.role == Role::Survivor ? self : BOT, .commander = self});
  game.RunUntil([&] {
    eachFrame();
    return MatchView::Match().IsStartGameEscaper();
  });
}

void PlayMatch(GameDriver& game, RoomPeer& peer, const MatchSetup& setup, uint64_t seed) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  if (!profile.GetHoldItemIds().empty()) profile.RemovePeekItemId();  // left over from the last match
  UnitWatch watch;
  RoomSide room(peer, BOT);
  const bool isOnline = IsOnline(seed);
  const auto eachFrame = [&] {
    watch.Check();
    if (isOnline) room.Step();
  };
  if (isOnline) {
    EnterRoom(game, peer, setup, eachFrame);
  } else {
    StartOfflineMatch(game, setup, eachFrame);
  }

  const bool isFed = RandomStream(seed).Value() < FED_SHARE;
  ScriptedPlayer player(seed, seed % KEEPING_AWAY_EVERY == KEEPING_AWAY_EVERY - 1);
  const auto isOver = [&] {
    eachFrame();
    if (isFed) Feed(MatchView::Local());
    player.Act();
    return MatchView::Match().isEndGame;
  };
  game.RunUntil(isOver, LONGEST_MATCH_SECONDS);
}

void GoHome(GameDriver& game) {
  game.RunSeconds(AFTERMATH_SECONDS);
  for (int seconds = 0; InGameManager::Instance(); ++seconds) {
    if (seconds > LONGEST_ENDING_SECONDS) {
      throw std::runtime_error(fmt::format("no way home from: {}", fmt::join(game.ShownTexts(), " | ")));
    }
    const auto* button = FindIf(WAY_HOME, [](const char* path) { return GameDriver::CanReach(path); });
    if (button) game.Tap(*button);
    game.RunSeconds(1);
  }
}

}  // namespace

void PlaySitting(std::string_view program, uint64_t seed, int matchCount, bool isVerbose, Tally& tally) {
  // What is only for show takes time, so it runs in just some of the sittings.
  RoomPeer peer({.startsWith = 0});
  GameDriver game(peer.Attach({.seed = seed, .frameRate = seed % 5 == 0 ? 30 : 60, .isWatched = seed % 4 == 0}));
  const std::optional<double> firstHeapMib = usage::HeapMib();  // at the home screen, before any stage was loaded
  std::optional<double> settledHeapMib;
  for (int played = 1; played <= matchCount; ++played) {
    const uint64_t number = seed * MATCHES_PER_SITTING + played - 1;
    const MatchSetup setup = SetupOf(number);
    ++tally.matches;
    try {
      PlayMatch(game, peer, setup, number);
      const std::string outcome = DescribeOutcome();
      ++(MatchView::Match().isMoxtarWin ? tally.hunterWins : tally.survivorWins);
      GoHome(game);
      ThrowWhatWasCaught(game);
      peer.ForgetHeard();

      const double heapMib = usage::HeapMib();
      if (isVerbose) fmt::print("{}: {}; {:.2f} MiB in use\n", Describe(setup, number), outcome, heapMib);
      if (played == MATCHES_PER_SITTING / 2) settledHeapMib = heapMib;
      for (const auto& [since, growth] :
           {std::pair(firstHeapMib, GREATEST_FIRST_GROWTH_MIB), {settledHeapMib, GREATEST_GROWTH_MIB}}) {
        if (since && heapMib > *since + growth) {
          throw std::runtime_error(fmt::format("memory grew from {:.1f} to {:.1f} MiB", *since, heapMib));
        }
      }
    } catch (const std::exception& failure) {
      ++tally.failures;
      fmt::print("FAILED {} --seed {} --matches {}, as {}: {}\n", program, seed, played, Describe(setup, number),
                 failure.what());
      for (const std::string& message : game.TakeFailures()) fmt::print("  also caught: {}\n", message);
      return;
    }
  }
}

}  // namespace qb
