// The skills and items of a computer unit, on the client that commands it.
#include "engine/base/lists.h"
#include "engine/nav/nav_agent.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/effects/particle_set_controller.h"

namespace qb {

void EnemyCubeController::ExecActiveSkill(GrowthType growthType) {
  using enum GrowthType;
  if (IsCanceledBuff(currentSecretItemBuffType)) {
    EndBuffOrDebuff();
    roomSocketController->SendEndItemBuffType(senderId);
  }
  switch (growthType) {
    case trapSlow: LayTrap(TrapType::slow, Position()); break;
    case trapStun: LayTrap(TrapType::stun, Position()); break;
    case spawnAICopy: MakeCopy(); break;
    case spawnAICopyTwice:
      if (isMoxtar) return;
      MakeCopy();
      MakeCopy();
      break;
    case selfInvisible:
      ActiveSecretItemBuff(ItemBuffType::invisible);
      roomSocketController->SendItemBuffType(ItemBuffType::invisible, senderId);
      break;
    case changeObject: ActiveSecretItemBuff(ItemBuffType::change); break;
    case randomWarp: Warp(Match().GetRandomHumanEscapePosition(), /*isStunning=*/false); break;
    case nearWarp: Warp(Match().humanUnit.Position(), /*isStunning=*/false); break;
    // A trap does this to the unit, so it costs no cool-down.
    case randomWarpUfo: return Warp(Match().GetRandomHumanEscapePosition(), /*isStunning=*/true);
    default: return;
  }
  isSkillCoolDownAI = true;
}

// Online, a forced warp takes hold when the room's message comes back.
void EnemyCubeController::Warp(Vec3 target, bool isStunning) {
  constexpr float POINTER_SCALE = 1;
  if (isStunning) {
    if (!roomSocketController->IsOpened()) isJumping = true;
    TakeOff(target, POINTER_SCALE, isStunning);
  } else {
    RemoteJump(target, POINTER_SCALE, isStunning);
  }
  roomSocketController->SendWarpPosition(target, senderId, POINTER_SCALE, isStunning);
}

void EnemyCubeController::MakeCopy() {
  MakeRoomForCopy();
  const CopyOrder order = OrderCopy(/*level=*/Count(spawnAIList));
  spawnAIList.push_back(Match().SpawnAI(order, spawnAICounter++, /*isNoneAttackAI=*/true, /*AICount=*/0));
}

void EnemyCubeController::RemoveSpawnedAI() {
  if (IsDoomed()) return;
  particleSetController->GetSmokeBlueObject().SetParent(nullptr);  // the smoke outlives the copy
  particleSetController->PlayParticle(ParticleSetController::ParticleType::SmokeBlue, /*isSelfDestroy=*/true);
  GetNode().Destroy();
  agent->SetEnabled(false);

  const Seat maker = Match().FindSeat(commanderSenderId);
  if (maker && maker.Unit()) std::erase(maker.Unit()->spawnAIList, this);
  Match().RemoveSpawnedAI(senderId);
}

}  // namespace qb
