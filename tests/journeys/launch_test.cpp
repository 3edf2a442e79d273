/*
 * Checks how the program starts: what it makes of its command line, of damaged or foreign profiles
 * and of a data folder it cannot use, and how it paces its frames. Flags and pacing are tried by
 * direct calls, and profiles that merely earn the player a notice in a GameDriver. Refusals run
 * the built program as a ChildProcess, because its exit code and the one line it writes are the
 * result.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/flags.h"
#include "app/frame_pacer.h"
#include "child_process.h"
#include "engine/platform/platform.h"
#include "game/core/text/localize.h"
#include "game/profile/crypto.h"
#include "game/profile/crypto_prefs.h"
#include "game/profile/player_data_manager.h"
#include "support/game_driver.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Read puts the program's name in front, as a real command line has it, and empties both streams.
// A test can therefore call it repeatedly and find only the last call's output.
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
  // std::get throws if the flags were refused, which ends the test. Values are given both as a
  // separate word and after an equals sign. The empty room host is a value of its own and replaces
  // the built-in one, while the store page, for which no flag is given, stays.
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
  // The first word of each case is the flag that the message must name. The port 65536 is one
  // above the highest there is.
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
  // Plain letters lack the header by which SQLite knows its files.
  std::ofstream(folder.path / "preferences.db") << std::string(4096, 'x');
  GameDriver game({.prepare = [&] { Prefs().Open(folder.path); }});
  game.RunFrames(2);
  EXPECT_TRUE(game.ShowsText("could not be read"));
}

TEST(Launching, AJournalThatCouldNotBeTakenBackIsMentionedToThePlayer) {
  const TempFolder folder;
  {
    // The copies are made while the game still has the database open, because SQLite folds the
    // journal into the file and removes it on a clean close.
    GameDriver game({.prepare = [&] { Prefs().Open(folder.path); }});
    PlayerDataManager::Instance()->IncrementCoin(10);
    // As a kill leaves it: a journal with a save in it, beside the file.
    std::filesystem::copy_file(folder.path / "preferences.db", folder.path / "found.db");
    std::filesystem::copy_file(folder.path / "preferences.db-wal", folder.path / "found.db-wal");
  }
  // Replaces the file that the close has completed with the one from before it, which may lack the
  // save that was still in the journal.
  std::filesystem::rename(folder.path / "found.db", folder.path / "preferences.db");
  std::ofstream(folder.path / "preferences.db-wal", std::ios::binary | std::ios::trunc) << std::string(5000, 'x');
  GameDriver game({.prepare = [&] { Prefs().Open(folder.path); }});
  game.RunFrames(2);
  EXPECT_TRUE(game.ShowsText(Localized("JOURNAL_SET_ASIDE")));
  // The unreadable journal is kept under another name, not deleted.
  EXPECT_TRUE(std::filesystem::exists(folder.path / "preferences-damaged-1.db-wal"));
}

// Runs the program with no display, and gives what it wrote: one line, if it refuses.
std::vector<std::string> RefusalOf(const std::filesystem::path& folder, int expectedCode = 1) {
  // The desktop's libraries leak, as in the window's journey.
  ChildProcess program({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null",
                        "ASAN_OPTIONS=detect_leaks=0", "sh", "-c", R"(exec "$0" "$@" 2>&1)",
                        ChildProcess::Sibling("quellbrook"), "--data-dir", folder.string()});
  // The shell sends the program's errors into its standard output, the only stream that
  // ChildProcess reads. The loop ends when ReadLine throws at the end of the program, and a last
  // line without a line break would be lost. Wait then gives the exit code that ReadLine has
  // already collected.
  std::vector<std::string> lines;
  try {
    for (;;) lines.push_back(program.ReadLine());
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(program.Wait(), expectedCode);
  return lines;
}

// Had it opened its window first, it would have said that there is no display.
TEST(Launching, AProfileOfAnotherBuildIsRefusedBeforeTheWindowAndHarmsNothing) {
  // Once the whole profile is written with another key, and once just a single record of it.
  for (const bool isWhollyForeign : {true, false}) {
    SCOPED_TRACE(isWhollyForeign);
    const TempFolder folder;
    {
      GameDriver game({.prepare = [&] {
        Prefs().Open(folder.path);
        // Flipping one bit gives a different key of the same length.
        if (isWhollyForeign) Settings::Current().profileKey.front() ^= 1;
      }});
      PlayerDataManager::Instance()->AddAvatarId(4);
      if (!isWhollyForeign) {
        // One record, as a build with another key writes it.
        std::string otherKey = Settings::Current().profileKey;
        otherKey.front() ^= 1;
        // Only the cipher gets the other key, and only after the rest was written, so COIN2 alone
        // is foreign.
        Crypto::Init(ToBytes(otherKey));
        CryptoPrefs::SetInt("COIN2", 99);
        Prefs().Save();
      }
    }
    // Read after the game has closed, when its saves are in the file and no longer in a journal.
    const std::string before = [&] {
      std::ifstream stream(folder.path / "preferences.db", std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(stream), {});
    }();
    const std::vector<std::string> lines = RefusalOf(folder.path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("quellbrook: the profile in"));
    EXPECT_THAT(lines[0], HasSubstr("another profile key"));
    std::ifstream stream(folder.path / "preferences.db", std::ios::binary);
    // Compared inside EXPECT_TRUE, so that a difference does not print two binary files.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(stream), {}) == before);
  }
}

TEST(Launching, AReadOnlyOrFullDataFolderIsRefusedInOneLine) {
  const SmallDisk disk(64 * 1024);
  if (!disk.IsMounted()) GTEST_SKIP() << "this machine does not allow mounting";
  disk.Fill();
  std::vector<std::string> lines = RefusalOf(disk.Path() / "full");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("quellbrook: cannot use"));
  // With room on the disk again, the second refusal can only come from its being read-only.
  disk.Free();
  ASSERT_TRUE(disk.MakeReadOnly());
  lines = RefusalOf(disk.Path() / "full");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("Read-only file system"));
}

TEST(FramePacing, KeepsAnEvenBeatAndDoesNotRaceAfterAStall) {
  const FramePacer::Moment zero;
  FramePacer pacer(zero);
  FramePacer::Frame frame{zero};
  for (int i = 0; i < 30; ++i) {
    // The calls come in turn 35 ms and 5 ms after the last start, one just late for the beat of
    // 33.3 ms and one far too early. Neither may shift it: 30 frames have to take one second.
    frame = pacer.Next(frame.start + (i % 2 ? 5ms : 35ms), 30);
    EXPECT_EQ(frame.seconds, 1.0f / 30);
  }
  EXPECT_LT(abs(frame.start - zero - 1s), 1ms);

  const FramePacer::Moment afterStall = frame.start + 2s;
  frame = pacer.Next(afterStall, 30);
  // The beat begins anew at the moment of the call. The 60 frames missed in 2 seconds are not made
  // up for in a rush.
  EXPECT_EQ(frame.start, afterStall);
  EXPECT_FLOAT_EQ(frame.seconds, 2);
  EXPECT_TRUE(pacer.HasTimeToSpare()) << "one long frame is no reason to look worse";

  // At 60 frames a second there are 16.7 ms for each, so calls 25 ms apart are late every time,
  // which does count.
  for (int i = 0; i < 60; ++i) frame = pacer.Next(frame.start + 25ms, 60);
  EXPECT_FALSE(pacer.HasTimeToSpare());
}

}  // namespace
}  // namespace qb
