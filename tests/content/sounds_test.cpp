/*
 * Checks the game's sounds and the reader of the scores. The sound tests load clips by folder or
 * by name and look at their samples and length. The score tests pass short texts through one
 * helper and compare the resulting notes, or the start of the error message.
 */
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "game/core/data/game_datas.h"
#include "support/world_test.h"
#include "synth/score.h"

namespace qb {
namespace {

using SoundsTest = WorldTest;

constexpr int FULL_SCALE = 32767;

// Gives the tolerance for a loop's seam: the jump from the last frame to the first may be as large
// as a step that the clip makes anyway near its end.
int LargestStepNearEnd(const std::vector<int16_t>& samples, size_t channels) {
  constexpr size_t STRETCH = 200;
  int largest = 0;
  // Channels are interleaved, so the sample `channels` back is the same channel one frame earlier.
  // The clip must hold at least STRETCH + channels samples for the indices to stay in range.
  for (size_t i = samples.size() - STRETCH; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
  return largest;
}

TEST_F(SoundsTest, EverySoundIsAudibleAndNeitherClipsNorClicksAtItsEnds) {
  for (const char* folder : {"Audio/BGM", "Audio/SE", "Audio/Effects"}) {
    const auto clips = AudioClip::LoadFolder(folder);
    EXPECT_FALSE(clips.empty()) << folder;
    for (const auto& clip : clips) {
      const std::vector<int16_t> samples = clip->ReadSamples();
      const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
      // Negating promotes to int, so a sample of -32768 counts as 32768 and fails the upper limit.
      // The peak has to lie above 32767 / 5 = 6553 and below 32767.
      EXPECT_THAT(std::max<int>(-*lowest, *highest),
                  testing::AllOf(testing::Gt(FULL_SCALE / 5), testing::Lt(FULL_SCALE)))
          << clip->name;
      // A loop's last frame leads into its first; any other sound begins and ends on zero.
      EXPECT_NEAR(samples.front(), samples[samples.size() - clip->channels],
                  LargestStepNearEnd(samples, clip->channels))
          << clip->name;
    }
  }
}

TEST_F(SoundsTest, TheSoundsThatTheGameAsksForAreThere) {
  std::vector<std::string> tunes{"TOP", "MATCHING"};
  for (const auto& stage : GameDatas::GameStageDatas) tunes.emplace_back(stage.bgmName);
  for (const std::string& name : tunes) {
    const auto tune = AudioClip::Load("Audio/BGM/" + name);
    ASSERT_TRUE(tune) << name;
    EXPECT_GE(tune->Length(), 30) << name;
  }
  for (const std::string name :
       {"POP_UP", "CHANGE_PANEL", "TOP_PLAY_BUTTON", "GET_COIN", "GACHA_GET_MOXTAR", "MATCHING_USER_POP",
        "GAME_START_COUNT", "GAME_START_GONG", "GAME_END_GONG", "STOLEN_TREASURE", "HOME_RUN", "MONSTER_Ugh_0",
        "MONSTER_Ugh_1", "MONSTER_Ugh_2", "MONSTER_Ugh_3"}) {
    // This also covers GET_COIN, which is dereferenced after the loop.
    ASSERT_TRUE(AudioClip::Load("Audio/SE/" + name)) << name;
  }
  // A count-up plays one every 0.06 s, and must leave effect players free.
  EXPECT_LT(AudioClip::Load("Audio/SE/GET_COIN")->Length(), 0.25f);
}

synth::Score Read(const std::string& text) {
  std::istringstream stream(text);
  synth::Instruments instruments;
  return synth::ReadScore(stream, "tune.score", instruments);
}

TEST(ScoreTest, BarsFollowTheHarmonyAndSectionsInherit) {
  // At tempo 60 a beat lasts one second and a bar four. The bass line is repeated over both
  // chords: C gives 48 and 52 at 0 and 2 s, Am gives 45 and 48 at 4 and 6 s. Section b keeps the
  // two bars of a but has its own bass, whose F#3 (54) falls halfway through its first bar, at 8 +
  // 2 = 10 s.
  const synth::Score score = Read(R"(tempo 60
    track bass sine from=E2
    section a
      harmony C Am
      bass 1 - 3 .   # repeats
    section b like a
      bass . F#3 | .
    play a b)");
  std::vector<std::pair<double, double>> startsAndPitches;
  for (const synth::Note& note : score.notes) startsAndPitches.emplace_back(note.start, note.pitch);
  EXPECT_EQ(startsAndPitches, (decltype(startsAndPitches){{0, 48}, {2, 52}, {4, 45}, {6, 48}, {10, 54}}));
  EXPECT_NEAR(score.notes[0].length, 2, 0.05);
  // Two sections of two bars of 4 s each; the silent last bar counts too.
  EXPECT_EQ(score.loopLength, 16);
}

TEST(ScoreTest, AMistakeNamesItsFileAndLine) {
  for (const std::string line : {"lead C4 D4 E4 F4 G4", "lead H4", "lead C4 |", "harmony Cx", "play b", "at 0 1 kazoo",
                                 "at 0 1 sine gain=loud", "at 0", "drums x"}) {
    EXPECT_THAT([&] { Read("track lead sine\nsection a\n" + line); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tune.score:3: ")))
        << line;
  }
}

}  // namespace
}  // namespace qb
