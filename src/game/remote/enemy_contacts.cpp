// What the unit runs into. Every client sees to bushes, swamps and breakable objects; what changes the match is left
// to the commander, who tells the room.
#include "engine/anim/particle_emitter.h"
#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {
namespace {

bool IsLocal(const UnitController& unit) { return static_cast<bool>(unit.playerData->playerCubeController); }

// IsLocal has to be asked first: it keeps enemyCubeController from being followed for the unit
// that the local player steers.
bool IsCopy(const UnitController& unit) { return !IsLocal(unit) && unit.playerData->enemyCubeController->isSpawnAI; }

}  // namespace

void EnemyCubeController::RelayOnTriggerEnter(Collider& col) {
  // Both sorts of contact share one handler, but the sort is passed on because shields, items,
  // traps and swamps treat them differently.
  Guard([&] { OnEnter(col.GetNode(), Contact::Trigger); });
}

void EnemyCubeController::RelayOnCollisionEnter(Collider& col) {
  Guard([&] { OnEnter(col.GetNode(), Contact::Collision); });
}

void EnemyCubeController::RelayOnTriggerExit(Collider& col) {
  Guard([&] { OnExit(col.GetNode(), Contact::Trigger); });
}

void EnemyCubeController::RelayOnCollisionExit(Collider& col) {
  Guard([&] { OnExit(col.GetNode(), Contact::Collision); });
}

void EnemyCubeController::RelayOnTriggerStay(Collider& col) {
  Guard([&] {
    const Node& other = col.GetNode();
    if (!Match().isStartGame) return;
    if (other.HasTag(tag::BUSH)) ShowIconOutsideBush(false);
    // Entering a swamp is noticed here, not in OnEnter, so the flag is needed to keep SetInSwamp
    // from running on every stay.
    if (other.HasTag(tag::SLOW_OBJECT) && !isInSwamp && !isRegistSwampSlow) SetInSwamp(true);
    // Testing during the stay catches a survivor whose super mode starts when the hunter is
    // already touching it; OnEnter alone would miss that.
    if (other.HasTag(tag::TRACKER)) KnockDown(other);
  });
}

void EnemyCubeController::OnEnter(Node& other, Contact contact) {
  if (!Match().isStartGame) return;
  if (other.HasTag(tag::BUSH)) return ShowIconOutsideBush(false);
  // There is no return here: breaking an object happens on every client, and the commander's
  // checks below still follow.
  if (other.HasTag(tag::BREAKABLE_OBJECT) && BreaksObjects()) other.Get<BreakableObjectColliderController>()->Break();

  if (!Match().isEnemyAICommander) return;
  // This precedes the isAI test because KnockDown also accepts a copy whose isAI is off.
  if (other.HasTag(tag::TRACKER)) return KnockDown(other);
  if (!isAI) return;
  if (other.HasTag(tag::ESCAPER)) return StrikeSurvivor(*other.GetInParents<UnitController>(), contact);
  if (other.HasTag(tag::ITEM)) return PickUp(*other.GetInParents<PowerUpItemController>(), contact);
  if (other.HasTag(tag::TRAP)) return StepOnTrap(*other.GetInParents<TrapController>(), contact);
  if (other.HasTag(tag::TREASURE)) return FreeTreasure(*other.GetInParents<TreasureController>());
}

void EnemyCubeController::OnExit(const Node& other, Contact contact) {
  if (!Match().isStartGame) return;
  if (other.HasTag(tag::BUSH)) ShowIconOutsideBush(true);
  // Leaving one of two overlapping swamps ends the slow-down only briefly, as the next stay in the
  // other starts it again.
  if (other.HasTag(tag::SLOW_OBJECT) && isInSwamp && (contact == Contact::Trigger || !isRegistSwampSlow))
    SetInSwamp(false);
}

// ---- The stage

void EnemyCubeController::ShowIconOutsideBush(bool isOutside) {
  // An invisible or disguised hunter's icon is left as it is, so leaving a bush does not give the
  // hunter away.
  if (isMoxtar && !isHide) ShowMinimapIcon(isOutside);
}

// The swamp's rate takes the place of any other slow-down, and leaving the swamp ends both.
void EnemyCubeController::SetInSwamp(bool isIn) {
  isInSwamp = isIn;
  debuffMoveSpeedRate = isIn ? Define::MOVE_SPEED_RATE_SWAMP_SLOW_MOXTAR : 1;
  UpdateSpeed();
  ChangeUnitRunAnimationSpeed();
  isIn ? dustTrailParticle->Stop() : dustTrailParticle->Play();
}

// ---- The other side

void EnemyCubeController::KnockDown(const Node& hunterPart) {
  // Only a survivor in super mode that no person steers acts here; the same contact without super
  // mode is left to StrikeSurvivor.
  if (isMoxtar || !isSuperMode || !(isAI || isSpawnAI)) return;
  const Ref<UnitController> hunter = hunterPart.GetInParents<UnitController>();
  // The touched part may belong to no unit, hence the null test.
  if (hunter && !hunter->isSuperMode) hunter->ActiveSecretItemBuff(ItemBuffType::down);
}

// A hunter in super mode refuses both kinds of knock-down.
void EnemyCubeController::StrikeSurvivor(UnitController& survivor, Contact contact) {
  // A touch counts only during a strike, and only with no wall between the two.
  if (!isMoxtar || !isPlayingAction || IsWallBefore(survivor.Position())) return;
  if (!survivor.IsSuperMode() && !survivor.IsInvincible()) return Catch(survivor);

  // Another player's client sees to its own shield.
  const bool isBlocked = contact == Contact::Trigger ? IsLocal(survivor) : !survivor.IsSuperMode() && !isSuperMode;
  // The shield is weighed before super mode: a local survivor with both, touched by a trigger,
  // costs the hunter a short knock-down and loses the shield. With super mode alone the hunter
  // goes down for the full time. A survivor that is merely invincible, without a shield, leaves
  // both unharmed.
  if (survivor.HasShield() && isBlocked) {
    ActiveSecretItemBuff(ItemBuffType::downShort);
    if (IsLocal(survivor)) survivor.EndPersistenceBuff(Define::PersistenceBuffType::Shield, /*isRemote=*/false);
  } else if (survivor.IsSuperMode()) {
    ActiveSecretItemBuff(ItemBuffType::down);
  }
}

void EnemyCubeController::Catch(UnitController& survivor) {
  if (survivor.HasRerays()) return survivor.Reviving(/*isRemote=*/false);
  // The strike can touch the same survivor several times; this keeps later contacts from ending
  // the game again.
  if (survivor.isRagdoll) return;
  survivor.ActiveRagdoll();
  // Felling a copy does not end the match. The id sent is that of the hunter who made the catch.
  if (!IsCopy(survivor)) roomSocketController->EndGame(senderId);
}

// ---- Pick-ups

void EnemyCubeController::PickUp(PowerUpItemController& item, Contact contact) {
  // A copy takes items by collision only.
  if (isSpawnAI && contact == Contact::Trigger) return;
  if (item.itemType == ItemType::banana) {
    GetBanana(item.GetItemIndicatorValue(isMoxtar), item);
  } else {
    item.GetNode().SetActive(false);
    if (item.itemType == ItemType::secret) OpenSecretItem(contact);
    if (item.itemType == ItemType::goldenBanana) ActiveSecretItemBuff(ItemBuffType::superMode);
  }
  // Whoever is full leaves the banana standing.
  const bool hasStarted = roomSocketController->isStartGameEscaper || roomSocketController->isStartGameTracker;
  // The node's state decides whether the item is reported as taken, so any branch that uses up an
  // item has to deactivate it first.
  if (hasStarted && !item.GetNode().IsActive()) roomSocketController->SendGetItem(item.itemId);
}

void EnemyCubeController::OpenSecretItem(Contact contact) {
  // This clears a stun or knock-down first; otherwise ActiveSecretItemBuff would refuse the drawn
  // kind.
  EndBuffOrDebuff();
  // The draw starts at 1, so the kind with the value 0 never comes out.
  const auto kind = static_cast<ItemBuffType>(Random::Range(1, ITEM_BUFF_TYPE_COUNT));
  ActiveSecretItemBuff(kind);
  if (contact == Contact::Collision) return;
  bananaIndicatorValue += 1;
  roomSocketController->SendItemBuffType(kind, senderId);
}

void EnemyCubeController::FreeTreasure(const TreasureController& treasure) {
  // Testing isReleased keeps one treasure from being released and rewarded twice.
  if (isMoxtar || isSpawnAI || isRagdoll || treasure.isReleased || !roomSocketController->isStartGameTracker) return;
  Match().ReleaseTreasureHuman(treasure.treasureId, /*isDefinitelyGoldenFinish=*/false);
  // The room tells everybody else.
  Hud().ChangeTreasureIcon(treasure.treasureId);
  Match().PlayTreasureReleaseEffects(treasure.treasureId);
  GetBanana(Define::TREASURE_INCREMENT_VALUE, nullptr);
}

// ---- Traps

void EnemyCubeController::StepOnTrap(TrapController& trap, Contact contact) {
  using enum TrapType;
  const bool isTrigger = contact == Contact::Trigger;
  // A trap spares its own side: for a hunter's trap and a hunter both flags are true, so nothing
  // happens. Invincibility helps only against collisions, while super mode helps against both
  // sorts of contact.
  if (trap.isMoxtarTrap == isMoxtar || trap.isNotHit || isSuperMode || (isInvincible && !isTrigger)) return;

  const TrapType kind = trap.trapType;
  // A dud does nothing to the unit here, but it is still used up by the message at the end.
  const bool isDud = IsAnyOf(kind, smell, point) || (kind == longSlow && isTrigger);
  // With a shield the trap's hit is still played, but SufferTrap is not reached.
  if (HasShield()) {
    trap.HitPlayer(playerData, /*isHomingEffect=*/false);
  } else if (!isDud) {
    trap.HitPlayer(playerData, /*isHomingEffect=*/kind == randomWarp);
    // Being immune to traps does not help against fire that arrives by trigger.
    if (!isInvalidTrap || (kind == fire && isTrigger)) SufferTrap(kind);
  }
  // Shielded, dud and effective hits all end here, so the room removes the trap in each case.
  roomSocketController->SendRemoveTrap(trap, senderId);
}

}  // namespace qb
