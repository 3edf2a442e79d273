/*
 * Colours a treasure by its id, spins its gem and keeps its released and sealed states. Initialize
 * clears what an earlier match left and must come before OpenFuinEffect, whose seal it would wipe;
 * ReleaseTreasure then hides the node and tells the match if the seal was on.
 */
#include "game/match/stage/treasure_controller.h"

#include "engine/anim/particle_emitter.h"
#include "engine/base/lists.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/resource_loader.h"
#include "game/match/in_game_manager.h"
#include "game/unit/effects/particle_controller.h"

namespace qb {
namespace {

constexpr float SPIN = 2;  // degrees a step

struct TreasureLook {
  Color gem;
  Color glow;
};

constexpr TreasureLook TREASURE_LOOKS[] = {
    {colors::RED, {1, 0.2f, 0.2f, 0.2f}},   {colors::BLUE, {0.2f, 0.2f, 1, 0.2f}},
    {colors::GREEN, {0.2f, 1, 0.2f, 0.2f}}, {{1, 0.92f, 0.016f, 1}, {1, 1, 0.2f, 0.2f}},
    {colors::MAGENTA, {1, 0.2f, 1, 0.2f}},
};

}  // namespace

// A seal lasts one match, though the stage may see another.
void TreasureController::Initialize(int id) {
  isReleased = isFuin = false;
  qb::Destroy(fuinEffect);
  treasureId = id;
  GetNode().SetActive(true);
  // An id beyond the table keeps the template's colours, but has been reset and shown by now.
  if (!HasIndex(TREASURE_LOOKS, id)) return;
  itemObj->Get<MeshRenderer>()->OwnMaterial().color = TREASURE_LOOKS[id].gem;
  for (const auto& emitter : glowParticle->GetNode().GetAllInChildren<ParticleEmitter>()) {
    if (emitter->Style().isTintable) emitter->SetStartColor(TREASURE_LOOKS[id].glow);
  }
}

void TreasureController::OnStep() {
  // Normalising keeps rounding errors from building up over many small turns.
  itemObj->SetLocalRotation(glm::normalize(itemObj->LocalRotation() * AngleAxis(SPIN, UP)));
}

void TreasureController::ReleaseTreasure() {
  isReleased = true;
  GetNode().SetActive(false);
  if (isFuin) InGameManager::Instance()->isGetFuinTreasure = true;
}

void TreasureController::OpenFuinEffect() {
  // Set before the effect is loaded, so a treasure released in the meantime still counts as
  // sealed.
  isFuin = true;
  StartRoutine(ResourceLoader::LoadResourceAsync<Template>("Particles/Berserk", [this](const Template& effect) {
    // Without the effect the seal still holds, only unseen.
    if (!effect) return;
    fuinEffect = Node::Instantiate(effect, &GetNode());
    fuinEffect->Get<ParticleController>()->Play();
  }));
}

}  // namespace qb
