// What happens when the local unit touches something. Whoever touches decides, and tells the others.

#include "engine/anim/particle_emitter.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/unit/local/player_parts.h"

namespace qb {
namespace {

// Needs a collider whose node carries ChildColliderTriggerEnemy with its controller set; neither
// is tested.
EnemyCubeController& UnitOf(const Collider& collider) {
  return *collider.GetNode().Get<ChildColliderTriggerEnemy>()->enemyCubeController;
}

}  // namespace

bool PlayerCubeController::AreContactsOn() const { return playerData && Match().isStartGame; }

// Sorts by tag, and the first match wins. Touching one's own side does nothing: a hunter reacts to
// survivors and a survivor to hunters.
void PlayerCubeController::RelayOnTriggerEnter(Collider& other) {
  Guard([&] {
    if (!AreContactsOn()) return;
    const Node& node = other.GetNode();
    if (node.HasTag(tag::ESCAPER)) {
      if (isMoxtar) TouchSurvivor(other);
    } else if (node.HasTag(tag::TRACKER)) {
      if (!isMoxtar) TouchHunter(UnitOf(other));
    } else if (node.HasTag(tag::ITEM)) {
      TouchItem(*node.Get<PowerUpItemController>());
    } else if (node.HasTag(tag::TREASURE)) {
      TouchTreasure(node.Get<TreasureController>()->treasureId);
    } else if (node.HasTag(tag::TRAP)) {
      TouchTrap(*node.Get<TrapController>());
    } else if (node.HasTag(tag::SLOW_OBJECT)) {
      EnterSwamp();
    } else if (node.HasTag(tag::BREAKABLE_OBJECT)) {
      TouchBreakable(other, /*isFirstTouch=*/true);
    }
  });
}

// Catches what the first touch could not do. EnterSwamp refuses during an action, for example, so
// a unit that lunges into a swamp is slowed once the action is over. Breakables get another try
// too.
void PlayerCubeController::RelayOnTriggerStay(Collider& other) {
  Guard([&] {
    if (!AreContactsOn()) return;
    if (other.GetNode().HasTag(tag::BREAKABLE_OBJECT)) TouchBreakable(other, /*isFirstTouch=*/false);
    if (other.GetNode().HasTag(tag::SLOW_OBJECT)) EnterSwamp();
  });
}

void PlayerCubeController::RelayOnTriggerExit(Collider& other) {
  Guard([&] {
    if (!AreContactsOn()) return;
    if (other.GetNode().HasTag(tag::SLOW_OBJECT)) LeaveSwamp();
    // Only ever set here; coming back in does not clear it.
    if (other.GetNode().HasTag(tag::MEASURES)) Match().isMeasures = true;
  });
}

// Swamps are also noticed through this second pair of callbacks. Both pairs may report the same
// swamp, and the isInSwamp tests let only the first report count.
void PlayerCubeController::OnTriggerEnter(Collider& other) {
  Guard([&] {
    if (AreContactsOn() && other.GetNode().HasTag(tag::SLOW_OBJECT)) EnterSwamp();
  });
}

void PlayerCubeController::OnTriggerExit(Collider& other) {
  Guard([&] {
    if (AreContactsOn() && other.GetNode().HasTag(tag::SLOW_OBJECT)) LeaveSwamp();
  });
}

// Debris is kicked out of the way, and a fresh piece is then in the way no more.
void PlayerCubeController::OnMoverHit(const MoverHit& hit) {
  Guard([&] {
    Node& piece = hit.collider.GetNode();
    if (!piece.HasTag(tag::BROKEN_OBJECT)) return;
    const Ref<RigidBody> body = hit.collider.AttachedBody();
    // Without a body that physics moves, there is nothing to push.
    if (!body || body->IsKinematic()) return;

    const Vec3 push = Flat(hit.moveDirection) * Define::PUSH_BREAKABLE_OBJECT_PUSH_POWER;
    // A piece that has been hit before is on another layer. Its velocity is overwritten, so
    // repeated hits do not add up.
    if (piece.Layer() != layer::BROKEN_OBJECT) return body->SetVelocity(push);
    body->AddImpulse(push);
    piece.SetLayer(layer::NON_COLLISION);
  });
}

// The catch. It takes a lunge, and nothing in between.
void PlayerCubeController::TouchSurvivor(Collider& other) {
  // isPlayingAction stands for the lunge. Just walking into a survivor does nothing, and neither
  // does reaching one through a wall.
  if (!HasSideStarted() || !isPlayingAction || IsWallBefore(other.GetNode().Position())) return;

  EnemyCubeController& prey = UnitOf(other);
  // Four outcomes follow. Open prey without rerays is caught; a shield is spent and knocks the
  // hunter down, even if the prey is untouchable; open prey with rerays but no shield revives;
  // untouchable prey without a shield is left alone.
  const bool isUntouchable = prey.isSuperMode || prey.isInvincible;
  if (!isUntouchable && !prey.HasRerays()) {
    Catch(prey);
  } else if (prey.HasShield()) {
    prey.EndPersistenceBuff(Define::PersistenceBuffType::Shield, /*isRemote=*/false);
    // This one falls on the local hunter, and StartBuff tells the others.
    ActiveSecretItemBuff(ItemBuffType::downShort);
  } else if (!isUntouchable) {
    prey.Reviving(/*isRemote=*/false);
  }
}

void PlayerCubeController::Catch(EnemyCubeController& prey) {
  // A copy is only knocked down and the match goes on.
  if (prey.isSpawnAI) {
    // A unit already in ragdoll is passed over, so the end of the game is not sent again for it.
    prey.ActiveSecretItemBuff(ItemBuffType::down);
  } else if (!prey.isRagdoll) {
    prey.ActiveRagdoll();
    roomSocketController->EndGame(SenderId());
  }
}

void PlayerCubeController::TouchHunter(EnemyCubeController& hunter) {
  // Sent under the hunter's id, since the buff is the hunter's and not the local unit's.
  const auto announce = [&](ItemBuffType kind) { roomSocketController->SendItemBuffType(kind, hunter.SenderId()); };

  if (isSuperMode || HasShield()) {
    const bool usesShield = !isSuperMode;
    // Super mode knocks harder than a shield does.
    const ItemBuffType blow = usesShield ? ItemBuffType::downShort : ItemBuffType::down;
    // If the hunter does not take the blow, nothing is announced and the shield is kept.
    if (hunter.isSuperMode || hunter.isInvincible || !hunter.ActiveSecretItemBuff(blow)) return;
    announce(blow);
    if (usesShield) EndPersistenceBuff(Define::PersistenceBuffType::Shield, /*isRemote=*/false);
  } else if (hunter.isSpawnAI) {
    // Without any protection, a survivor can still knock over a hunter's copy by touch.
    hunter.ActiveSecretItemBuff(ItemBuffType::down);
    announce(ItemBuffType::down);
  }
}

void PlayerCubeController::TouchItem(PowerUpItemController& item) {
  // A protected unit leaves the item lying for later.
  if (isSuperMode || isInvincible || HasShield()) return;

  if (item.itemType == ItemType::banana) {
    // A banana that was neither eaten nor used by an effect stays, and nobody is told.
    if (!GetBanana(item.GetItemIndicatorValue(isMoxtar) * bananaIndicatorIncrementValueRate, item)) return;
  } else {
    const bool isSecret = item.itemType == ItemType::secret;
    // The draw starts at 1, so the kind numbered 0 never comes up, and the last possible one is
    // ITEM_BUFF_TYPE_COUNT - 1.
    ActiveSecretItemBuff(isSecret ? ItemBuffType{Random::Range(1, ITEM_BUFF_TYPE_COUNT)} : ItemBuffType::superMode);
    item.GetNode().SetActive(false);
    // A secret item is taken away here without a SendGetItem.
    if (isSecret) return;
  }
  if (Match().IsStartGameEscaper() || Match().IsStartGameTracker()) roomSocketController->SendGetItem(item.itemId);
}

void PlayerCubeController::TouchTreasure(int treasureId) {
  if (isMoxtar || isRagdoll || !Match().IsStartGameTracker()) return;

  Match().ReleaseTreasureHuman(treasureId, isDefinitelyGoldenFinish && HasRerays());
  Hud().ChangeTreasureIcon(treasureId);
  // Protection stops only the bananas. The treasure is released and its skill fires either way.
  if (!isSuperMode && !HasShield() && !isStop) GetBanana(Define::TREASURE_INCREMENT_VALUE);
  SurvivorTreasureSkillEffect(survivorParamater->treasureSkillType, survivorParamater->treasureSkillParam);
}

void PlayerCubeController::TouchBreakable(Collider& other, bool isFirstTouch) {
  if (!BreaksObjects()) return;

  BreakableObjectColliderController& object = *other.GetNode().Get<BreakableObjectColliderController>();
  // The exchange disarms the change attack, so one arming gives one disguise. It comes before
  // Break, and so does not depend on whether the object gives way.
  if (isFirstTouch && std::exchange(isChangeAttack, false)) {
    ChangeObjectByChangeAttack(Stage().GetChangeObjectsBySkillLength() + object.GetChangeObjectId(Match().stageId));
  }
  // The count, the dash and the cost to the shield are only for an object that really broke.
  if (!object.Break()) return;

  ++breakObjectCount;
  if (isFirstTouch && breakObjectEffectType == Define::BreakObjectEffectType::destractDash) {
    ActiveSecretItemBuff(ItemBuffType::superModeShort);
  }
  DecrementShield();
}

void PlayerCubeController::EnterSwamp() {
  // isRegistSwampSlow comes from the speedFish skill and makes swamps count for nothing.
  if (isInSwamp || isPlayingAction || isRegistSwampSlow) return;
  isInSwamp = true;
  RefreshSpeed();
  dustTrailParticle->Stop();
}

void PlayerCubeController::LeaveSwamp() {
  // An exit without a recorded entry is ignored, as when the entry was refused.
  if (!isInSwamp) return;
  isInSwamp = false;
  RefreshSpeed();
  dustTrailParticle->Play();
}

}  // namespace qb
