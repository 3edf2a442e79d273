#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/physics/contact_listener.h"
#include "game/unit/unit_controller.h"

namespace qb {

class CapsuleCollider;
class CharacterMover;
class Joystick2;

// The unit that this client's player steers. It decides everything that happens to it, applies that at once and tells
// the room. Its source files are in local/, one for each subject.
class PlayerCubeController final : public UnitController, public ContactListener {
 public:
  using ActiveSkillType = SurvivorParamater::SurvivorActiveSkillType;
  using PassiveSkillType = SurvivorParamater::SurvivorPassiveSkillType;
  using TreasureSkillType = SurvivorParamater::SurvivorTreasureSkillType;

  // ---- Wired by the template
  Ref<CharacterMover> characterController;
  Ref<CapsuleCollider> mainTriggerCollider;  // on the body, so it grows with it; solid during a lunge
  Ref<SpriteRenderer> minimapIconOutLine;
  float gravity = 1;        // units a step that the fall gains each second
  float applySpeed = 0.2f;  // the share of the way to its heading that it turns each step

  // ---- Setting up (player_set_up.cpp)
  void SetUp(const Seat& seat, Ref<Joystick2> stick);
  void SetUpCamera();
  void ChangeMoxtar(int moxtarId);  // turns a hunter into another, without gear
  const std::string& SenderId() const override;
  void ShowMiniMapIconOutLine();
  void PlayIdolAnimation() override;
  void PlayWinningAnimation() override;
  void ShakeCamera(float duration, float magnitude, float speed);  // unless the player has switched that off

  // ---- Moving (player_movement.cpp)
  bool isMoving = false;  // the stick is deflected

  // ---- The lunge (player_attack.cpp)
  void Attack();
  void ChangeAttack();  // a lunge that takes the shape of what it breaks
  void AttackEnd();     // these two come from the attack animator
  void AttackStunEnd();

  // ---- The timed buff (player_buffs.cpp, player_buff_ends.cpp)
  bool ActiveSecretItemBuff(ItemBuffType kind) override;
  // From another player's action. Nothing refuses it.
  void ReceiveSecretItemBuff(ItemBuffType kind);
  void EndBuffOrDebuff() override;

  bool isBanAction = false;  // no attack, skill or item

  // ---- Shape and size (player_shape.cpp)
  static constexpr int ANY_OBJECT = -1;
  void ChangeObject(int objectId);
  void ChangeObjectByChangeAttack(int objectId);
  // A `colliderScale` of 0 follows `scale`.
  void ScaleChange(float scale, bool asMoxtar, float colliderScale, bool isNotShowParticle,
                   bool isNotChangeCameraDistance);

  // ---- Lasting and hidden buffs (player_lasting_buffs.cpp)
  void ActivePersistenceBuff(Define::PersistenceBuffType kind) override;
  void EndPersistenceBuff(Define::PersistenceBuffType kind, bool isRemote) override;
  void DecrementShield();
  void Reviving(bool isRemote) override;
  void ActiveHiddenBuff(Define::HiddenBuffType kind);
  void EndHiddenBuff(Define::HiddenBuffType kind);
  bool IsInvincible() const override { return isInvincible || isInvincibleOtherThanTrap; }

  bool isInvincibleOtherThanTrap = false;
  int godShieldLevel = 0;                                               // hits left
  OrderedMap<Define::HiddenBuffType, float> currentHiddenBuffTimerDic;  // those held, with the share that is left

  // ---- Contacts (player_contacts.cpp, player_traps.cpp)
  void RelayOnTriggerEnter(Collider& other);
  void RelayOnTriggerStay(Collider& other);
  void RelayOnTriggerExit(Collider& other);
  void HitBananaTrap();  // a hunter slipped on one of the survivor's

  // ---- A hunter's growth (player_growth.cpp, player_treasures.cpp)
  // Feeds either role, and says whether the banana was taken. The item may be empty.
  bool GetBanana(float bananaValue, const Ref<PowerUpItemController>& item = nullptr);
  int GetBananaCount() const { return gotBananaCounter; }
  void LevelUpMoxtar(int level);
  void GrowthUp(GrowthType growthType, GrowthGrade growthGrade);
  void TreasureReleaseEffect(int treasureId, bool isStart) override;

  Table<GrowthType> moxtarParamaterGrowthTypes;  // by level, with the random slots drawn
  Table<GrowthGrade> moxtarParamaterGrowthGrades;
  int moxtarLevelCap = Define::MOXTAR_LEVEL_MAX;
  float scaleChangeColliderSkillParamTemp = 1;
  float sensDistance = 0;  // both squared; 0 is off
  float jammingDistance = 0;
  bool isShowDistance = false;
  bool isPunchAssist = false;
  bool isGoldenFist = false;
  bool isEnableTrapEye = false;
  bool isUseSkillAuto = false;  // the screen fires the skill whenever it is ready
  bool isActiveTreasureJumpNear = false;
  bool isActiveTreasureJumpFar = false;
  GrowthType attackEffectGrowthType = GrowthType::normal;
  Define::BreakObjectEffectType breakObjectEffectType{};
  Define::BreakTrapEffectType breakTrapEffectType{};

  // ---- The survivor's gauge and skills (player_gauge.cpp, player_survivor_skills.cpp)
  void BananaGaugeEffect(Define::BananaGaugeEffectType effectType, float bananaGaugeValue);
  void SurvivorActiveSkillEffect(ActiveSkillType skill);
  void SurvivorPassiveSkillEffect(PassiveSkillType skill);
  void SurvivorTreasureSkillEffect(TreasureSkillType skill, float param);
  void ActiveRagdoll() override;

  float bananaIndicatorDecremenetValue = 0;     // the idle drain of a tick
  float bananaIndicatorIncrementValueRate = 1;  // on what a banana brings
  Define::BananaGaugeEffectType bananaGaugeEffectType{};
  bool isDefinitelyGoldenFinish = false;
  // The hunters that are near enough to raise or drain the gauge keep their own sender ids in these.
  std::vector<std::string> humanBananaPowerUpNearMoxtars;
  std::vector<std::string> humanBananaPowerDownNearMoxtars;
  OrderedMap<std::string, GrowthType> humanBananaPowerDownGrowthType;

  // ---- Active skills and items (player_skills.cpp, player_buttons.cpp)
  void ExecActivateSkill();                                // the skill button
  void ExecItem(GrowthType growthType, bool isSkillItem);  // a skill item is the second one
  void ActiveSkillEffect(GrowthType growthType);
  bool IsUseableSkill() const;
  bool CheckEnableAttackButton() const;
  bool CheckEnableSkillButton() const;
  bool CheckEnableItemButton() const;
  bool CheckEnableItemButton2() const;

  GrowthType currentActivateSkill = GrowthType::normal;
  int activateSkillCountLimit = 0;
  bool isCallbackJump = false;  // the room has echoed the warp; nothing waits for that

  // ---- What the result counts
  int gotBananaCounter = 0;
  int activateSkillCount = 0;
  int useStampCount = 0;
  int breakObjectCount = 0;
  bool isUsedItem = false;

 private:
  // Which of the screen's buttons an action takes away, or gives back.
  static constexpr unsigned ATTACK = 1, SKILL = 2, ITEM = 4, ITEM_2 = 8;
  static constexpr unsigned ALL_BUT_SKILL = ATTACK | ITEM | ITEM_2, ALL_BUTTONS = ALL_BUT_SKILL | SKILL;

  struct Warp {
    Vec3 target;
    float pointerScale = 1;
    unsigned lockedButtons = ALL_BUTTONS;
    bool isStunning = false;  // carried off, and not by its own leap
  };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnMoverHit(const MoverHit& hit) override;

  // player_set_up.cpp
  void SetUpHunter(const Seat& seat);
  void FitHunter();
  void SetUpSurvivor(const Seat& seat);
  void SetAnimationEvents(MoxtarAnimationController& model) override;
  static bool IsHumanCameraMode();

  // player_movement.cpp
  void ReadInput();
  void Move();
  void ReportPosition();
  Routine SendTransformDelay(float pause);
  void CheckDebuffMoveSpeed();
  void RefreshSpeed();  // derives the slow-down afresh, and then the speed and the run animation
  void SetBaseSpeed(float speed);

  // player_attack.cpp
  void AimAtSurvivor();
  void KeepLungeOnGround();
  void AttackExplosionForce();

  // player_proximity.cpp
  void SenseSurvivor();
  void UpdateSenseWave(float sqrDistance);
  void StopSenseWave();
  void UpdateJamming(bool isInRange);
  void UpdateBurning(bool isInRange);
  void UpdateDistanceSpeed(float sqrDistance);
  void StepSpeedLadder(bool isUp);

  // player_buffs.cpp
  bool ReplaceBuff(ItemBuffType kind);
  void StartBuff(ItemBuffType kind);
  void AnnounceBuff(ItemBuffType kind);
  void SpeedUpForSuperMode();
  void StartTreasureSuperMode();
  void TurnInvisible();
  void Knock(ItemBuffType kind);
  void RevealMap(ItemBuffType kind);
  static void Startle(const Seat& seat);

  // player_buff_ends.cpp
  void TickBuff();
  bool UndoBuff(ItemBuffType kind);
  void EndSuperSpeed();
  void TurnVisible();
  void ConcealMap(ItemBuffType kind);

  // player_shape.cpp
  void ChangeIntoHunter();
  void ChangeIntoSurvivor();
  void StepOutInDisguise();
  void ChangeBackFromSurvivor();
  void EndDisguise();
  void RestoreModel();
  void PullCameraBack(bool asMoxtar, float rate);
  void Enlarge();
  void EnlargeSurvivor();
  void EnlargeSurvivorBody();
  void RestoreSize();
  void RestoreHunterSize();
  void RestoreSurvivorSize();
  void RememberGiantSize();
  void TakeGrownSize();

  // player_lasting_buffs.cpp
  void EndShieldProtection();
  void TickHiddenBuffs();

  // player_contacts.cpp
  bool AreContactsOn() const;
  void TouchSurvivor(Collider& other);
  void Catch(EnemyCubeController& prey);
  void TouchHunter(EnemyCubeController& hunter);
  void TouchItem(PowerUpItemController& item);
  void TouchTreasure(int treasureId);
  void TouchBreakable(Collider& other, bool isFirstTouch);
  void EnterSwamp();
  void LeaveSwamp();

  // player_traps.cpp
  void TouchTrap(TrapController& trap);
  void FeelTrap(TrapType trapType);
  void BeCarriedOff() override;

  // player_growth.cpp
  void FeedHunter(float bananaValue);
  void SetRandomPowerUpSkill();
  void GrowBody(GrowthType type, GrowthGrade grade);
  void GrowSenses(GrowthType type, GrowthGrade grade);
  void GrowKnack(GrowthType type, GrowthGrade grade);
  void LearnActiveSkill(GrowthType type, GrowthGrade grade);

  // player_treasures.cpp
  void ApplyTreasurePower(int treasureId, bool isHeld);
  void ApplyTreasureSize(bool isHeld);
  void TintTreasureJumpButton();

  // player_gauge.cpp
  void FeedSurvivor(float bananaValue);
  void TickGauge();
  void DrainGauge(float amount);
  void ChargeGauge();
  void BurnGauge();
  void FireGaugeSkill();

  // player_survivor_skills.cpp
  void GrowSurvivor();
  void SwapSizeAndLayTraps();
  void ReturnStockItem(ActiveSkillType effect);
  static void GiveSecondItem(const ItemParamater& item);

  // player_skills.cpp
  bool RunListedSkill(GrowthType growthType);
  Routine IntervalAction(int intervalMilliSecond, int count, Action act);
  void BuffAllHunters(ItemBuffType kind, bool includesCopies);
  void CreateObject(GrowthType objectKind);
  void CreateObjStart();
  void CreateObjEnd();
  void EndBuffUnlessKnocked();

  // player_copies.cpp
  bool RunCopySkill(GrowthType growthType);
  void SpawnDecoy(int level);
  void SpawnAttackingCopy();
  void SpawnCopy(const CopyOrder& order, bool isNoneAttackAI, int AICount);

  // player_buttons.cpp
  bool MayAct() const;
  void EnableButtons(unsigned buttons);  // those that may be used now
  static void DisableButtons(unsigned buttons, bool isOnDisableImage = false);

  // player_warps.cpp
  bool RunWarpSkill(GrowthType growthType);
  void BeginWarp(const Warp& warp);
  void SetWarpPoint(GrowthType growthType, GrowthType nextSkill);
  void WarpToPoint(GrowthType growthType, GrowthType nextSkill);
  void SwitchWarpPointSkill(GrowthType used, GrowthType nextSkill, float coolTimeRate);
  void JumpEnd();
  void JumpFall(Vec3 fallPosition);
  void JumpFallEnd();
  void JumpFallStunEnd();

  Ref<Joystick2> joystick;
  Vec3 velocity;       // the stick's input, and then the step's displacement in the camera's axes
  Vec3 moveDirection;  // that displacement in the world

  Ref<EnemyCubeController> nearestHumanUnit;
  int tempDistance = 0;  // to it, when the speed was last set by distance
  float smashPower = 0;
  bool isChangeAttack = false;
  bool isBurning = false;

  Ref<TrapController> pointJumpTrap;
  float jumpPointerScale = 1;
  GrowthType jumpAfterEffectGrowthType = GrowthType::normal;

  int hitBananaTrapCount = 0;
  int survivorGrowthUpCounter = 0;

  // Seconds since the last gauge tick, tint of the skill button and search for the survivor.
  float currentTime = 0;
  float currentTimeTreasureJump = 0;
  float getNearestHumanUnitSpanTime = 1;
};

// Passes the contacts of a collider below the local unit's root on to the unit.
class ChildColliderTriggerPlayer final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { playerCubeController->RelayOnTriggerEnter(other); }
  void OnTriggerStay(Collider& other) override { playerCubeController->RelayOnTriggerStay(other); }
  void OnTriggerExit(Collider& other) override { playerCubeController->RelayOnTriggerExit(other); }

  Ref<PlayerCubeController> playerCubeController;
};

}  // namespace qb
