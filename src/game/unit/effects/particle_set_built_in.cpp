/*
 * Plays and stops the effects that the template gives a unit. PlayParticle and StopParticle turn a
 * kind into a call of the matching method, which other code may also call directly with finer
 * settings. Effects are woken before they play, and go back to sleep either through StopAndHide
 * or, for the short ones, through the end watch of their own ParticleController. Super mode,
 * berserk and tinkle share two effect objects, so stopping one can take away part of another.
 */
#include <stdexcept>

#include "engine/anim/particle_emitter.h"
#include "engine/base/log.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/effects/particle_set_controller.h"

namespace qb {
namespace {

constexpr int SMOKE_SOUND = 0;
constexpr int SMOKE_RETURN_SOUND = 1;
constexpr float JAMMING_SOUND_DELAY = 1;
constexpr float SENS_PITCH_PER_SPEED = 0.37f;
// Passed as `selfDisable` by the short effects, so that they need no stop call. If `selfDestroy`
// is set too, the effect is destroyed instead.
constexpr bool HIDE_WHEN_DONE = true;

}  // namespace

// An effect may have been left inactive by StopAndHide or by its own end, so it is activated
// before anything is played on it. The reference must be set, as it is used unchecked.
ParticleController& ParticleSetController::Shown(const Ref<ParticleController>& effect) {
  effect->GetNode().SetActive(true);
  return *effect;
}

// Accepts an empty reference, so callers need no test of their own.
void ParticleSetController::StopAndHide(const Ref<ParticleController>& effect) {
  if (!effect) return;
  effect->Stop();
  effect->GetNode().SetActive(false);
}

void ParticleSetController::PlayParticle(ParticleType type, bool isSelfDestroy, Color startColor, float particleScale) {
  switch (type) {
    // Both self flags are false, so the aura stays until StopParticle is called with the same
    // kind.
    case ParticleType::SuperMode: return PlaySuperMode(0, false, false, startColor, particleScale);
    case ParticleType::AttackWave1: return PlayAttackWave();
    case ParticleType::AttackWave2: return PlayAttackWave2();
    case ParticleType::SensWave: return PlaySens();
    case ParticleType::JumpStart: return PlayJumpStart();
    case ParticleType::Smoke: return PlaySmoke(0, isSelfDestroy, SMOKE_SOUND);
    case ParticleType::SmokeBlue: return PlaySmokeBlue(0, isSelfDestroy, SMOKE_SOUND);
    case ParticleType::Stun: return PlayStun();
    case ParticleType::LevelUp: return PlayLevelUp();
    case ParticleType::GetBanana: return PlayBananaGet();
    case ParticleType::Jumming: return PlayJamming();
    // The return kinds reuse the smoke objects and differ from the plain ones only in the sound
    // chosen, index 1 instead of 0.
    case ParticleType::SmokeReturn: return PlaySmoke(0, isSelfDestroy, SMOKE_RETURN_SOUND);
    case ParticleType::SmokeBlueReturn: return PlaySmokeBlue(0, isSelfDestroy, SMOKE_RETURN_SOUND);
    case ParticleType::Tinkle: return PlayTinkle();
    case ParticleType::Berserk: return PlayBerserkMode(0, false, false, startColor, particleScale);
    default: Log::Error("invalid particle type");
  }
}

// Short effects have no case here, so asking to stop one only logs an error.
void ParticleSetController::StopParticle(ParticleType type) {
  switch (type) {
    case ParticleType::SuperMode: return StopSuperMode();
    case ParticleType::SensWave: return StopSens();
    case ParticleType::Stun: return StopStun();
    case ParticleType::Jumming: return StopJamming();
    case ParticleType::Tinkle: return StopTinkle();
    case ParticleType::Berserk: return StopBerserkMode();
    default: Log::Error("invalid particle type");
  }
}

void ParticleSetController::PlaySuperMode(float audioStartTime, bool selfDestroy, bool selfDisable, Color startColor,
                                          float particleScale) {
  // The aura is the core of this mode: without it the tinkle is not played either.
  if (!buffEffect) return;
  PlayBerserkMode(audioStartTime, selfDestroy, selfDisable, startColor, particleScale);
  // The tinkle takes the colour but not the scale, which applies to the aura alone.
  if (tinkleEffect) Shown(tinkleEffect).Play(audioStartTime, selfDestroy, selfDisable, true, 0, startColor);
}

void ParticleSetController::StopSuperMode() {
  if (!buffEffect) return;
  StopAndHide(buffEffect);
  // This also ends a tinkle that PlayTinkle started by itself.
  StopAndHide(tinkleEffect);
}

void ParticleSetController::PlayBerserkMode(float audioStartTime, bool selfDestroy, bool selfDisable, Color startColor,
                                            float particleScale) {
  if (buffEffect) Shown(buffEffect).Play(audioStartTime, selfDestroy, selfDisable, true, 0, startColor, particleScale);
}

// Super mode uses the same aura, so this removes it there too and leaves the tinkle running.
void ParticleSetController::StopBerserkMode() { StopAndHide(buffEffect); }

void ParticleSetController::PlayTinkle() { Shown(tinkleEffect).Play(); }
void ParticleSetController::StopTinkle() { StopAndHide(tinkleEffect); }

void ParticleSetController::PlayStun(float audioStartTime, bool selfDestroy) {
  // `selfDisable` stays false, so unless it destroys itself the effect remains until StopStun.
  if (stunEffect) Shown(stunEffect).Play(audioStartTime, selfDestroy);
}

void ParticleSetController::StopStun() { StopAndHide(stunEffect); }

void ParticleSetController::PlayJamming(float audioStartTime, bool selfDestroy, bool selfDisable) {
  if (jammingEffect) Shown(jammingEffect).Play(audioStartTime, selfDestroy, selfDisable, true, JAMMING_SOUND_DELAY);
}

void ParticleSetController::StopJamming() {
  if (!jammingParticle) return;
  // This emitter is stopped in its own right because IsPlayingJamming asks it, not the controller.
  jammingParticle->Stop();
  StopAndHide(jammingEffect);
}

bool ParticleSetController::IsPlayingJamming() const { return jammingParticle && jammingParticle->IsPlaying(); }

void ParticleSetController::PlaySens() {
  // The test of `sensEffect` stands for all three sens references: a template that sets it must
  // set the ring and the controller as well.
  if (!sensEffect) return;
  sensEffect->GetNode().SetActive(true);
  sensEffectController->Play();
}

void ParticleSetController::StopSens() {
  if (!sensEffect) return;
  sensEffect->GetNode().SetActive(false);
  sensEffectController->Stop();
}

bool ParticleSetController::IsPlayingSens() const { return sensEffect && sensEffect->IsPlaying(); }

void ParticleSetController::SetSensParam(float playSpeed) {
  // Settings for a hidden wave are dropped, not stored, so call this after PlaySens.
  if (!sensEffect || !sensEffect->GetNode().IsActive()) return;
  sensEffectRing->SetSimulationSpeed(playSpeed);
  // Pitch follows speed in proportion: a speed of 2 gives 2 * 0.37 = 0.74, and one of about 2.7
  // gives the normal pitch of 1.
  sensEffectController->ChangeAudioPitch(playSpeed * SENS_PITCH_PER_SPEED);
}

void ParticleSetController::SetSensEffectHeight(float height) {
  if (!sensEffect) return;
  Node& wave = sensEffect->GetNode();
  // The new height replaces the old one, so repeated calls do not add up. This works on a hidden
  // wave too.
  wave.SetLocalPosition(Flat(wave.LocalPosition()) + UP * height);
}

void ParticleSetController::PlayAttackWave(float audioStartTime, bool selfDestroy) {
  if (attackWaveEffect) Shown(attackWaveEffect).Play(audioStartTime, selfDestroy, HIDE_WHEN_DONE);
}

void ParticleSetController::PlayAttackWave2(float audioStartTime, bool selfDestroy) {
  if (attackWaveEffect2) Shown(attackWaveEffect2).Play(audioStartTime, selfDestroy, HIDE_WHEN_DONE);
}

void ParticleSetController::PlayJumpStart(float audioStartTime, bool selfDestroy) {
  if (jumpStartEffect) Shown(jumpStartEffect).Play(audioStartTime, selfDestroy, HIDE_WHEN_DONE);
}

void ParticleSetController::PlaySmoke(float audioStartTime, bool selfDestroy, int audioIndex) {
  if (smokeEffect)
    Shown(smokeEffect).PlayWithAudioIndex(audioStartTime, selfDestroy, HIDE_WHEN_DONE, true, 0, audioIndex);
}

void ParticleSetController::PlaySmokeBlue(float audioStartTime, bool selfDestroy, int audioIndex) {
  if (!smokeEffectBlue) return;
  Shown(smokeEffectBlue).PlayWithAudioIndex(audioStartTime, selfDestroy, HIDE_WHEN_DONE, true, 0, audioIndex);
}

void ParticleSetController::PlayLevelUp(float audioStartTime, bool selfDestroy) {
  if (levelUpEffect) Shown(levelUpEffect).Play(audioStartTime, selfDestroy, HIDE_WHEN_DONE);
}

void ParticleSetController::PlayBananaGet(float audioStartTime, bool selfDestroy) {
  // This effect is never hidden by the set, so it is played without being woken first.
  if (getBananaEffect) getBananaEffect->Play(audioStartTime, selfDestroy);
}

Vec3 ParticleSetController::GetAttackWavePosition() const {
  // There is no sensible position to fall back on, and a made-up one would put the blast of the
  // lunge in the wrong place.
  if (!attackWaveEffect) throw std::runtime_error("attackWaveEffect not exist");
  return attackWaveEffect->GetNode().Position();
}

Node& ParticleSetController::GetSmokeBlueObject() const {
  if (!smokeEffectBlue) throw std::runtime_error("smokeEffectBlue not exist");
  // Do not hold on to the node: a PlaySmokeBlue with `selfDestroy` destroys it when the smoke
  // ends.
  return smokeEffectBlue->GetNode();
}

}  // namespace qb
