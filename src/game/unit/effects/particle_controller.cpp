/*
 * Runs one effect object, its particles together with the sounds on the same node. OnCreate
 * gathers the parts and scales the volumes, after which either play method starts the particles
 * through PlayParticles and then the sounds. If the caller wants the object gone afterwards, a
 * task polls the particles each frame and destroys or hides the node once they have died.
 */
#include "game/unit/effects/particle_controller.h"

#include "engine/anim/particle_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/world/resources.h"
#include "game/profile/player_data_manager.h"

namespace qb {

// The volume is read once: a later change of the setting reaches only new effects.
void ParticleController::OnCreate() {
  if (!particle) particle = GetNode().Get<ParticleEmitter>();
  for (const auto& component : GetNode().Components()) {
    // Sources are added in component order, and that order is what `audioIndex` counts.
    if (auto* source = dynamic_cast<AudioSource*>(component.get())) audioSources.emplace_back(source);
  }
  const auto profile = PlayerDataManager::Instance();
  if (!profile) return;
  // Multiplying keeps the balance set in the template: a source at 0.8 with the setting at 0.5
  // plays at 0.4. Without a profile the volumes stay as they are.
  for (const auto& source : audioSources) source->volume *= profile->GetSEVolume();
}

void ParticleController::Play(float audioStartTime, bool selfDestroy, bool selfDisable, bool isPlayAudio,
                              float audioDelay, Color startColor, float particleScale) {
  if (startColor != colors::CLEAR) {
    for (const auto& emitter : changeStartColorParticles) emitter->SetStartColor(startColor);
  }
  if (particleScale != 0 && particle) particle->GetNode().SetLocalScale(particleScale);
  PlayParticles(selfDestroy, selfDisable);
  if (!isPlayAudio) return;
  for (const auto& source : audioSources) source->Play(audioStartTime, audioDelay);
}

void ParticleController::PlayWithAudioIndex(float audioStartTime, bool selfDestroy, bool selfDisable, bool isPlayAudio,
                                            float audioDelay, int audioIndex) {
  PlayParticles(selfDestroy, selfDisable);
  if (isPlayAudio && !audioSources.empty()) At(audioSources, audioIndex)->Play(audioStartTime, audioDelay);
}

// The end watch keeps running, so an effect that was asked to destroy or hide itself still does so
// when its last particles are gone.
void ParticleController::Stop() {
  if (particle) particle->Stop();
  for (const auto& source : audioSources) source->Stop();
}

void ParticleController::ChangeAudioPitch(float pitch) {
  if (!audioSources.empty()) audioSources.front()->pitch = pitch;
}

void ParticleController::PlayParticles(bool selfDestroy, bool selfDisable) {
  if (!particle) return;
  particle->Play();
  if (!selfDestroy && !selfDisable) return;
  // A replay replaces the earlier watch, so two of them never wait on the same particles.
  endWatch.Stop();
  endWatch = StartTask(WatchForEnd(selfDestroy));  // a task: hiding kills the particles, and that is an end too
}

Routine ParticleController::WatchForEnd(bool selfDestroy) {
  do {
    // Waiting comes before the first test, so particles started in this frame are not judged dead
    // at once. Only particles count here, not sounds.
    co_await NextFrame();
  } while (particle->IsAlive());

  // Destroying wins when both flags were given.
  if (selfDestroy) {
    GetNode().Destroy();
  } else {
    GetNode().SetActive(false);
  }
}

Ref<ParticleController> SpawnEffect(const std::string& path, Vec3 position, Quat rotation) {
  return Node::Instantiate(Resources::LoadTemplate(path), position, rotation).Get<ParticleController>();
}

}  // namespace qb
