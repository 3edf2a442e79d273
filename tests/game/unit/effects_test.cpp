/*
 * Plays the effects that units carry and checks when they show, how they look and sound, and when
 * they disappear. The tests work directly on one particle set for hunters and one for survivors,
 * without a match around them, and let time pass through the driver. Effects that are part of a
 * set are reached through its fields, while those of skills have to be loaded before they can be
 * played. The ink splash belongs to neither set and gets a canvas of its own.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/effects/blind_effect_controller.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/effects/particle_set_controller.h"
#include "scenes/unit/blind_splash.h"
#include "scenes/unit/effect_templates.h"
#include "support/game_driver.h"
#include "support/screenshot.h"

namespace qb {
namespace {

using ParticleType = ParticleSetController::ParticleType;
using SurvivorSkill = ParticleSetController::SurvivorSkill;

// Tells whether the effect's node is active, which is not the same as having live particles: a
// lasting effect stays shown until it is stopped.
bool IsShown(const Ref<ParticleController>& effect) { return effect->GetNode().IsActive(); }

class UnitEffects : public testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so the driver is running before the
  // two sets are built. The references do not own the sets; their nodes do, and a test may destroy
  // them.
  GameDriver game;
  ParticleSetController& hunter = *Node::Instantiate(BuildParticleSetMoxtar).Get<ParticleSetController>();
  ParticleSetController& survivor = *Node::Instantiate(BuildParticleSetHuman).Get<ParticleSetController>();
};

TEST_F(UnitEffects, ShortOnesHideThemselvesAndLastingOnesWaitToBeStopped) {
  struct Case {
    ParticleType type;
    Ref<ParticleController> effect;
    bool lasts;
  };
  for (const auto& [type, effect, lasts] : {Case{ParticleType::SuperMode, hunter.buffEffect, true},
                                            {ParticleType::Berserk, hunter.buffEffect, true},
                                            {ParticleType::Tinkle, hunter.tinkleEffect, true},
                                            {ParticleType::SensWave, hunter.sensEffectController, true},
                                            {ParticleType::Stun, hunter.stunEffect, true},
                                            {ParticleType::Jumming, hunter.jammingEffect, true},
                                            {ParticleType::AttackWave1, hunter.attackWaveEffect, false},
                                            {ParticleType::AttackWave2, hunter.attackWaveEffect2, false},
                                            {ParticleType::JumpStart, hunter.jumpStartEffect, false},
                                            {ParticleType::Smoke, hunter.smokeEffect, false},
                                            {ParticleType::SmokeBlueReturn, hunter.smokeEffectBlue, false},
                                            {ParticleType::LevelUp, hunter.levelUpEffect, false}}) {
    SCOPED_TRACE(static_cast<int>(type));
    // SuperMode and Berserk share one effect, so this also shows that the row before has put it
    // away.
    EXPECT_FALSE(IsShown(effect));
    hunter.PlayParticle(type);
    survivor.PlayParticle(type);  // lacks some of them
    game.RunSeconds(0.2f);
    EXPECT_TRUE(effect->particle->IsAlive());
    // By now 3.2 s have passed, long enough for the short effects to have hidden themselves.
    game.RunSeconds(3);
    EXPECT_EQ(IsShown(effect), lasts);
    if (lasts) hunter.StopParticle(type);
    // No frame runs after the stop, so a lasting effect has to disappear at once.
    EXPECT_FALSE(IsShown(effect));
  }
  // The survivor's set has no attack wave, and asking for its position is an error, whereas
  // playing a missing effect is ignored.
  EXPECT_THROW(survivor.GetAttackWavePosition(), std::runtime_error);
}

TEST_F(UnitEffects, AClearColourAndAScaleOfZeroChangeNothing) {
  const ParticleEmitter& aura = *hunter.buffEffect->changeStartColorParticles.at(0);
  const auto usual = aura.StartColor();
  // A clear colour and a scale of 0 mean that the effect keeps its own. Taken literally they would
  // make it invisible.
  hunter.PlayParticle(ParticleType::SuperMode, false, colors::CLEAR, 0);
  EXPECT_EQ(aura.StartColor(), usual);
  EXPECT_EQ(hunter.buffEffect->GetNode().LocalScale(), Vec3(1));

  hunter.PlayParticle(ParticleType::SuperMode, false, colors::RED, 1.2f);
  EXPECT_EQ(aura.StartColor(), colors::RED);
  EXPECT_EQ(hunter.buffEffect->GetNode().LocalScale(), Vec3(1.2f));
  // The scale applies to the effect that was played and not to the whole set.
  EXPECT_EQ(hunter.tinkleEffect->GetNode().LocalScale(), Vec3(1));
}

TEST_F(UnitEffects, SoundsFollowTheVolumeSettingTheirDelayAndTheSenseSpeed) {
  hunter.PlaySens();
  hunter.SetSensParam(2);
  EXPECT_TRUE(hunter.IsPlayingSens());
  EXPECT_FLOAT_EQ(hunter.sensEffectController->audioSources.at(0)->pitch, 0.74f);

  // The volume is changed before the sound starts, and the sound must begin with it.
  PlayerDataManager::Instance()->AddSEVolume(0.25f);
  hunter.PlayJamming();
  const AudioSource& hum = *hunter.jammingEffect->audioSources.at(0);
  EXPECT_FLOAT_EQ(hum.volume, 0.25f);
  game.RunSeconds(1.2f);
  // After 1.2 s the sound has played for just 0.2 s, so it starts with a delay of one second.
  EXPECT_NEAR(hum.PlaybackTime(), 0.2f, 0.04f);

  hunter.PlayParticle(ParticleType::SmokeReturn);
  EXPECT_FALSE(hunter.smokeEffect->audioSources.at(0)->IsPlaying());
  // The two sounds of the smoke are separate sources, and the return plays the second.
  EXPECT_TRUE(hunter.smokeEffect->audioSources.at(1)->IsPlaying());
}

TEST_F(UnitEffects, DetachedSmokeOutlivesItsUnitAndThenRemovesItself) {
  const Ref<Node> smoke = hunter.GetSmokeBlueObject();
  // The smoke has to leave the unit's node first, or it would be destroyed along with it. After
  // the Destroy below, hunter refers to nothing and must not be used.
  smoke->SetParent(nullptr);
  hunter.PlayParticle(ParticleType::SmokeBlue, true);
  hunter.GetNode().Destroy();
  game.RunSeconds(0.3f);
  EXPECT_TRUE(smoke);
  game.RunSeconds(2);
  EXPECT_FALSE(smoke);
}

TEST_F(UnitEffects, SkillsLoadOneEffectForAllTheirVariants) {
  // The two burning skills share one effect and speed has none, so three skills load a single
  // child.
  hunter.LoadParticle({GrowthType::burningWide_gear, GrowthType::speed, GrowthType::burningSpeedUp_gear});
  ASSERT_EQ(hunter.loadParticleContainer->ChildCount(), 1);
  const Node& flames = *hunter.loadParticleContainer->Find("Burning");
  // Nothing was loaded for berserk, so playing it has no effect and leaves the flames alone.
  hunter.PlayParticle(GrowthType::berserk);
  EXPECT_FALSE(flames.IsActive() || hunter.IsPlayingLoadedParticle(GrowthType::berserk));
  hunter.PlayParticle(GrowthType::burning);
  EXPECT_TRUE(flames.IsActive() && hunter.IsPlayingLoadedParticle(GrowthType::burning));
  hunter.StopParticle(GrowthType::burning);
  EXPECT_FALSE(flames.IsActive() || hunter.IsPlayingLoadedParticle(GrowthType::burning));

  survivor.LoadParticle(SurvivorSkill::godShield);
  survivor.PlayParticle(SurvivorSkill::godShield);
  game.RunSeconds(1);
  // Stopped this way, the effect lets its particles run out. They are gone two seconds later, yet
  // the effect still counts as playing, unlike the flames above.
  survivor.StopParticle(SurvivorSkill::godShield, true);
  game.RunSeconds(2);
  EXPECT_FALSE(survivor.loadParticleContainer->GetInChildren<ParticleEmitter>()->IsAlive());
  EXPECT_TRUE(survivor.IsPlayingLoadedParticle(SurvivorSkill::godShield));
}

TEST_F(UnitEffects, InkStaysFourSecondsUnlessEndedAndFadesForThree) {
  Node& screen = ui::Canvas::OnScreen(Node::Create("Screen")).GetNode();
  int faded = 0;
  const auto splash = [&] {
    auto ink = Node::Instantiate(BuildBlindSplash, &screen).Get<BlindEffectController>();
    // The callback refers to the local counter, which therefore has to outlive both splashes.
    ink->onFadedOut.Add([&] { ++faded; });
    ink->StartSplash();
    return ink;
  };
  const auto whole = splash();
  const auto cutShort = splash();
  cutShort->EndSplash();
  // A second call must neither restart the fading nor report its end twice.
  cutShort->EndSplash();

  // The splash that was cut short fades from the start and is gone after 3 s. The other has not
  // yet begun to fade.
  game.RunSeconds(3.1f);
  EXPECT_FALSE(cutShort);
  EXPECT_EQ(faded, 1);
  SaveScreenshot("ink_splash");
  // At 6.8 s the whole splash is 2.8 s into its fade and almost clear. At 7.2 s, past 4 + 3, it
  // has to be gone.
  game.RunSeconds(3.7f);
  EXPECT_LT(whole->GetNode().Get<ui::Box>()->Opacity(), 0.2f);
  game.RunSeconds(0.4f);
  EXPECT_FALSE(whole);
  EXPECT_EQ(faded, 2);
}

}  // namespace
}  // namespace qb
