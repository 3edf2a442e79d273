/*
 * Loads the effects that belong to skills and plays them on demand. Two tables pair skills with
 * template names, and LoadParticle starts an asynchronous load for each matching row, which later
 * fills a slot in one of two maps with a hidden instance. Playing and stopping go through that
 * slot. Until it is filled, play requests are dropped rather than queued.
 */
#include "engine/anim/particle_emitter.h"
#include "game/core/resource_loader.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/effects/particle_set_controller.h"

namespace qb {
namespace {

using SurvivorSkill = ParticleSetController::SurvivorSkill;

struct GrowthEffect {
  GrowthType growthType;
  const char* name;
  // The slot the effect is stored under. For a gear variant it is the plain skill:
  // burningWide_gear fills the slot of burning, so playing it under its own kind finds nothing.
  GrowthType key;
};

constexpr GrowthEffect GROWTH_EFFECTS[] = {
    {GrowthType::burning, "Burning", GrowthType::burning},
    {GrowthType::burningInvalidItem_gear, "Burning", GrowthType::burning},
    {GrowthType::burningSpeedUp_gear, "Burning", GrowthType::burning},
    {GrowthType::burningWide_gear, "Burning", GrowthType::burning},
    {GrowthType::treasurePower, "TreasureReleasePowerDown", GrowthType::treasurePower},
    {GrowthType::treasurePowerRev, "TreasureReleasePowerUp", GrowthType::treasurePowerRev},
    {GrowthType::berserk, "Berserk", GrowthType::berserk},
    {GrowthType::berserkNotStun_gear, "Berserk", GrowthType::berserk},
    {GrowthType::pointWarpSetAndBerserk_gear, "Berserk", GrowthType::berserk},
    {GrowthType::addPassiveEffect_0, "PassiveEffect_0", GrowthType::addPassiveEffect_0},
};

// Skills that name the same template still get an instance each, because the slot is chosen by
// skill.
constexpr std::pair<SurvivorSkill, const char*> SURVIVOR_EFFECTS[] = {
    {SurvivorSkill::spawnAIAndChangeEnemyMoxtar, "PowerUp"},
    {SurvivorSkill::getForceRundomJumpTrap, "PowerUp"},
    {SurvivorSkill::getChangeAllMoxtarSurvivorAndSpawnAI, "PowerUp"},
    {SurvivorSkill::godShield, "ShieldSoftYellow"},
};

}  // namespace

void ParticleSetController::LoadParticle(const Table<GrowthType>& growthTypes) {
  for (const GrowthEffect& effect : GROWTH_EFFECTS) {
    // Several rows may match one key, for instance burning and burningWide_gear, and each then
    // starts a load for the same slot.
    if (growthTypes.Contains(effect.growthType)) Load(effect.name, loadedParticles[effect.key]);
  }
}

void ParticleSetController::LoadParticle(SurvivorSkill skill) {
  for (const auto& [owner, name] : SURVIVOR_EFFECTS) {
    if (owner == skill) Load(name, loadedParticlesSurvivor[skill]);
  }
}

void ParticleSetController::Load(const char* name, LoadedEffect& slot) {
  // The slot is captured by reference and filled later. That holds because std::map does not move
  // its elements when others are added; a container that does would leave the reference dangling.
  const auto finishLoad = [this, &slot](const Template& effect) {
    // Of several loads for one slot the first to finish wins, and the rest build nothing. A failed
    // load leaves the slot empty, and playing it does nothing.
    if (!effect || slot.controller) return;
    Node& node = Node::Instantiate(effect, loadParticleContainer.Get());
    slot = {node.Get<ParticleController>()};
    node.SetActive(false);
  };
  StartTask(ResourceLoader::LoadResourceAsync<Template>(particleResourcePath + name, finishLoad));
}

void ParticleSetController::PlayParticle(GrowthType growthType, bool selfDestroy, bool selfDisable, Color startColor) {
  loadedParticles[growthType].Play(selfDestroy, selfDisable, startColor);
}

void ParticleSetController::PlayParticle(SurvivorSkill skill, bool selfDestroy, bool selfDisable, Color startColor) {
  loadedParticlesSurvivor[skill].Play(selfDestroy, selfDisable, startColor);
}

void ParticleSetController::StopParticle(GrowthType growthType) { loadedParticles[growthType].Stop(); }

void ParticleSetController::StopParticle(SurvivorSkill skill, bool isChild) {
  LoadedEffect& effect = loadedParticlesSurvivor[skill];
  if (!isChild) return effect.Stop();
  // Only the emitter is stopped: the node stays active, the sounds go on and `isPlaying` stays
  // true until a full stop.
  if (effect.controller) effect.controller->GetParticleSystem()->Stop();
}

bool ParticleSetController::IsPlayingLoadedParticle(GrowthType growthType) const {
  // Looking up with `contains` and `at` adds no slot for an unknown kind, which the `[]` in the
  // play and stop methods does.
  return loadedParticles.contains(growthType) && loadedParticles.at(growthType).isPlaying;
}

bool ParticleSetController::IsPlayingLoadedParticle(SurvivorSkill skill) const {
  return loadedParticlesSurvivor.contains(skill) && loadedParticlesSurvivor.at(skill).isPlaying;
}

void ParticleSetController::LoadedEffect::Play(bool selfDestroy, bool selfDisable, Color startColor) {
  if (!controller) return;
  Shown(controller).Play(0, selfDestroy, selfDisable, true, 0, startColor);
  // The flag follows calls, not particles: an effect that has hidden itself at its end counts as
  // playing until Stop.
  isPlaying = true;
}

void ParticleSetController::LoadedEffect::Stop() {
  StopAndHide(controller);
  isPlaying = false;
}

}  // namespace qb
