#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "engine/nav/nav_agent.h"
#include "game/match/in_game_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "support/match_fixture.h"

namespace qb {

// A running offline match on a bare square, 200 wide, where only the local unit is left. A test brings in the others.
class Field {
 public:
  using Role = MatchSetup::Role;

  // The local survivor stands at the origin, the local hunter out of the way in a corner.
  explicit Field(Role role);

  // These follow received positions until they are given to `Command`.
  EnemyCubeController& AddHunter(Vec3 position, float yaw = 0, int moxtarId = 0, int level = 0);
  EnemyCubeController& AddSurvivor(Vec3 position, int aiTypeId = 0);
  static EnemyCubeController& Command(EnemyCubeController& unit);

  // It stops lines of sight and lunges, but is not on the navigation meshes.
  Node& AddWall(Vec3 center, Vec3 size);
  void SetEscapePoints(const std::vector<Vec3>& points);
  void SetItemPoints(const std::vector<Vec3>& points);

  InGameManager& Match() const { return game.Match(); }
  PlayerCubeController& Local() const { return game.Local(); }
  void Run(float seconds) { game.RunSeconds(seconds); }

  OfflineMatch game;

 private:
  EnemyCubeController& Add(PlayerData record, Vec3 position, float yaw, int level);

  int lastId = 100;
};

MATCHER_P2(IsNear, point, tolerance, "") { return Length(Flat(arg - point)) <= tolerance; }

}  // namespace qb
