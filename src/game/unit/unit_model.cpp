// The model that a unit shows, its own or a disguise, and the animator that goes with it.

#include <stdexcept>

#include "engine/render/sprite_renderer.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/core/layers.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/unit/effects/particle_set_controller.h"
#include "game/unit/unit_controller.h"
#include "game/unit/unit_rules.h"
#include "game/unit/view/moxtar_animation_controller.h"
#include "game/unit/view/ragdoll.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

constexpr float SQUAT_DELAY = 0.5f;

constexpr Color HUNTER_ON_MAP = Color::Hex(0xFF5A5F);
constexpr Color SURVIVOR_ON_MAP = Color::Hex(0x58B9F5);

}  // namespace

Node& UnitController::GetPlayerUnitObject() const { return characterObjectController->GetNode(); }

// Turns the unit into what its seat says. The role and the survivor's row come first, because the
// model path, the scale, the skin and the effects are all chosen by them. A hunter's
// moxtarParamater is not set here, so it has to be in place before the call.
void UnitController::TakeRole(const Seat& seat, int bodyLayer) {
  playerData = seat;
  isMoxtar = seat->isMoxtar;
  if (!isMoxtar) survivorParamater = &GameDatas::SurvivorDatas[seat->survivorDataId];

  const char* side = isMoxtar ? tag::TRACKER : tag::ESCAPER;
  GetNode().SetTag(side);
  unitBody->SetTag(side);
  minimapIcon->sprite = isMoxtar ? minimapIconMoxtar : minimapIconHuman;
  minimapIcon->color = isMoxtar ? HUNTER_ON_MAP : SURVIVOR_ON_MAP;

  AttachModel(ModelPath(), bodyLayer);
  if (!isMoxtar) WearSkin();
  AttachEffects();
}

// A hunter may show another hunter's model. A fake id of 0 means none, and an id without a row is
// treated the same way: both fall back to the avatar in moxtarParamater.
std::string UnitController::ModelPath() const {
  if (!isMoxtar) return "Survivor/survivor_" + survivorParamater->avatarId;

  const int fakeId = playerData->fakeMoxtarDataId;
  const MoxtarParamater* look = fakeId != 0 ? GameDatas::MoxtarDatas.FindById(fakeId) : nullptr;
  return "Moxtar/moxtar_" + (look ? *look : moxtarParamater.value()).avatarId;
}

// Replaces the unit's model and points everything that depended on the old one at the new: the
// controller, the ragdoll, the animator handles and the animation events.
void UnitController::AttachModel(const std::string& path, int bodyLayer) {
  const Template build = Resources::LoadTemplate(path);
  // Thrown before the old model is destroyed, so a bad path leaves the unit with the model it had.
  if (!build) throw std::runtime_error("there is no model " + path);
  if (characterObjectController) GetPlayerUnitObject().Destroy();

  Node& model = Node::Instantiate(build, bodyContainer.Get());
  model.SetLocalScale(isMoxtar ? Define::DEFAULT_MOXTAR_UNIT_SCALE : UnitCommonController::HUMAN_UNIT_SCALE);
  // The layer is set from the container downwards, so this has to follow the instantiation for the
  // new model to be reached.
  bodyContainer->SetLayerRecursively(bodyLayer);
  unitBody->SetLayer(bodyLayer);

  characterObjectController = model.Get<UnitCommonController>();
  characterObjectController->SetPlayerData(*playerData,
                                           /*isLocalUnit=*/static_cast<bool>(playerData->playerCubeController));
  stairDismount = model.Get<StairDismount>();
  moxtarAnimationController = characterObjectController->moxtarAnimationController;
  UseAnimator(moxtarAnimationController->mainUnitAnimator);
  SetAnimationEvents(*moxtarAnimationController);
}

// Without skin rows for this survivor the model stays as it was built. If none of the rows has the
// seat's order number, the first row is worn.
void UnitController::WearSkin() {
  const auto skins = GameDatas::SurvivorSkinDatas.Where(
      [this](const SurvivorSkinParamater& row) { return row.survivorId == playerData->survivorDataId; });
  if (skins.empty()) return;

  const auto* chosen =
      FindIf(skins, [this](const auto* row) { return row->orderId == playerData->survivorSkinOrderId; });
  characterObjectController->SetUpSurvivorSkin(chosen ? **chosen : *skins.front());
}

// Replaces the earlier particle set, if there is one. Hunters load theirs by growth type and
// survivors by active skill, so the role's parameters must be known by now.
void UnitController::AttachEffects() {
  if (particleSetController) particleSetController->GetNode().Destroy();

  Node& effects = Node::Instantiate(isMoxtar ? particleSetMoxtar : particleSetHuman, particleContainer.Get());
  particleSetController = effects.Get<ParticleSetController>();
  if (isMoxtar) {
    particleSetController->LoadParticle(moxtarParamater->growthType);
  } else {
    particleSetController->LoadParticle(survivorParamater->activeSkillType);
  }
}

// The parameter handles hold the animator they were made for. A change of animator therefore has
// to go through here, or the handles would go on driving the old one.
void UnitController::UseAnimator(Ref<Animator> animator) {
  animationController = std::move(animator);
  SetAnimationParams();
}

// Only binds names to animators. No initial value is given, so the parameters of a newly bound
// animator keep what they have until something is written.
void UnitController::SetAnimationParams() {
  charaAniParamIsRun = {animationController, "isRun"};
  charaAniParamIsWin = {animationController, "isWin"};
  charaAniParamIsStun = {animationController, "isStun"};
  charaAniParamIsAttack = {animationController, "isAttack"};
  charaAniParamIsJump = {animationController, "isJump"};
  charaAniParamIsJumpStun = {animationController, "isJumpStun"};
  charaAniParamIsCreateObj = {animationController, "isCreateObj"};
  charaAniParamIsSquat = {animationController, "isSquat"};
  charaAniParamIsDown = {animationController, "isDown"};
  charaAniParamRunSpeed = {animationController, "runSpeed"};
  attackAniParamIsAttack = {attackAnimator, "isAttack"};
  attackAniParamMoveDistance = {attackAnimator, "attackMoveDistance"};
}

// A larger body takes longer strides, and so fewer.
void UnitController::ChangeUnitRunAnimationSpeed() {
  const bool looksLikeHunter =
      currentSecretItemBuffType == ItemBuffType::changeObjectEnemyMoxtar && changeCharacterObject;
  // A hunter disguise is measured against the default hunter scale, so one of that scale counts as
  // size 1.
  const float size = looksLikeHunter ? changeCharacterObject->LocalScale().x / Define::DEFAULT_MOXTAR_UNIT_SCALE
                                     : GetUnitBodyScale().x;
  const float base = isMoxtar ? Define::MOVE_SPEED_MOXTAR : Define::MOVE_SPEED_HUMAN;
  // At the base speed, with a slowing rate of 0.5, no buff (1) and size 2, the clip runs at 1 *
  // 0.5 * 1 / 2 = 0.25.
  Animate(charaAniParamRunSpeed, defaultMoveSpeed / base * debuffMoveSpeedRate * buffMoveSpeedRate / size);
}

// The conditions are tested when the delay is over and not when it starts, so a survivor who has
// begun to run meanwhile is left alone.
void UnitController::ScheduleSquatCheck() {
  if (isMoxtar) return;
  After(SQUAT_DELAY, [this] {
    if (MaySquat()) Animate(charaAniParamIsSquat, true);
  });
}

bool UnitController::MaySquat() const {
  // The animator is tested before the run parameter is read, as reading a handle without an
  // animator throws.
  return !isStun && !isDown && !isPlayTechnicalFinish && !IsObjectDisguise(currentSecretItemBuffType) &&
         animationController && !charaAniParamIsRun.Value();
}

Ref<UnitCommonController> UnitController::WearStageObject(int objectId) {
  return WearDisguise(Node::Instantiate(Stage().GetChangeObject(objectId), bodyContainer.Get()));
}

// Copies the other unit's own model, even if that unit is wearing a disguise itself.
Ref<UnitCommonController> UnitController::WearModelOf(const UnitController& other) {
  return WearDisguise(other.characterObjectController->InstantiateCopy(*bodyContainer));
}

// At most one disguise is worn, so an earlier one is destroyed. The unit's own model is only
// hidden, which lets RemoveDisguise bring it back without loading it again.
Ref<UnitCommonController> UnitController::WearDisguise(Node& disguise) {
  qb::Destroy(changeCharacterObject);
  changeCharacterObject = disguise;
  GetPlayerUnitObject().SetActive(false);
  UseAnimator(disguise.GetInChildren<Animator>());
  return disguise.GetInChildren<UnitCommonController>();
}

void UnitController::RemoveDisguise() {
  // The reference is emptied along with the node, so that the run speed is no longer taken from a
  // disguise that is gone.
  qb::Destroy(std::exchange(changeCharacterObject, nullptr));
  GetPlayerUnitObject().SetActive(true);
  // The handles still point at the disguise's animator and have to be bound to the unit's own
  // again.
  UseAnimator(moxtarAnimationController->mainUnitAnimator);
}

}  // namespace qb
