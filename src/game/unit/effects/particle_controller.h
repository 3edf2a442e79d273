#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/world/node.h"

namespace qb {

class AudioSource;
class ParticleEmitter;

// One effect object: particles with their sounds. Every template under "Particles/" has one at its root.
class ParticleController : public Component {
 public:
  // The sounds begin `audioStartTime` seconds in, after `audioDelay`. Once the particles have died the object is
  // destroyed or hidden, if asked. A clear `startColor` and a `particleScale` of 0 leave the effect as it is.
  void Play(float audioStartTime = 0, bool selfDestroy = false, bool selfDisable = false, bool isPlayAudio = true,
            float audioDelay = 0, Color startColor = colors::CLEAR, float particleScale = 0);
  // With only one of the sounds.
  void PlayWithAudioIndex(float audioStartTime, bool selfDestroy, bool selfDisable, bool isPlayAudio, float audioDelay,
                          int audioIndex);
  void Stop();
  void StopFadeAudio(float /*fadeSpeedRate*/) {}  // effect sounds are short, and are left to end by themselves
  void ChangeAudioPitch(float pitch);             // of the first sound
  Ref<ParticleEmitter> GetParticleSystem() const { return particle; }

  Ref<ParticleEmitter> particle;  // the one on this node, unless the template names another
  std::vector<Ref<AudioSource>> audioSources;
  std::vector<Ref<ParticleEmitter>> changeStartColorParticles;

 protected:
  void OnCreate() override;

 private:
  void PlayParticles(bool selfDestroy, bool selfDisable);
  Routine WatchForEnd(bool selfDestroy);

  RoutineHandle endWatch;
};

// Makes the effect at `path` in the active scene, ready to play.
Ref<ParticleController> SpawnEffect(const std::string& path, Vec3 position, Quat rotation = NO_ROTATION);

}  // namespace qb
