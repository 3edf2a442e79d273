/*
 * Plays the burst of a crushed object and makes its pieces ready for another use. Spawn shows the
 * whole, throws every piece outwards and starts a timer, and Initialize hides the whole and puts
 * the pieces back when it ends. `isSpawned` is true in between, which keeps the stage's pool from
 * handing out a copy in use.
 */
#include "game/match/stage/breakable_object_broken_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/delay_action.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr float SOLID_TIME = 3;
// Must stay longer than SOLID_TIME: the half second between them is when the pieces drop through
// the ground before they vanish.
constexpr float SPAWNED_TIME = 3.5f;
constexpr float BURST_SPEED = 7;

}  // namespace

// Remembers the pose and layer of the unbroken whole, which Initialize restores after physics has
// scattered the pieces.
void BreakableObjectPieceController::OnCreate() {
  defaultLocalPosition = GetNode().LocalPosition();
  defaultLocalRotation = GetNode().LocalRotation();
  defaultLayerId = GetNode().Layer();
}

void BreakableObjectPieceController::SetMaterial(const std::shared_ptr<Material>& material) {
  if (render->materials.front() != material) render->SetMaterial(material);
}

void BreakableObjectPieceController::SetMaterialColor(Color color) { render->OwnMaterial().color = color; }

void BreakableObjectPieceController::Spawn() {
  Node& node = GetNode();
  node.SetActive(true);
  collider->SetEnabled(true);
  // The parent's position is the centre of the burst, so the whole must be posed before Spawn.
  // Distance does not matter: each piece leaves at the same speed.
  const Vec3 outwards = Normalized(node.Position() - node.Parent()->Position());
  node.Get<RigidBody>()->SetKinematic(false).SetVelocity(outwards * BURST_SPEED);
  StartRoutine(DelayAction::Delay(SOLID_TIME, [this] { collider->SetEnabled(false); }));
}

void BreakableObjectPieceController::Initialize() {
  Node& node = GetNode();
  // Physics lets go first, so that it does not move the piece away from the pose set next. The
  // collider stays off until Spawn enables it.
  node.Get<RigidBody>()->SetKinematic(true);
  node.SetLocalPosition(defaultLocalPosition);
  node.SetLocalRotation(defaultLocalRotation);
  node.SetLayer(defaultLayerId);
}

void BreakableObjectBrokenController::OnCreate() {
  // Scales the template's own volume, so 0.8 at a setting of 0.5 plays at 0.4. In Spawn this would
  // shrink further with each reuse.
  if (breakSound) breakSound->volume *= PlayerDataManager::Instance()->GetSEVolume();
}

void BreakableObjectBrokenController::Spawn(const std::shared_ptr<Material>& setMaterial, bool isSetSpecialMaterial,
                                            Color color) {
  GetNode().SetActive(true);
  isSpawned = true;
  if (breakSound) breakSound->Play();
  // A copy that was last used for something special needs the plain material back.
  const bool changesMaterial = std::exchange(isSettingSpecialMaterial, isSetSpecialMaterial) || isSetSpecialMaterial;
  // For uses that are plain, special, plain and plain, the material is set on the second and third
  // only. The colour is set each time, as it can differ between objects of one kind.
  for (const auto& piece : breakableObjectPieces) {
    if (changesMaterial) piece->SetMaterial(setMaterial);
    piece->SetMaterialColor(color);
    piece->Spawn();
  }
  StartRoutine(DelayAction::Delay(SPAWNED_TIME, [this] { Initialize(); }));
}

void BreakableObjectBrokenController::SetScale(Vec3 scale) {
  for (const auto& piece : breakableObjectPieces) piece->GetNode().SetLocalScale(scale);
}

void BreakableObjectBrokenController::Initialize() {
  isSpawned = false;
  GetNode().SetActive(false);
  for (const auto& piece : breakableObjectPieces) piece->Initialize();
}

}  // namespace qb
