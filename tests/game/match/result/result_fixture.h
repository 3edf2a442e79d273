/*
 * Builds an offline match that a test can end at will and follow to its result. The constructor
 * plays far enough for the replay to have something recorded. CatchBy or FinishTechnically then
 * settles the ending, and ShowResult opens the panel, which has to come last because it shows what
 * the ending left behind.
 */
#pragma once

#include "game/match/result/result_panel_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "support/match_fixture.h"

namespace qb {

inline constexpr auto AS_HUNTER = MatchSetup::Role::Hunter;
inline constexpr auto AS_SURVIVOR = MatchSetup::Role::Survivor;

inline PlayerDataManager& Profile() { return *PlayerDataManager::Instance(); }

// An offline match among computer players who stand still, which a test ends as it likes.
class EndingMatch : public OfflineMatch {
 public:
  explicit EndingMatch(MatchSetup::Role role, Options options = {}, int stageId = 0)
      : OfflineMatch({.role = role,
                      .stageId = stageId,
                      .lineUp = NpcLineUp{{7, 12, 30}, 0, {0, 1, 2}},
                      .areComputersStill = true},
                     std::move(options)) {
    Match().myUnit->userName = "Peelbert";
    RunSeconds(1.5f);  // into the recording
  }

  static void CatchBy(const UnitController& hunter, int flight = 0, bool isHomeRun = false) {
    Room().StopBothSides();
    Match().EndGame(hunter.SenderId());
    // Written after the ending and before the result opens, so that a test chooses the flight
    // instead of waiting for it to be measured.
    Match().humanJumpDistance = flight;
    Match().isHomeRun = isHomeRun;
  }
  static void FreeTreasures(int count) {
    for (int id = 0; id < count; ++id) Match().ReleaseTreasureHuman(id, false);
  }
  void FinishTechnically(int rarity) {
    // Frees one treasure fewer than all, since the last would finish the match by itself. The
    // remote finish then ends it with the rarity the test asks for.
    FreeTreasures(Define::TREASURE_COUNT - 1);
    Match().RemoteTechnicalFinish(rarity);
    RunFrames(2);
  }

  // Opens the result, and waits for the end of its list.
  void ShowResult() {
    Match().GoResultPanel();
    RunUntil([&] { return IsShown("ResultPanel/Home"); });
  }
  ResultPanelManager& Result() const { return *Widget("ResultPanel").GetNode().Get<ResultPanelManager>(); }
};

}  // namespace qb
