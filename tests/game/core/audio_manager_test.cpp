/*
 * Plays music and effects through one AudioManager and checks what sounds after a given stretch of
 * game time. The fixture builds the manager and the profile that holds the volumes, runs a frame
 * and then collects the audio sources below the manager's node. The first source carries the music
 * and the rest carry effects, so the helpers read the outcome straight from the sources. Time
 * passes only through RunFrames and RunSeconds, which is what lets fades and delays be checked at
 * chosen moments.
 */
#include "game/core/audio_manager.h"

#include "game/profile/player_data_manager.h"
#include "support/world_test.h"

namespace qb {
namespace {

class AudioManagerTest : public WorldTest {
 protected:
  AudioManagerTest() {
    auto& profile = Node::Create("Profile").Add<PlayerDataManager>();
    profile.AddBGMVolume(0.45f);
    profile.AddSEVolume(0.8f);
    RunFrames();
    // The members are initialised before this body, so the manager already exists here. The
    // volumes are set before the first frame.
    sources = audio.GetNode().GetAllInChildren<AudioSource>();
  }

  AudioSource& Music() { return *sources.at(0); }
  std::string Track() { return Music().IsPlaying() ? Music().clip->name : ""; }
  int SoundingEffects() {
    return static_cast<int>(
        std::count_if(sources.begin() + 1, sources.end(), [](const auto& source) { return source->IsPlaying(); }));
  }

  AudioManager& audio = Node::Create("Audio").Add<AudioManager>();
  std::vector<Ref<AudioSource>> sources;
};

TEST_F(AudioManagerTest, TheLastTrackAskedForFollowsTheFadeAtTheProfilesVolume) {
  audio.PlayBGM("TOP");
  audio.PlayBGM("NO_SUCH_TRACK");
  EXPECT_EQ(Track(), "TOP");
  EXPECT_FLOAT_EQ(Music().volume, 0.45f);

  audio.ChangeVolumeBGM(0.9f);
  // This starts a fade of the running track. The next request comes during the fade and replaces
  // MATCHING, which is never heard. The fade begins at 0.9, so half a second later TOP is at about
  // 0.45, and the new track then starts at the profile's 0.45, not at 0.9.
  audio.PlayBGM("MATCHING", AudioManager::BGM_FADE_SPEED_RATE_LOW);
  audio.PlayBGM("BATTLE_BGM_1");
  audio.PlayBGM("TOP");  // the running track: changes nothing
  RunSeconds(0.5f);
  EXPECT_EQ(Track(), "TOP");
  EXPECT_NEAR(Music().volume, 0.45f, 0.02f);

  RunSeconds(0.6f);
  EXPECT_EQ(Track(), "BATTLE_BGM_1");
  EXPECT_FLOAT_EQ(Music().volume, 0.45f);
}

TEST_F(AudioManagerTest, MusicLoopsUntilItIsFadedOutAndRestartsFromTheTop) {
  audio.PlayBGM("MATCHING");
  RunSeconds(Music().clip->Length() + 5);
  audio.PlayBGM("MATCHING");
  // Five seconds past the clip's length is second 5 of the next loop. A restart by the repeated
  // request would give 0.
  EXPECT_NEAR(Music().PlaybackTime(), 5, 0.1f);

  audio.FadeOutBGM(AudioManager::BGM_FADE_SPEED_RATE_HIGH);
  RunSeconds(1);
  EXPECT_EQ(Track(), "");
  audio.RestartBGM();
  EXPECT_EQ(Track(), "MATCHING");
  EXPECT_EQ(Music().PlaybackTime(), 0);
}

TEST_F(AudioManagerTest, EffectsShareTenSourcesAndTheEleventhIsDropped) {
  std::vector<std::string> errors;
  Log::Redirect([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Error) errors.emplace_back(message);
  });
  audio.PlaySE("NO_SUCH_EFFECT");
  for (int i = 0; i < 11; ++i) audio.PlaySE("POP_UP");
  // The delayed gong takes no source yet: the ten are busy, and only the eleventh POP_UP reports
  // an error. It sounds once its second is over, in the first effect source.
  audio.PlaySE("GAME_START_GONG", 1);
  RunFrames(2);
  // The handler refers to the local `errors`, so it has to go before the test returns.
  Log::Redirect({});
  EXPECT_EQ(SoundingEffects(), 10);
  EXPECT_THAT(errors, testing::ElementsAre("AudioSource is Over"));

  RunSeconds(0.9f);
  EXPECT_EQ(SoundingEffects(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(SoundingEffects(), 1);
  EXPECT_FLOAT_EQ(sources.at(1)->volume, 0.8f);
}

TEST_F(AudioManagerTest, ALaterCopyRemovesItselfAndTheMusicPlaysOn) {
  audio.PlayBGM("TOP");
  Node& copy = Node::Create("Audio");
  copy.Add<AudioManager>();
  RunFrames(2);
  EXPECT_TRUE(copy.Components().empty());
  EXPECT_EQ(AudioManager::Instance(), &audio);
  EXPECT_EQ(Track(), "TOP");
}

}  // namespace
}  // namespace qb
