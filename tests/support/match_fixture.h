#pragma once

#include <optional>

#include "game/match/in_game_manager.h"
#include "support/game_driver.h"

namespace qb {

class EnemyCubeController;
class PlayerCubeController;
class RoomSocketController;

struct MatchSetup {
  enum class Role { Hunter, Survivor };
  enum class Phase { Start, Play };  // the survivor's start, or the hunters' release

  Role role = Role::Hunter;
  int stageId = 0;
  int moxtarId = 0;
  int gearId = 0;
  int moxtarLevel = 0;  // as bought on the home screen; 0 leaves the profile as it is
  int survivorId = 0;
  std::optional<int> heldItemId;
  std::optional<NpcLineUp> lineUp;  // by default a random one
  bool areComputersStill = false;   // from the hunters' release on, they stand where they are
  Phase until = Phase::Play;
};

// The running match, as a test looks at it.
struct MatchView {
  static InGameManager& Match() { return *InGameManager::Instance(); }
  static RoomSocketController& Room() { return *Match().roomSocketController; }
  static PlayerCubeController& Local() { return *Match().myUnit->playerCubeController; }
  static EnemyCubeController& OtherSurvivor() { return *Match().humanUnit->enemyCubeController; }
  static EnemyCubeController& OtherHunter(int index = 0);  // in seat order

  // Puts a unit there, facing `yaw` degrees from +z.
  static void Place(const Seat& seat, Vec3 position, float yaw = 0);
};

// What the home screen would have left behind for the match, which is offline.
void MakeChoices(const MatchSetup& setup);

// Opens the match scene and runs an offline match, as chosen, up to `setup.until`. `eachFrame` is called after every
// frame from the scene's opening on.
void StartOfflineMatch(GameDriver& game, const MatchSetup& setup = {}, const std::function<void()>& eachFrame = {});

// A game in an offline match.
//
//   OfflineMatch game({.role = MatchSetup::Role::Survivor, .stageId = 2});
//   game.RunSeconds(3);
//   EXPECT_FALSE(game.Local().isStun);
class OfflineMatch : public GameDriver, public MatchView {
 public:
  explicit OfflineMatch(const MatchSetup& setup = {}, Options options = {}) : GameDriver(std::move(options)) {
    StartOfflineMatch(*this, setup);
  }
};

}  // namespace qb
