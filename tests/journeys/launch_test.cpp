#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/flags.h"
#include "app/frame_pacer.h"
#include "engine/platform/platform.h"
#include "support/game_driver.h"
#include "support/temp_folder.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

struct Flags : testing::Test {
  std::variant<Launch, ExitCode> Read(std::vector<const char*> arguments) {
    out.str("");
    errors.str("");
    arguments.insert(arguments.begin(), "quellbrook");
    return ReadFlags(arguments, {.version = "2.3.4", .roomHost = "built.in", .storePage = "store"}, out, errors);
  }

  std::ostringstream out, errors;
};

TEST_F(Flags, LieOverTheBuildsSettings) {
  const auto launch = std::get<Launch>(Read({"--data-dir", "here", "--window", "800x450", "--seed", "42", "--room-host",
                                             "", "--room-port=9000", "--api-host", "[::1]:8000"}));
  EXPECT_EQ(launch.dataFolder, "here");
  EXPECT_EQ(launch.window.width, 800);
  EXPECT_EQ(launch.window.height, 450);
  EXPECT_EQ(launch.seed, 42u);
  EXPECT_EQ(launch.settings.roomHost, "");
  EXPECT_EQ(launch.settings.roomPort, 9000);
  EXPECT_EQ(launch.settings.apiHost, "[::1]:8000");
  EXPECT_EQ(launch.settings.storePage, "store");
}

TEST_F(Flags, HelpAndVersionEndTheProgramWell) {
  EXPECT_EQ(std::get<ExitCode>(Read({"--version"})).value, 0);
  EXPECT_EQ(out.str(), "Quellbrook 2.3.4\n");
  EXPECT_EQ(std::get<ExitCode>(Read({"--help"})).value, 0);
  EXPECT_THAT(out.str(), HasSubstr("--data-dir"));
}

TEST_F(Flags, ABadOneGivesOneLineThatNamesIt) {
  const std::vector<const char*> cases[] = {
      {"--fly"},
      {"--data-dir", ""},
      {"--seed"},
      {"--seed", "-1"},
      {"--window", "800"},
      {"--window", "0x0"},
      {"--window", "800x450x2"},
      {"--room-port", "65536"},
      {"--room-host", "host:80"},
      {"--api-host", "host:port"},
      {"--api-host", "http://host"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments.back());
    EXPECT_EQ(std::get<ExitCode>(Read(arguments)).value, 2);
    EXPECT_THAT(errors.str(), HasSubstr(arguments.front()));
    EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1);
  }
}

TEST(Launching, ADamagedProfileIsMentionedToThePlayer) {
  const TempFolder folder;
  std::ofstream(folder.path / "preferences.db") << std::string(4096, 'x');
  GameDriver game({.prepare = [&] { Prefs().Open(folder.path); }});
  game.RunFrames(2);
  EXPECT_TRUE(game.ShowsText("could not be read"));
}

TEST(FramePacing, KeepsAnEvenBeatAndDoesNotRaceAfterAStall) {
  const FramePacer::Moment zero;
  FramePacer pacer(zero);
  FramePacer::Frame frame{zero};
  for (int i = 0; i < 30; ++i) {
    frame = pacer.Next(frame.start + (i % 2 ? 5ms : 35ms), 30);
    EXPECT_EQ(frame.seconds, 1.0f / 30);
  }
  EXPECT_LT(abs(frame.start - zero - 1s), 1ms);

  const FramePacer::Moment afterStall = frame.start + 2s;
  frame = pacer.Next(afterStall, 30);
  EXPECT_EQ(frame.start, afterStall);
  EXPECT_FLOAT_EQ(frame.seconds, 2);
  EXPECT_TRUE(pacer.HasTimeToSpare()) << "one long frame is no reason to look worse";

  for (int i = 0; i < 60; ++i) frame = pacer.Next(frame.start + 25ms, 60);
  EXPECT_FALSE(pacer.HasTimeToSpare());
}

}  // namespace
}  // namespace qb
