#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/physics/contact_listener.h"
#include "game/unit/unit_controller.h"

namespace qb {

class CapsuleCollider;
class InGamePlayerNameController;
class NavAgent;
class TreasureController;
struct CapsuleSize;

// Every unit that the local player does not steer: another player's, a computer player, or a copy made by a skill.
//
// Each physics step it either follows the poses that the room reports, or, on the one client that commands it, thinks
// for itself and reports its own. What it does there, the other clients replay like the actions of a person.
class EnemyCubeController final : public UnitController {
 public:
  // The one item of a computer survivor.
  struct HoldItemData {
    GrowthType itemEffectType;
    float execDistance;   // it waits for a hunter to come this near,
    float execTimeDelay;  // and for this many seconds of the match
  };

  // Wired by the template.
  Ref<NavAgent> agent;  // enabled only where the unit is commanded
  Ref<CapsuleCollider> unitCollider;
  Ref<SphereCollider> sensorCollider;
  Ref<InGamePlayerNameController> inGamePlayerNameController;
  float m_LerpRate = 9;  // how eagerly it follows, per second

  // ---- Who it is (enemy_cube_controller.cpp)

  // Gives it its role and model; a seat's unit waits some seconds for that. Throws for an unknown hunter, survivor or
  // level, and is then unchanged.
  void SetUp(const Seat& seat, bool isSpawnAi, int defaultLevel);
  const std::string& SenderId() const override { return senderId; }
  void SetCommander(std::string _commanderSenderId) { commanderSenderId = std::move(_commanderSenderId); }

  std::string senderId;
  std::string commanderSenderId;  // of the unit that made this copy
  bool isAI = false;              // off on a copy that another client made, and once the match is over
  bool isSpawnAI = false;         // a copy

  // ---- Its looks (enemy_cube_controller.cpp)

  // `isMoxtarSize` chooses the room that the agent takes up, which is not a hunter's while it poses as a survivor.
  void ScaleChange(float changeScaleParam, bool isMoxtarSize, bool isNotShowParticle);
  void ChangeHideSilhouette(bool isOn, Define::SilhouetteColorType silhouetteColorType);
  void ShowHumanXRay(float distanceRate);
  void PlayIdolAnimation() override;
  void PlayWinningAnimation() override;
  void PopUpPlayerName();  // the survivor's client shows no names
  void ClosePlayerName();
  void StandbyReplay();

  // ---- Who moves it (enemy_driver.cpp)

  // The pose to follow; Euler angles. A unit that moves is evidently no longer stunned or stopped.
  void SetTransformData(Vec3 position, Vec3 angles);
  Vec3 FollowedPosition() const { return positionData; }
  bool IsCommandedHere() const;  // this client moves it
  void SetIsAI();
  void ChangeAIPlayer();  // sets it off, on the client that commands it
  void ChangeNoneAttackAIPlayer();
  void StopAI();

  // ---- Actions that the room announces (enemy_actions.cpp)

  // Plays the strike fast enough to end with the sender's. One that is over already only leaves its pose.
  void RemoteAttackMoxtar(int endAttackFrame, Vec3 startAttackPosition, Vec3 startAttackRotate);
  void RemoteEndAttackMoxtar();
  void RemoteEndAttackStunMoxtar();
  // `skillEffectId` names the disguise, or the imitated seat. Throws for an unknown one, and is then unchanged.
  void ExecActiveSkillRemote(GrowthType skillType, Vec3 skillTargetPosition, int skillEffectId, float jumpPointerScale);
  void RemoteCreateObjStart();
  void Reviving(bool isRemote) override;
  void ActivePersistenceBuff(Define::PersistenceBuffType kind) override;
  void EndPersistenceBuff(Define::PersistenceBuffType kind, bool isRemote) override;
  void ActiveRagdoll() override;  // a copy only vanishes

  // ---- Timed buffs (enemy_buffs.cpp). A computer unit's run out on the commander, who tells the room.

  bool ActiveSecretItemBuff(ItemBuffType itemBuffType) override;
  void EndBuffOrDebuff() override;
  void ActiveBuffEffect(Color startColor, float particleScale) { ActiveSuperModeEffect(startColor, particleScale); }
  void InactiveBuffEffect() { InactiveSuperModeEffect(); }

  // ---- Growth (enemy_growth.cpp)

  // With the kind `normal` the skill is that of the hunter's own row. Throws for an unknown level or grade, and is then
  // unchanged.
  void LevelUpMoxtar(int level, GrowthType growthType = GrowthType::normal, GrowthGrade growthGrade = GrowthGrade::low);
  void GetBanana(float bananaValue, const Ref<PowerUpItemController>& powerUpItemController);
  void TreasureReleaseEffect(int treasureId, bool isStart) override;

  float bananaPowerUpDistance = 0;  // squared; this near, a hunter fills the local survivor's gauge. 0 is off

  // ---- The computer hunter (hunter_logic.cpp)

  // Somewhere to go, unless it is chasing: a random escape point, or the place given.
  void ChangeAITargetPosition();
  void ChangeAITargetPosition(Vec3 pos);
  void SetAIFoundDistance();  // it sees less far when the survivor is a computer player too
  bool IsTracking() const { return isTracking; }

  // ---- A computer unit's skills (computer_skills.cpp)

  void ExecActiveSkill(GrowthType growthType);

  std::optional<HoldItemData> holdItemHumanAI;  // a copy has none

  // ---- Contacts of the colliders below it (enemy_contacts.cpp)

  void RelayOnTriggerEnter(Collider& col);
  void RelayOnTriggerStay(Collider& col);
  void RelayOnTriggerExit(Collider& col);
  void RelayOnCollisionEnter(Collider& col);
  void RelayOnCollisionExit(Collider& col);
  void RelaySensorOnTriggerStay(Collider& col);

 private:
  enum class Contact { Trigger, Collision };
  using Logic = void (EnemyCubeController::*)();

  static constexpr float HUNTER_THINK_SECONDS = 0.3f;

  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;

  // enemy_cube_controller.cpp
  void SetUpHunter(int defaultLevel);
  void SetUpSurvivor();
  void SetAIType(int aiTypeId);
  void SetAnimationEvents(MoxtarAnimationController& model) override;
  void SetCapsule(const CapsuleSize& size);
  void SetBodyScale(float scale, bool isMoxtarSize);
  void ShowMinimapIcon(bool isShown);
  bool MaySquat() const override;

  // enemy_driver.cpp
  bool IsCommandersUnit() const;  // a computer unit, and this client is the commander
  bool IsCommandersPlayer() const { return IsCommandersUnit() && !isSpawnAI; }
  void FollowPosition();
  void FollowRotation();
  void SendTransform();
  void SendTransformDelay() { isDelayTime = false; }
  void RunLogic();
  bool HasArrived() const;
  void UpdateSpeed();
  void Stop();
  void EndStop();
  void EndLeftOverStop();

  // enemy_actions.cpp
  void AttackMoxtar();
  void StartStrike(float speed);
  void AttackExplosionForce();
  void SpawnAI();
  void RemoteJump(Vec3 fallPosition, float pointerScale, bool isStunnningJump);
  void TakeOff(Vec3 fallPosition, float pointerScale, bool isStunning);
  void MoveToLanding();
  void RemoteJumpEnd();
  void RemoteJumpFallEnd();
  void RemoteJumpFallStanEnd();
  void RemoteCreateObjEnter();
  void OnHomeRun() override;

  // enemy_buffs.cpp
  void StartBuff(ItemBuffType kind);
  void AnnounceBuff(ItemBuffType kind);
  void StartSuperMode(ItemBuffType kind);
  void StartTreasureSuperMode();
  void StartHaste(ItemBuffType kind, bool quickensRecovery);
  void EndHaste();
  void StartSlow(ItemBuffType kind);
  void SlowDownIfCommanded(float rate);
  void EndSlowDownIfCommanded();
  void EndScaleUp();
  void Stun();
  void Down(bool isShort);
  void RewardOffensiveSurvivor();
  void TickBananaGauge();
  void TickBuffGauge();

  // enemy_disguises.cpp
  void StartInvisibility();
  void EndInvisibility();
  void StartObjectDisguise();
  void StartSurvivorDisguise();
  void EndSurvivorDisguise();
  void ChangeCharacterObject(int changePrefabId);
  void ChangeEenemyMoxtar(const UnitController& imitated);
  void BeginDisguise();
  void SettleIntoDisguise();
  void ResetCharacterObject();

  // enemy_growth.cpp
  void EatAsSurvivor(float bananaValue, const Ref<PowerUpItemController>& item);
  void EatAsHunter(float bananaValue, const Ref<PowerUpItemController>& item);
  void SurvivorPassiveSkillEffect(SurvivorParamater::SurvivorPassiveSkillType survivorPassiveSkillType);
  void GrowthUp(GrowthType growthType, GrowthGrade growthGrade, int level);
  void GrowSpeed(float rate);
  void GrowToScale(float scale);
  void GainTreasureSize();
  void LoseTreasureSize();
  void SetBaseSpeedRate(float rate);

  // enemy_auras.cpp
  void UpdateDistanceEffects();
  void UpdateJamming(bool isInRange);
  void UpdateBurning(bool isInRange);
  void UpdateBananaPowerUp(bool isInRange);
  void UpdateDistanceSpeed(float sqrDistance);

  // hunter_logic.cpp
  void TrackerAILogicA();
  void ThinkAsHunter();
  void CheckLevelUpAI();
  void ExecActiveSkillAI(GrowthType growthType);
  void ChooseTarget();
  Seat GetHumanUnit() const;
  void LookForTarget();
  void SeeTarget(const Node& seen);
  void StartChase();
  void LoseSight();
  void StrikeAt(Vec3 point);
  void ApproachBreakableObject();
  void Wander();
  void PostLandmarkStamp();

  // survivor_logic.cpp
  static HoldItemData DrawHoldItem();
  void EscaperAILogicD();
  void EscaperAILogicA();
  bool BeginSurvivorThought();
  bool CheckCanSetDestination(Vec3 distanceHeatMapPosition);
  void FleeFromOne(Vec3 hunter);
  void FleeFromTwo(Vec3 nearest, Vec3 second);
  void ExecItemCheck();
  void SpecialActionInBuffEffect();

  // computer_skills.cpp
  void MakeCopy();
  void Warp(Vec3 target, bool isStunning);
  void RemoveSpawnedAI();

  // enemy_contacts.cpp
  void OnEnter(Node& other, Contact contact);
  void OnExit(const Node& other, Contact contact);
  void ShowIconOutsideBush(bool isOutside);
  void SetInSwamp(bool isIn);
  void KnockDown(const Node& hunterPart);
  void StrikeSurvivor(UnitController& survivor, Contact contact);
  void Catch(UnitController& survivor);
  void PickUp(PowerUpItemController& item, Contact contact);
  void OpenSecretItem(Contact contact);
  void StepOnTrap(TrapController& trap, Contact contact);
  void BeCarriedOff() override { ExecActiveSkill(GrowthType::randomWarpUfo); }
  void FreeTreasure(const TreasureController& treasure);

  // Following.
  Vec3 positionData;
  Vec3 rotateData;

  // Gauges, buffs and auras.
  float currentTime = 0;  // since the banana gauge last sank
  int changingPrefabId = 0;
  float updateSpanTime = 0;      // since the auras were last tested
  float jammingMapDistance = 0;  // squared; 0 is off
  bool isJammingMap = false;

  // Thinking.
  Logic TrackerAILogic = nullptr;
  Logic EscaperAILogic = nullptr;
  float setDestinationSpanTime = 1.5f;  // since the last thought; the first comes at once
  Vec3 targetPosition;                  // where it wanders to
  bool isSkillCoolDownAI = false;

  // Hunting.
  Seat trackingHumanUnit;
  float humanFoundDistance = Define::AI_FOUND_DISTANCE * Define::AI_FOUND_DISTANCE;
  bool isTracking = false;
  bool isForceTrackingWaitTime = false;
  bool isRunningMiaTimer = false;  // stays on after the timer has run out, until the target is found again
  RoutineHandle TargetMiaCoroutine;
  bool isTrackingBreakableObject = false;
  bool isTrackingTmp = false;  // whether a chase goes on after that object
  Ref<Node> lastBreakableObject;
  Vec3 breakTargetObjectPosition;
  GrowthType currentActionSkill = GrowthType::normal;
  bool isNonAttackAI = false;
  bool isNonSkillAI = false;
  bool isAttackCoolDownAI = false;
  bool isStampCoolDown = false;

  // Fleeing.
  OrderedMap<std::string, Seat> otherPlayerUnits;
  Vec3 destinationTemp;  // the item point that it last ran to
  bool isUsedItemAI = false;
};

// Passes on the contacts of the unit's capsule and of its attack sphere.
class ChildColliderTriggerEnemy final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& col) override { enemyCubeController->RelayOnTriggerEnter(col); }
  void OnTriggerStay(Collider& col) override { enemyCubeController->RelayOnTriggerStay(col); }
  void OnTriggerExit(Collider& col) override { enemyCubeController->RelayOnTriggerExit(col); }
  void OnCollisionEnter(Collider& col) override { enemyCubeController->RelayOnCollisionEnter(col); }
  void OnCollisionExit(Collider& col) override { enemyCubeController->RelayOnCollisionExit(col); }

  Ref<EnemyCubeController> enemyCubeController;
};

// Passes on what a hunter's sensor feels.
class ChildColliderTriggerSensor final : public Component, public ContactListener {
 public:
  void OnTriggerStay(Collider& col) override { enemyCubeController->RelaySensorOnTriggerStay(col); }

  Ref<EnemyCubeController> enemyCubeController;
};

}  // namespace qb
