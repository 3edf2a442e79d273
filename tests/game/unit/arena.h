#pragma once

#include <gmock/gmock.h>

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/stage/trap_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"
#include "support/match_fixture.h"

namespace qb {

// An endless offline match in which the computer players stand still, and the local unit stands on a bare floor high
// above the stage, facing +z.
class Arena : public OfflineMatch {
 public:
  static inline const Vec3 CENTER{0, 200, 0};

  explicit Arena(MatchSetup setup = {}) : OfflineMatch(Stilled(std::move(setup))) {
    Match().gameTime = 9999;
    Match().isMeasures = true;
    AddBlock(CENTER - UP, {400, 2, 400});
    for (const Seat& seat : Match().playerDatas.Values()) {
      if (seat->enemyCubeController) seat->enemyCubeController->isAI = true;  // stopping them has switched that off
    }
    Recenter();
  }

  static Arena AsSurvivor(int survivorId = 0, std::optional<int> heldItemId = {}) {
    return Arena({.role = MatchSetup::Role::Survivor, .survivorId = survivorId, .heldItemId = heldItemId});
  }

  static InGameUIManager& Hud() { return *InGameUIManager::Instance(); }
  static PlayerFollowCamera& Rig() { return *Match().playerFollowCamera; }
  static ItemBuffType Buff() { return Local().currentSecretItemBuffType; }

  static Node& AddBlock(Vec3 center, Vec3 size) {
    Node& block = Node::Create("Block");
    block.SetLayer(layer::STAGE);
    block.SetPosition(center);
    block.Add<BoxCollider>(size);
    return block;
  }

  void Recenter() {
    Place(Match().myUnit, CENTER);
    Local().SetUpCamera();
    RunFrames(5);
  }

  // Puts another unit that far in front of the local one.
  static void PlaceAhead(const EnemyCubeController& unit, float distance) {
    Place(unit.playerData, CENTER + FORWARD * distance);
  }

  // One of the other side's, under the unit's feet.
  void StepOn(TrapType trapType) {
    Match().SetTrap(trapType, Local().Position(), !Local().isMoxtar);
    RunFrames(2);
  }

  // The kinds of the traps that are in place, oldest first.
  static std::vector<TrapType> Traps() {
    std::vector<TrapType> kinds;
    for (const auto& trap : Match().traps) {
      if (trap) kinds.push_back(trap->trapType);
    }
    return kinds;
  }

 private:
  // Munch against the plain human, so that nobody's skill gets in the way.
  static MatchSetup Stilled(MatchSetup setup) {
    setup.areComputersStill = true;
    setup.lineUp = NpcLineUp{{0, 0, 0}, 0, {0, 1, 2}};
    return setup;
  }
};

}  // namespace qb
