/*
 * Turns effect files into nodes with a ParticleController, and gathers such nodes into the effect
 * sets of the two roles. Registered templates and AddControlledEffect both pass through
 * AddController, which hands the effect's tintable emitters to its controller. BuildCommonSet
 * makes what the roles share, and the hunter's builder adds more to the set it returns.
 */
#include "scenes/unit/effect_templates.h"

#include "engine/anim/effect.h"
#include "engine/world/resources.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/effects/particle_set_controller.h"

namespace qb {
namespace {

// The unit effects are drawn for a hunter, who is 5 tall; a survivor is 3.
constexpr float SURVIVOR_SIZE = 0.62f;
constexpr Vec3 WHERE_THE_FIST_LANDS{0, 0, 3};
constexpr float ABOVE_A_HUNTER = 5.8f;

ParticleController& AddController(Node& effect) {
  auto emitters = effect.GetAllInChildren<ParticleEmitter>();
  // Emitters whose style is not tintable are dropped, so they are not in the list of those that
  // change colour.
  std::erase_if(emitters, [](const auto& emitter) { return !emitter->Style().isTintable; });
  auto& controller = effect.Add<ParticleController>();
  controller.changeStartColorParticles = std::move(emitters);
  return controller;
}

ParticleController& AddHidden(Node& parent, const std::string& name, Vec3 position = Vec3(0)) {
  auto& effect = AddControlledEffect(parent, "Particles/Unit/" + name);
  effect.GetNode().SetLocalPosition(position);
  effect.GetNode().SetActive(false);
  return effect;
}

ParticleSetController& BuildCommonSet(Node& root, float size) {
  // The scale applies to what hangs under BuiltIn; Loaded hangs from the root and is not scaled.
  // At 0.62, an effect drawn 5 high becomes 3.1, close to a survivor's 3.
  Node& body = root.AddChild("BuiltIn");
  body.SetLocalScale(size);

  auto& set = root.Add<ParticleSetController>();
  set.buffEffect = AddHidden(body, "Buff");
  set.tinkleEffect = AddHidden(body, "Tinkle");
  set.jumpStartEffect = AddHidden(body, "JumpStart");
  set.smokeEffect = AddHidden(body, "Smoke");
  set.smokeEffectBlue = AddHidden(body, "SmokeBlue");
  set.stunEffect = AddHidden(body, "Stun");
  set.levelUpEffect = AddHidden(body, "LevelUp");
  // Unlike the effects above, this one is left active.
  set.getBananaEffect = AddControlledEffect(body, "Particles/Unit/GetBanana");
  set.loadParticleContainer = root.AddChild("Loaded");
  return set;
}

}  // namespace

void RegisterEffectTemplates() {
  Resources::AddTemplates("Particles/", [](const std::string& path) -> Template {
    const auto effect = Resources::Load<Effect>(path);
    // A path without an effect gives an empty template here, whereas AddControlledEffect throws.
    if (!effect) return {};
    return [effect](Node& root) { AddController(effect->BuildOn(root).GetNode()); };
  });
}

ParticleController& AddControlledEffect(Node& parent, const std::string& path) {
  return AddController(AddEffect(parent, path).GetNode());
}

void BuildParticleSetMoxtar(Node& root) {
  root.SetName("ParticleSetMoxtar");
  auto& set = BuildCommonSet(root, 1);
  set.attackWaveEffect = AddHidden(root, "AttackWave", WHERE_THE_FIST_LANDS);
  set.attackWaveEffect2 = AddHidden(root, "AttackDust", WHERE_THE_FIST_LANDS);

  set.sensEffectController = AddHidden(root, "Sens", UP * ABOVE_A_HUNTER);
  set.sensEffect = set.sensEffectController->GetNode().Get<ParticleEmitter>();
  // The result of Find is used at once, so the Sens effect must contain a node called Ring, and
  // that node needs an emitter of its own.
  set.sensEffectRing = set.sensEffect->GetNode().Find("Ring")->Get<ParticleEmitter>();

  set.jammingEffect = AddHidden(root, "Jamming");
  set.jammingParticle = set.jammingEffect->GetNode().Get<ParticleEmitter>();
}

void BuildParticleSetHuman(Node& root) {
  root.SetName("ParticleSetHuman");
  BuildCommonSet(root, SURVIVOR_SIZE);
}

}  // namespace qb
