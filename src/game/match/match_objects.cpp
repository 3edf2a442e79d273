// What appears on the stage and must be the same on every client: items, traps, and the things that skills raise.
#include "engine/anim/animator.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/core/delay_action.h"
#include "game/match/in_game_manager.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

// The survivors who gain from someone's stepping on a trap.
constexpr int WARP_TRAP_SURVIVOR = 1;
constexpr int BANANA_TRAP_SURVIVOR = 3;

constexpr float TRAP_SOUND_OFFSET = 0.4f;
constexpr float BUSH_DELAY = 0.33f;
constexpr float BUILD_DELAY = 0.17f;
constexpr float DUST_DELAY = 0.2f;
constexpr float WALL_DEPTH = 8;  // it rises from this far below

// Both ends of the range count: slow and blind pass, as does each kind declared between them
// except longSlow. The test leans on the declared order of TrapType, so a kind added between those
// two can be set without a change here.
bool CanBeSet(TrapType kind) { return kind >= TrapType::slow && kind <= TrapType::blind && kind != TrapType::longSlow; }

// The effect is only placed here. The caller starts it with Play and chooses there whether it
// makes a sound, as the bush does when it asks for none.
Ref<ParticleController> SpawnDust(Vec3 position) {
  return SpawnEffect("Particles/SpawnWallEffect", position, Euler(-90, 0, 0));
}

}  // namespace

// Both lists are swapped for empty ones before their nodes are destroyed, so nothing that runs
// meanwhile finds a half-cleared list. As ids are list sizes, items and traps number from 0 again
// afterwards.
void InGameManager::ClearStageEvents() {
  for (const Ref<Node>& item : std::exchange(spawnedItems, {})) qb::Destroy(item);
  for (const Ref<TrapController>& trap : std::exchange(traps, {})) {
    // A slot is null when SetTrap refused the kind, so the test is needed.
    if (trap) trap->GetNode().Destroy();
  }
  // Bushes and walls hang under this container and are in no list. Golden bananas are not here:
  // SpawnItem lists them with the items.
  spawnObjectContainer->DestroyChildren();
  qb::Destroy(technicalFinishController);
}

// An item's id is also the index of its spawn point, which holds because the bananas come first
// after ClearStageEvents. With 6 points and an empty list they take ids 0 to 5, and a golden
// banana raised later gets 6. Called again, it turns the items at those indexes back into bananas
// and shows them instead of adding new ones.
void InGameManager::SpawnBananas() {
  const auto& points = gameStageController->itemSpawnPositions;
  for (int itemId = 0; itemId < Count(points); ++itemId) {
    if (!HasIndex(spawnedItems, itemId)) {
      SpawnItem(ItemType::banana, points[itemId]->Position(), NO_ROTATION);
    } else {
      spawnedItems[itemId]->Get<PowerUpItemController>()->SetItemType(ItemType::banana);
      spawnedItems[itemId]->SetActive(true);
    }
  }
}

// The id is read before the item is appended, so it equals the item's index in spawnedItems. Since
// ids depend only on the order of spawning, clients agree on them only if they spawn items in the
// same order.
void InGameManager::SpawnItem(ItemType itemType, Vec3 position, Quat rotation) {
  Node& node = Node::Instantiate(itemTemplate, position, rotation, itemContainer.Get());
  PowerUpItemController& item = *node.Get<PowerUpItemController>();
  item.SetItemId(Count(spawnedItems));
  item.SetItemType(itemType);
  spawnedItems.emplace_back(node);
}

// The item is hidden, not erased. Erasing would shift the ids of those after it, and SpawnBananas
// wants the old node back. An unknown id does nothing.
void InGameManager::RemoveItem(int itemId) {
  if (HasIndex(spawnedItems, itemId)) spawnedItems[itemId]->SetActive(false);
}

// The slot is taken before the kind is checked, so a refused kind still uses up an id. If trap 2
// is refused, traps[2] stays null and the next trap is number 3, whatever happened to the one
// before. Callers must expect null.
Ref<TrapController> InGameManager::SetTrap(TrapType trapType, Vec3 setPosition, bool isMoxtar) {
  const int trapId = Count(traps);
  traps.emplace_back();
  if (!CanBeSet(trapType)) {
    Log::Error("trapType error");
    return nullptr;
  }
  const auto trap = Node::Instantiate(trapControllerTemplate, setPosition, NO_ROTATION).Get<TrapController>();
  trap->SetUpTrap(trapType, trapId, isMoxtar);
  return traps[trapId] = trap;
}

// A trap that is unknown, already doomed or marked isNotHit is left alone, so a second report of
// the same hit brings no second buff or effect. Destroy is called first, yet the two calls after
// it still read the trap's kind and position, so the node has to remain readable until they
// return.
void InGameManager::RemoveTrap(int TrapId, const Seat& hitPlayerData, bool isHomingEffect) {
  const Ref<TrapController> trap = HasIndex(traps, TrapId) ? traps[TrapId] : nullptr;
  if (!trap || trap->IsDoomed() || trap->isNotHit) return;
  trap->GetNode().Destroy();
  ReactToTrapHit(*trap, hitPlayerData);
  PlayTrapEffect(*trap, isHomingEffect ? hitPlayerData : nullptr);
}

// RemoveTrap gets no seat, so no hunter is rewarded and the effect plays above the trap. The
// second step reaches the traps that RemoveTrap passes over because of isNotHit.
void InGameManager::DiscardTrap(int TrapId) {
  RemoveTrap(TrapId, nullptr, false);
  if (HasIndex(traps, TrapId) && traps[TrapId]) traps[TrapId]->GetNode().Destroy();
}

// Only the local player's unit is rewarded here. A survivor gains by the trap's kind and their own
// survivorDataId, whoever was hit. A hunter gains only from a hunters' trap that hit a remote unit
// which is no copy, so a null seat gives a hunter nothing.
void InGameManager::ReactToTrapHit(const TrapController& trap, const Seat& hitPlayerData) {
  PlayerCubeController& local = *myUnit->playerCubeController;
  if (isEscaper) {
    if (trap.trapType == TrapType::randomWarp && myUnit->survivorDataId == WARP_TRAP_SURVIVOR) {
      local.ActiveSecretItemBuff(ItemBuffType::superModeMiddle);
    }
    if (trap.trapType == TrapType::banana && myUnit->survivorDataId == BANANA_TRAP_SURVIVOR) local.HitBananaTrap();
  } else if (trap.isMoxtarTrap && hitPlayerData && hitPlayerData->enemyCubeController && !hitPlayerData.IsCopy()) {
    local.ActiveHiddenBuff(Define::HiddenBuffType::trapperEye);
  }
}

// Above the trap, or on the unit that it hit.
void InGameManager::PlayTrapEffect(const TrapController& trap, const Seat& followed) {
  const TrapParamater* row = GameDatas::FindTrap(trap.trapType);
  // A particleTypeId of 0 means that the kind has no effect to show.
  if (!row || row->particleTypeId == 0) return;
  // This is a reference into the pool, so the load below fills the slot and later hits of the same
  // type reuse it. If the load fails, the slot stays empty and the next hit tries again.
  Template& effect = trapParticlePool[row->particleTypeId];
  if (!effect) effect = Resources::LoadTemplate(fmt::format("Particles/TrapEffect_{}", row->particleTypeId));
  if (!effect) return;

  // Without a seat, or with a seat whose unit is gone, the burst falls back to one unit above the
  // trap.
  const Ref<Node> unit = followed ? followed->playerUnit : nullptr;
  Node& burst = unit ? Node::Instantiate(effect, unit->Position(), unit->Rotation())
                     : Node::Instantiate(effect, trap.GetNode().Position() + UP, NO_ROTATION);
  burst.Get<ParticleController>()->Play(TRAP_SOUND_OFFSET, /*selfDestroy=*/true);
}

// With the room open, this only sends the request and builds nothing itself. Building here as well
// would risk a second object if the room hands the request back. Offline there is nobody to tell,
// so it builds directly.
void InGameManager::SetEffectObject(GrowthType activeSkillType, Vec3 setPosition, Vec3 setAngle) {
  if (roomSocketController->IsOpened()) {
    roomSocketController->SendSpawnEffectObject(activeSkillType, setPosition, setAngle);
  } else {
    SetEffectObjectRemote(activeSkillType, setPosition, setAngle);
  }
}

void InGameManager::SetEffectObjectRemote(GrowthType activeSkillType, Vec3 setPosition, Vec3 setAngle) {
  using enum GrowthType;
  const Quat rotation = Euler(setAngle);
  // The builders run after this call has returned, so they copy the position, the rotation and the
  // kind instead of referring to them.
  const auto after = [this](float seconds, Action build) {
    StartRoutine(DelayAction::Delay(seconds, std::move(build)));
  };
  switch (activeSkillType) {
    case spawnBush:
      return after(BUSH_DELAY, [=, this] {
        Node::Instantiate(bushTemplate, setPosition + UP, rotation, spawnObjectContainer.Get());
        SpawnDust(setPosition)->Play(0, /*selfDestroy=*/true, false, /*isPlayAudio=*/false);
      });
    case spawnGoldenBanana:
      return after(BUILD_DELAY, [=, this] {
        // The item gets its id when the delay ends, not when the skill is used, so anything
        // spawned in between takes the lower number.
        SpawnItem(ItemType::goldenBanana, setPosition, rotation);
        RaiseDust(setPosition);
      });
    case spawnWall:
    case spawnWallSG:
      return after(BUILD_DELAY, [=, this] { RaiseWall(setPosition, rotation, activeSkillType == spawnWallSG); });
    case spawnWallOnTrap:
    // The kinds raised on a trap skip the delay and build within this call.
    case spawnWallSGOnTrap: return RaiseWall(setPosition, rotation, activeSkillType == spawnWallSGOnTrap);
    default: Log::Error("trapType error");
  }
}

// The wall is created WALL_DEPTH below its place, so one meant for height 0 starts at -8, and the
// "spawn" animation brings it up. The dust gets the final position, or it would burst underground.
void InGameManager::RaiseWall(Vec3 position, Quat rotation, bool isCrystal) {
  Node& wall = Node::Instantiate(wallTemplate, position - UP * WALL_DEPTH, rotation, spawnObjectContainer.Get());
  BreakableObjectController& breakable = *wall.GetInChildren<BreakableObjectController>();
  if (isCrystal) breakable.SetMaterial(Resources::Load<Material>("Materials/Mat_Crystal"));
  breakable.EnableNavMeshObstacle();
  wall.GetInChildren<Animator>()->SetBool("spawn", true);
  RaiseDust(position);
}

void InGameManager::RaiseDust(Vec3 position) {
  // The lambda holds nothing but the position, as SpawnDust needs no match object.
  StartRoutine(DelayAction::Delay(DUST_DELAY, [position] { SpawnDust(position)->Play(0, /*selfDestroy=*/true); }));
}

}  // namespace qb
