#pragma once

#include <map>
#include <string>

#include "engine/base/color.h"
#include "engine/world/node.h"
#include "game/core/data/unit_records.h"

namespace qb {

class ParticleController;
class ParticleEmitter;

// The effects of one unit: those that every unit of its role has, and those loaded for its skills. An effect that the
// template leaves empty is not played. A clear colour and a scale of 0 leave an effect as it is.
class ParticleSetController : public Component {
 public:
  using SurvivorSkill = SurvivorParamater::SurvivorActiveSkillType;

  enum class ParticleType {
    SuperMode,
    AttackWave1,
    AttackWave2,
    SensWave,
    JumpStart,
    JumpFall,  // has no effect here: the landing marker shows it
    Smoke,
    SmokeBlue,
    Stun,
    LevelUp,
    GetBanana,
    Jumming,
    SmokeReturn,
    SmokeBlueReturn,
    Tinkle,
    Berserk,
  };

  // --- Built-in effects by kind. Only the smokes heed `isSelfDestroy`; only the two auras the colour and the scale.
  // Only the lasting ones can be stopped.
  void PlayParticle(ParticleType type, bool isSelfDestroy = false, Color startColor = colors::CLEAR,
                    float particleScale = 0);
  void StopParticle(ParticleType type);

  // --- Built-in effects that last until they are stopped.
  void PlaySuperMode(float audioStartTime = 0, bool selfDestroy = false, bool selfDisable = false,
                     Color startColor = colors::CLEAR, float particleScale = 0);
  void StopSuperMode();
  void PlayBerserkMode(float audioStartTime = 0, bool selfDestroy = false, bool selfDisable = false,
                       Color startColor = colors::CLEAR, float particleScale = 0);
  void StopBerserkMode();
  void PlayTinkle();
  void StopTinkle();
  void PlayStun(float audioStartTime = 0, bool selfDestroy = false);
  void StopStun();
  void PlayJamming(float audioStartTime = 0, bool selfDestroy = false, bool selfDisable = false);
  void StopJamming();
  bool IsPlayingJamming() const;
  void PlaySens();
  void StopSens();
  bool IsPlayingSens() const;
  void SetSensParam(float playSpeed);  // the rings and their sound quicken together
  void SetSensEffectHeight(float height);

  // --- Built-in effects that end by themselves.
  void PlayAttackWave(float audioStartTime = 0, bool selfDestroy = false);
  void PlayAttackWave2(float audioStartTime = 0, bool selfDestroy = false);
  void PlayJumpStart(float audioStartTime = 0, bool selfDestroy = false);
  void PlaySmoke(float audioStartTime = 0, bool selfDestroy = false, int audioIndex = 0);
  void PlaySmokeBlue(float audioStartTime = 0, bool selfDestroy = false, int audioIndex = 0);
  void PlayLevelUp(float audioStartTime = 0, bool selfDestroy = false);
  void PlayBananaGet(float audioStartTime = 0, bool selfDestroy = false);
  // Both throw when the set lacks the effect.
  Vec3 GetAttackWavePosition() const;
  Node& GetSmokeBlueObject() const;

  // --- Effects of skills. Loading builds them once, hidden. A gear's variant of a skill shares the plain skill's
  // effect, and is played under that kind. Kinds without an effect are ignored.
  void LoadParticle(const Table<GrowthType>& growthTypes);
  void LoadParticle(SurvivorSkill skill);
  void PlayParticle(GrowthType growthType, bool selfDestroy = false, bool selfDisable = false,
                    Color startColor = colors::CLEAR);
  void PlayParticle(SurvivorSkill skill, bool selfDestroy = false, bool selfDisable = false,
                    Color startColor = colors::CLEAR);
  void StopParticle(GrowthType growthType);
  // With `isChild` the particles only die away, and the effect still counts as playing.
  void StopParticle(SurvivorSkill skill, bool isChild = false);
  bool IsPlayingLoadedParticle(GrowthType growthType) const;
  bool IsPlayingLoadedParticle(SurvivorSkill skill) const;

  // --- Set by the template.
  Ref<ParticleController> buffEffect;
  Ref<ParticleController> tinkleEffect;
  Ref<ParticleController> attackWaveEffect;
  Ref<ParticleController> attackWaveEffect2;
  Ref<ParticleEmitter> sensEffect;
  Ref<ParticleEmitter> sensEffectRing;
  Ref<ParticleController> sensEffectController;
  Ref<ParticleController> jumpStartEffect;
  Ref<ParticleController> smokeEffect;
  Ref<ParticleController> smokeEffectBlue;
  Ref<ParticleController> stunEffect;
  Ref<ParticleController> levelUpEffect;
  Ref<ParticleController> getBananaEffect;
  Ref<ParticleEmitter> jammingParticle;
  Ref<ParticleController> jammingEffect;
  Ref<Node> loadParticleContainer;
  std::string particleResourcePath = "Particles/";

 private:
  struct LoadedEffect {
    void Play(bool selfDestroy, bool selfDisable, Color startColor);
    void Stop();

    Ref<ParticleController> controller;
    bool isPlaying = false;
  };

  static ParticleController& Shown(const Ref<ParticleController>& effect);
  static void StopAndHide(const Ref<ParticleController>& effect);
  void Load(const char* name, LoadedEffect& slot);

  std::map<GrowthType, LoadedEffect> loadedParticles;
  std::map<SurvivorSkill, LoadedEffect> loadedParticlesSurvivor;
};

}  // namespace qb
