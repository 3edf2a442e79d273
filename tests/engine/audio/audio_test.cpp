/*
 * Checks when sounds start, how long they last and how loud they are, with and without a device. A
 * source on a node plays through the world's mixer, which passes starts, adjustments and stops to
 * whatever device it holds. RecordingDevice makes no sound but keeps those calls for the tests to
 * read. The last tests cover loading clips from folders and from damaged files.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/world/resources.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RecordingDevice : public SoundDevice {
 public:
  void Preload(const std::shared_ptr<AudioClip>&) override { ++preloaded; }
  int Start(const std::shared_ptr<AudioClip>&, float from, const VoiceSettings& settings) override {
    starts.push_back(from);
    latest = settings;
    // Voices are numbered from 1 in order of starting, which is why a test can expect voice 1 to
    // be stopped.
    return static_cast<int>(starts.size());
  }
  void Adjust(int, const VoiceSettings& settings) override { latest = settings; }
  void Stop(int voice) override { stopped.push_back(voice); }
  void SetMuted(bool) override {}

  int preloaded = 0;
  std::vector<float> starts;
  std::vector<int> stopped;
  VoiceSettings latest;
};

class AudioTest : public WorldTest {
 protected:
  AudioTest() { source.clip = std::make_shared<AudioClip>(AudioClip{.sampleRate = 100, .frameCount = 100}); }

  RecordingDevice& Record() {
    auto device = std::make_unique<RecordingDevice>();
    // Taken before the move, since the mixer owns the device afterwards. The reference is good
    // only while the mixer keeps that device.
    RecordingDevice& recorder = *device;
    World::Get<Mixer>().SetDevice(std::move(device));
    return recorder;
  }

  AudioSource& source = Node::Create("Speaker").Add<AudioSource>();  // its clip lasts one second
};

TEST_F(AudioTest, WithoutADeviceASourceFollowsTheClock) {
  struct Case {
    float from, delay, pitch, lasts;
  };
  // A sound lasts delay + (1 - from) / pitch seconds. Pitch does not shorten the delay: 0.5 + 1 /
  // 2 = 1 in the last case.
  for (const auto& [from, delay, pitch, lasts] :
       {Case{0, 0, 1, 1}, {0.4f, 0, 1, 0.6f}, {0, 0.5f, 1, 1.5f}, {0, 0.5f, 2, 1}}) {
    source.pitch = pitch;
    source.Play(from, delay);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(lasts - 0.05f);
    EXPECT_TRUE(source.IsPlaying()) << lasts;
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying()) << lasts;
  }
}

TEST_F(AudioTest, ALoopPlaysUntilItsNodeIsHidden) {
  RecordingDevice& device = Record();
  source.loop = true;
  source.Play();
  RunSeconds(2.5f);
  EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.01f);

  source.GetNode().SetActive(false);
  // Playing on a hidden node must not reach the device, so the count of starts stays at one.
  source.Play();
  RunFrames();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device.starts.size(), 1u);
  EXPECT_THAT(device.stopped, testing::ElementsAre(1));
}

TEST_F(AudioTest, ADelayedSoundReachesTheDeviceLateAndIsLeftToFinish) {
  RecordingDevice& device = Record();
  // Due at 0.5 seconds, it has 0.75 seconds of clip left and ends at about 1.25. No Stop is sent
  // for a voice that runs out by itself.
  source.Play(0.25f, 0.5f);
  RunSeconds(0.45f);
  EXPECT_TRUE(device.starts.empty());
  RunSeconds(2);
  EXPECT_THAT(device.starts, testing::ElementsAre(testing::FloatNear(0.25f, 0.02f)));
  EXPECT_TRUE(device.stopped.empty());
}

TEST_F(AudioTest, APlacedSoundIsHeardFromTheListenerEnabledLast) {
  RecordingDevice& device = Record();
  Node::Create("Origin").Add<AudioListener>();
  auto& camera = Node::Create("Camera").Add<AudioListener>();
  // From here the source is 10 away, well within its range of 100. Once the camera is disabled,
  // the listener at the origin takes over, 200 away, and hears nothing.
  camera.GetNode().SetPosition({0, 0, 190});
  camera.GetNode().LookAt({1, 0, 190});
  source.GetNode().SetPosition({0, 0, 200});
  source.range = 100;
  source.Play();
  RunFrames();
  EXPECT_FLOAT_EQ(device.latest.gain, 1);
  EXPECT_LT(device.latest.direction.x, -0.1f);  // on the left of one who faces +x

  camera.SetEnabled(false);
  RunFrames();
  EXPECT_FLOAT_EQ(device.latest.gain, 0);
}

TEST_F(AudioTest, AFolderReachesTheDeviceOneClipInEachFrame) {
  RecordingDevice& device = Record();
  // Loading only queues the clips. There must be more than two, or two frames could not show that
  // each takes just one.
  ASSERT_GT(AudioClip::LoadFolder("Audio/BGM").size(), 2u);
  EXPECT_EQ(device.preloaded, 0);
  RunFrames(2);
  EXPECT_EQ(device.preloaded, 2);
}

TEST_F(AudioTest, AMissingClipIsEmptyAndABrokenOneNamesItsFile) {
  EXPECT_EQ(AudioClip::Load("Audio/SE/NOTHING"), nullptr);

  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("clips-{}", getpid());
  std::filesystem::create_directories(folder / "audio");
  Assets::AddFolder(folder);
  const std::string whole = Assets::Read("audio/Audio/SE/POP_UP.wav").value();
  // The 30 bytes end within the usual 44-byte WAV header, while 500 have room for it but not for
  // all the samples.
  for (const std::string& content : {std::string("not a sound at all"), whole.substr(0, 30), whole.substr(0, 500)}) {
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before it is loaded.
    std::ofstream(folder / "audio/broken.wav", std::ios::binary) << content;
    EXPECT_THAT([] { AudioClip::Load("broken"); }, ThrowsMessage<std::runtime_error>(HasSubstr("broken.wav")));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qb
