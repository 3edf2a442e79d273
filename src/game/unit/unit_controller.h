#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/world/node.h"
#include "game/core/data/unit_records.h"
#include "game/core/define.h"
#include "game/match/seat.h"
#include "game/unit/view/animator_param.h"

namespace qb {

class Camera;
class EnemyCubeController;
class GameStageController;
class InGameManager;
class InGameStampController;
class InGameUIManager;
class MoxtarAnimationController;
class ParticleEmitter;
class ParticleSetController;
class PlayerFollowCamera;
class PowerUpItemController;
class RigidBody;
class RoomSocketController;
class SphereCollider;
struct Sprite;
class SpriteRenderer;
class StairDismount;
class TrapController;
class UnitCommonController;
struct CopyOrder;

// A hunter or survivor in a match: the local player's (PlayerCubeController) or anyone else's (EnemyCubeController).
// The two follow rules that differ on purpose in many numbers and timings. This is the state that both keep, and the
// steps that both take alike.
class UnitController : public Component {
 public:
  // ---- Wired by the template
  Ref<Node> unitBody;                  // its scale is the unit's size; its tag and layer tell the role
  Ref<Node> bodyContainer;             // holds the model, and the disguise
  Ref<RigidBody> rigidbody;            // kinematic except in a lunge
  Ref<SphereCollider> attackCollider;  // enabled only then
  Ref<Animator> attackAnimator;
  Ref<Camera> resultCamera;
  Ref<SpriteRenderer> minimapIcon;
  std::shared_ptr<Sprite> minimapIconMoxtar, minimapIconHuman;
  Ref<Node> particleContainer;
  Template particleSetMoxtar, particleSetHuman;
  Ref<ParticleEmitter> dustTrailParticle;
  Ref<InGameStampController> inGameStampController;
  Template jumpPointerTemplate;

  // ---- Who it is
  virtual const std::string& SenderId() const = 0;
  Node& GetPlayerUnitObject() const;  // its own model, also while disguised
  Vec3 GetUnitBodyScale() const { return unitBody->LocalScale(); }
  Vec3 Position() const { return GetNode().Position(); }

  Seat playerData;
  bool isMoxtar = false;
  std::optional<MoxtarParamater> moxtarParamater;  // a hunter's row, with its gear
  const SurvivorParamater* survivorParamater = nullptr;
  Ref<UnitCommonController> characterObjectController;
  Ref<ParticleSetController> particleSetController;
  Ref<Animator> animationController;  // of whatever is shown; a disguise may have none
  Ref<Node> changeCharacterObject;    // the disguise

  // ---- What holds it, hides it or protects it
  bool IsHeld() const { return isStun || isDown || isStop; }
  bool IsSuperMode() const { return isSuperMode; }
  virtual bool IsInvincible() const { return isInvincible; }

  bool isStop = false;           // by an action of its own: a lunge, a warp, a revival
  bool isPlayingAction = false;  // lunging
  bool isJumping = false;        // warping
  bool isReviving = false;
  bool isStun = false;
  bool isDown = false;
  bool isHide = false;  // disguised or invisible
  bool isSuperMode = false;
  bool isInvincible = false;
  bool isRagdoll = false;
  bool isInSwamp = false;
  bool isPlayTechnicalFinish = false;

  // ---- Speed, in units a second. `moveSpeed` is the product of the other three.
  void ChangeUnitRunAnimationSpeed();
  // The rate one grade of the speed skill above or below the present base speed; 1 when that is off the ladder.
  float GetMoveSpeedUpper() const;
  float GetMoveSpeedLower() const;
  // Seconds between two position reports of a unit this far from the survivor.
  static float GetSendTransformDelay(float distance);

  float moveSpeed = 0;
  float defaultMoveSpeed = 0;
  float debuffMoveSpeedRate = 1;
  float buffMoveSpeedRate = 1;

  // ---- Its one timed buff, and the lasting ones
  // Replaces the present buff. False when the unit refuses: it is stunned, down or in super mode.
  virtual bool ActiveSecretItemBuff(ItemBuffType itemBuffType) = 0;
  virtual void EndBuffOrDebuff() = 0;
  // `isRemote` says that the room told us, and needs no telling.
  virtual void ActivePersistenceBuff(Define::PersistenceBuffType kind) = 0;
  virtual void EndPersistenceBuff(Define::PersistenceBuffType kind, bool isRemote) = 0;
  virtual void Reviving(bool isRemote) = 0;
  bool Holds(Define::PersistenceBuffType kind) const;
  bool HasShield() const { return Holds(Define::PersistenceBuffType::Shield); }
  bool HasRerays() const { return Holds(Define::PersistenceBuffType::Rerays); }
  // A clear colour and a scale of 0 leave the aura as it is drawn.
  void ActiveSuperModeEffect(Color startColor = colors::CLEAR, float effectScale = 0);
  void InactiveSuperModeEffect();

  ItemBuffType currentSecretItemBuffType = ItemBuffType::normal;
  float buffIndicatorValue = 0;  // the share of the buff that is left
  std::vector<Define::PersistenceBuffType> persistenceBuffTypes;

  // ---- What bananas and skills have made of it
  virtual void TreasureReleaseEffect(int treasureId, bool isStart) = 0;
  static Color GetTreasureEffectStartColor(int treasureId);

  float bananaIndicatorValue = 0;  // a survivor's gauge; it overflows above 1
  int moxtarLevel = 0;
  int moxtarBananaCounter = 0;  // towards the next level
  int attackMoveDistance = Define::MOXTAR_ATTACK_DISTANCE_DEFAULT;
  float attackStunAnimationSpeed = 1;  // of the recovery after a lunge
  bool isAttackStunAnimationSpeedMax = false;
  float scaleChangeSkillParamTemp = 1;  // the size to return to after a buff
  int distanceSpeedLevel = 0;           // 0 is off
  GrowthType jammingType = GrowthType::jammingMap;
  GrowthType burningType = GrowthType::burning;
  float burningDistance = 0;  // squared; 0 is off
  bool isRegistSwampSlow = false;
  bool isInvalidTrap = false;
  Define::BananaGetEffectType bananaGetEffectType{};
  Define::TreasureReleaseEffectType treasureReleaseEffectType{};
  std::vector<Ref<EnemyCubeController>> spawnAIList;  // its copies, oldest first
  int spawnAICounter = 0;

  // ---- The end of the match
  virtual void ActiveRagdoll() = 0;  // the survivor is caught, and flies
  virtual void PlayIdolAnimation() = 0;
  virtual void PlayWinningAnimation() = 0;
  void SetUpTechnicalFinish() { isPlayTechnicalFinish = true; }
  // The getter is the hunter that made the catch.
  void SetUpResultMode(Vec3 position, Quat rotation, Ref<Camera> camera, bool isGetter);
  void ActiveResultCamera(bool isTechnicalFinish);
  Ref<Camera> GetResultCamera() const { return resultCamera; }
  void DestroyJumpPointer();

  bool isHumanJumping = false;  // the flight is being measured
  Ref<TrapController> jumpPointer;

  // ---- Stamps. The survivor's client shows none.
  void PopUpStamp(Define::StampImageType stampId);
  bool IsAliveStamp() const;

 protected:
  static constexpr float JUMP_START_EFFECT_DELAY = 0.4f;
  static constexpr float SHIELD_AFTERGLOW_SECONDS = 0.5f;  // it protects for this long after it ends
  static constexpr float REVIVAL_SECONDS = 4;

  void OnCreate() override;  // takes the room connection and the camera from the match

  static InGameManager& Match();
  static InGameUIManager& Hud();
  static GameStageController& Stage();
  static int ReleasedTreasureCount();
  static bool IsTreasureReleased(int treasureId);
  void After(float seconds, Action act);  // unless the unit is hidden or destroyed first
  bool HasSideStarted() const;

  // ---- Model and animation (unit_model.cpp)
  // Takes the seat's role with its row, tag and minimap icon, and builds its model and effect set. A hunter's row
  // must be in `moxtarParamater` already.
  void TakeRole(const Seat& seat, int bodyLayer);
  // Replaces the model with the resource at `path`.
  void AttachModel(const std::string& path, int bodyLayer);
  virtual void SetAnimationEvents(MoxtarAnimationController& model) = 0;
  // Writes to the animator of whatever is shown, if that has one.
  template <class T>
  void Animate(const AnimatorParam<T>& parameter, std::type_identity_t<T> value) {
    if (animationController) parameter.SetValue(value);
  }
  void ScheduleSquatCheck();  // a survivor that is still standing in half a second squats
  virtual bool MaySquat() const;

  // These show something else in place of the model. They give its view, if it is a unit's model.
  Ref<UnitCommonController> WearStageObject(int objectId);
  Ref<UnitCommonController> WearModelOf(const UnitController& other);
  void RemoveDisguise();

  // ---- Speed (unit_controller.cpp)
  void RecomputeMoveSpeed() { moveSpeed = defaultMoveSpeed * debuffMoveSpeedRate * buffMoveSpeedRate; }
  float ReportPause() const;  // after a position report of this unit

  // ---- The shared halves of actions and buffs (unit_actions.cpp)
  // Frees the rigid body, arms the attack sphere and starts both animators. At speed 1 the lunge takes a second.
  void BeginLunge(float speed);
  void BeginRecovery();  // disarms, and sets the recovery's speed; the rigid body is the caller's business
  void EndRecovery();    // parks the attack animator; the getter then celebrates
  void PlayAttackWaves();
  bool IsWallBefore(Vec3 prey) const;  // nobody is caught through one

  // Makes the landing marker on the first warp, and puts it over the landing point, harmless for now.
  TrapController& PlaceJumpPointer(Vec3 fallPosition, float pointerScale);
  void LandOnJumpPointer();        // the marker, if any, hits for a second
  bool IsSlowedByLanding() const;  // a survivor that brought the warp item

  void GiveUpHiding();  // nobody attacks or uses a skill unseen
  void ShowStun();      // the pose, the burst and the stars
  void HideStun();
  void GenerateStunHitParticle(Vec3 position);
  void ActiveBerserkEffect();  // also a super mode
  void InactiveBerserkEffect();
  void PlayShieldBreak();
  void EndShieldInvincibility();                   // unless something else protects the unit by now
  void PlayTreasureReleaseEffect(int treasureId);  // of the unit's treasure skill, in the treasure's colour
  void ShowFlames(bool isBurning);                 // of the one hunter whose model has its own

  // False when a revival runs already. Otherwise the unit lies invincible until `EndRevival`, and Rerays is spent.
  bool BeginRevival(bool isRemote);
  void EndRevival();  // harmless without one

  void MakeRoomForCopy();
  CopyOrder OrderCopy(int level) const;

  bool BreaksObjects() const;                      // by touching them, as it is now
  void LayTrap(TrapType trapType, Vec3 position);  // for the unit's side, on every client
  void PlaceAhead(GrowthType objectKind, float distance);
  void SufferTrap(TrapType trapType);  // its buff, its wall or its warp
  virtual void BeCarriedOff() = 0;     // by the warp trap
  // What a skill adds to eating a banana; false when that is nothing. The item may be empty.
  bool BananaGetEffect(Define::BananaGetEffectType effectType, const Ref<PowerUpItemController>& item);

  // ---- The caught survivor's flight (unit_flight.cpp)
  void BeginFlight();  // opens the display and has the camera follow the spine
  void GoLimp();
  void StepFlight();  // each physics step
  virtual void OnHomeRun() {}
  void StopShareRecording();

  Ref<RoomSocketController> roomSocketController;
  Ref<PlayerFollowCamera> refCamera;
  Ref<MoxtarAnimationController> moxtarAnimationController;
  Ref<StairDismount> stairDismount;

  AnimatorParam<bool> charaAniParamIsRun, charaAniParamIsWin, charaAniParamIsStun, charaAniParamIsAttack;
  AnimatorParam<bool> charaAniParamIsJump, charaAniParamIsJumpStun, charaAniParamIsCreateObj;
  AnimatorParam<bool> charaAniParamIsSquat, charaAniParamIsDown;
  AnimatorParam<float> charaAniParamRunSpeed;
  AnimatorParam<bool> attackAniParamIsAttack;
  AnimatorParam<int> attackAniParamMoveDistance;

  Vec3 jumpFallPosition;
  Vec3 beforePosition;       // as last reported
  bool isDelayTime = false;  // in the pause between two reports
  float deltatimeOnUpdate = 0;

 private:
  std::string ModelPath() const;
  void WearSkin();
  void AttachEffects();
  Ref<UnitCommonController> WearDisguise(Node& disguise);
  void UseAnimator(Ref<Animator> animator);
  void SetAnimationParams();
  void EndFlight(float shareDelay);

  Vec3 humanJumpStartPosition;
  int humanJumpStopCounter = 0;
};

}  // namespace qb
