/*
 * Checks that saved preferences survive kills, full and read-only disks and damaged files. Most
 * tests change a store inside a block, let it close, and read the folder back through OnDisk,
 * which opens a second store. The block matters because a folder can be open in one store at a
 * time. Damage is made by writing directly to the database file or its "-wal" journal, and the
 * tests then check both the values that remain and the copies set aside.
 */
#include "engine/platform/preferences.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "support/full_disk.h"
#include "support/loopback_server.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
 protected:
  PreferenceValues OnDisk() const {
    Preferences reader;
    reader.Open(folder.path);
    // A read back that had to set something aside would mean damage, so it fails the calling test
    // even if the values look right.
    EXPECT_EQ(reader.SetAsideFile(), "");
    EXPECT_EQ(reader.SetAsideJournal(), "");
    return reader.All();
  }

  TempFolder folder;
  const fs::path file = folder.path / "preferences.db";
};

std::string Content(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(PreferencesTest, KeepsWhatWasSavedWithItsType) {
  // The explicit length keeps the bytes from the NUL on, which a plain C string would lose. In
  // UTF-8 the thirtieth byte is the first of a three-byte character, so the text holds a quote, a
  // NUL and an incomplete character, and has to come back byte for byte, as key and as value.
  const std::string odd("'; DROP TABLE preferences; \0 モクスタ", 30);
  {
    Preferences store;
    store.Open(folder.path);
    store.SetInt("int", -7);
    store.SetFloat("float", 1);
    store.SetString("digits", "12");
    store.SetString(odd, odd);
    store.SetString("gone", "");
    store.Save();
    store.DeleteKey("gone");
    store.Save();
    store.SetInt("unsaved", 1);
    // A string of digits is not converted: asking for an int gives the fallback.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
  }
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"int", -7}, {"float", 1.0f}, {"digits", "12"}, {odd, odd}}));
}

constexpr int KEYS_PER_SAVE = 8;

// Neighbouring rounds have different letters, so a mixture of two saves shows. Eight such values
// make 24,000 bytes, close to six pages of 4096.
std::string Filling(int round) { return std::string(3000, static_cast<char>('a' + round % 26)); }

// Each save spans several pages of the file, and all its keys tell the same round.
[[noreturn]] void SaveForEver(const fs::path& folder, std::atomic<int>& lastSaved) {
  Preferences store;
  store.Open(folder);
  // Goes on from the round on the disk, so the numbers keep rising from one killed process to the
  // next.
  for (int round = store.GetInt("round") + 1;; ++round) {
    store.SetInt("round", round);
    for (int key = 0; key < KEYS_PER_SAVE; ++key) store.SetString(std::to_string(key), Filling(round));
    store.Save();
    // Set after Save returns. A kill between the two lines leaves the disk one round ahead of this
    // count, which is why the test accepts lastSaved + 1.
    lastSaved = round;
    if (round % 16 == 0) store.Flush();
  }
}

TEST_F(PreferencesTest, SurvivesTwoHundredKillsDuringSaves) {
  // Shared memory, because after a fork the parent would not see the child's writes to an ordinary
  // variable.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& lastSaved = *new (shared) std::atomic<int>(0);
  RandomStream random(1);
  for (int kills = 0; kills < 200; ++kills) {
    const int before = lastSaved;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveForEver(folder.path, lastSaved);
    // Waits for one finished save so that the kill lands in the saving loop and not in the start
    // of the process. The random pause then spreads the kills over the stages of a save.
    const bool isSaving = Eventually([&] { return lastSaved > before; });
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2000)));
    kill(child, SIGKILL);
    // The child must be gone before the folder is opened again, and before an assertion can end
    // the test and leave it running.
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(isSaving);

    const PreferenceValues values = OnDisk();
    const int round = std::get<int>(values.at("round"));
    ASSERT_THAT(round, testing::AnyOf(lastSaved.load(), lastSaved + 1));
    for (int key = 0; key < KEYS_PER_SAVE; ++key) {
      ASSERT_EQ(std::get<std::string>(values.at(std::to_string(key))), Filling(round));
    }
  }
  munmap(shared, sizeof(int));
}

TEST_F(PreferencesTest, FullDiskIsAnErrorThatKeepsTheEarlierSaveAndTheChange) {
  for (const bool triesAgain : {false, true}) {
    {
      Preferences store;
      store.Open(folder.path);
      store.SetInt("coins", 1);
      store.Save();
      store.SetInt("coins", 2);
      std::vector<PreferencesError::Cause> heard;
      store.onSaveFailed.Add([&](const PreferencesError& failure) { heard.push_back(failure.cause); });
      // The FullDisk temporary lives until the end of the full expression, so it covers the Save
      // after the comma and is gone on the next line.
      EXPECT_THAT([&] { (FullDisk(), store.Save()); }, testing::Throws<PreferencesError>(testing::Field(
                                                           &PreferencesError::cause, PreferencesError::Cause::NoRoom)));
      EXPECT_THAT(heard, testing::ElementsAre(PreferencesError::Cause::NoRoom));
      // The failed save kept the change in memory, so saving again is enough to write 2; without
      // it the earlier 1 stays on the disk.
      if (triesAgain) store.Save();
    }
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", triesAgain ? 2 : 1}}));
  }
}

// What was saved together is undone together, on the disk and in memory, whether the disk or the change fails.
TEST_F(PreferencesTest, SavesTogetherAllOrNothing) {
  const auto buy = [](Preferences& store, bool isRefused) {
    store.SaveTogether(
        [&] {
          store.SetInt("coins", 0);
          store.DeleteKey("gone");
          // A group within a group is part of the outer one: when the outer change is refused
          // afterwards, "hunter" must vanish too, in spite of its own Sync::Now.
          store.SaveTogether([&] { store.SetString("hunter", "new"); }, Sync::Now);
          if (isRefused) throw std::runtime_error("refused");
        },
        Sync::Now);
  };
  {
    Preferences store;
    store.Open(folder.path);
    store.SetInt("coins", 10);
    store.SetInt("gone", 1);
    store.Save();
    // Changed before the group and not yet saved, so undoing the group must leave it alone; the
    // later Save writes it.
    store.SetInt("unsaved", 5);
    const PreferenceValues before = store.All();
    EXPECT_THROW((FullDisk(), buy(store, false)), PreferencesError);
    EXPECT_TRUE(store.All() == before);
    EXPECT_THROW(buy(store, true), std::runtime_error);
    EXPECT_TRUE(store.All() == before);
    store.Save();
  }
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 10}, {"gone", 1}, {"unsaved", 5}}));
  {
    Preferences store;
    store.Open(folder.path);
    buy(store, false);
  }
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 0}, {"hunter", "new"}, {"unsaved", 5}}));
}

TEST_F(PreferencesTest, TellsAFullDiskFromAReadOnlyOne) {
  const SmallDisk disk(size_t{256} * 1024);
  if (!disk.IsMounted()) GTEST_SKIP() << "this machine does not allow mounting; the injected failures cover it";
  {
    Preferences store;
    store.Open(disk.Path());
    store.SetString("name", "Ada");
    store.Save();
    disk.Fill();
    // 100,000 bytes cannot fit on the filled disk, while the short name saved before is already
    // there.
    store.SetString("name", std::string(100'000, 'x'));
    EXPECT_THAT([&] { store.Save(); }, testing::Throws<PreferencesError>(
                                           testing::Field(&PreferencesError::cause, PreferencesError::Cause::NoRoom)));
    // Gives the room back while the store is still open, so that it does not close on a full disk.
    disk.Free();
  }
  ASSERT_TRUE(disk.MakeReadOnly());
  Preferences store;
  EXPECT_THAT([&] { store.Open(disk.Path()); }, testing::Throws<PreferencesError>(testing::Field(
                                                    &PreferencesError::cause, PreferencesError::Cause::ReadOnly)));
  ASSERT_TRUE(disk.MakeWritable());
  // The same object is used again: an Open that failed must leave it fit for another try.
  store.Open(disk.Path());
  EXPECT_EQ(store.GetString("name"), "Ada");
}

TEST_F(PreferencesTest, SetsEachDamagedFileAsideUntouched) {
  constexpr int SECOND_PAGE = 4096;
  std::map<fs::path, std::string> damaged;
  // Offset 0 hits the file's header, 4096 the page after it. Both passes use one folder, so the
  // second copy needs a name of its own; two entries in the map prove it got one.
  for (const int offset : {0, SECOND_PAGE}) {
    {
      Preferences store;
      store.Open(folder.path);
      store.SetInt("coins", 1);
      store.Save();
    }
    // Opening for both reading and writing keeps the rest of the file, and the temporary stream
    // closes at the end of the statement, before the content is read.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << "scribbled over";
    const std::string content = Content(file);

    Preferences store;
    store.Open(folder.path);
    EXPECT_FALSE(store.HasKey("coins"));
    damaged[store.SetAsideFile()] = content;
  }
  EXPECT_EQ(damaged.size(), 2u);
  for (const auto& [path, content] : damaged) EXPECT_TRUE(Content(path) == content) << path;
}

// The store's own recovery stops at the first damaged frame of its journal and drops every save after it.
TEST_F(PreferencesTest, SetsAsideAJournalThatHeldSavesItCouldNotTake) {
  const TempFolder found;
  {
    Preferences store;
    store.Open(folder.path);
    store.SetInt("coins", 1);
    // Moves the first save into the database file, so the value 1 is there whatever happens to the
    // journal. The two later saves stay in the journal.
    store.Flush();
    store.SetInt("coins", 2);
    store.Save();
    store.SetInt("stones", 3);
    store.Save();
    // As a kill leaves them.
    for (const char* name : {"preferences.db", "preferences.db-wal"})
      fs::copy_file(folder.path / name, found.path / name);
  }
  const std::string sound = Content(found.path / "preferences.db-wal");
  // An SQLite journal starts with a header of 32 bytes, and a frame has 24 more before its page.
  // Byte 156 is therefore 100 bytes into the first page, and one flipped bit there breaks the
  // frame's checksum.
  constexpr size_t FIRST_PAGE = 32 + 24 + 100;
  const struct {
    const char* name;
    std::function<void(std::string&)> damage;
    PreferenceValues kept;
  } cases[] = {
      {"first frame", [](std::string& journal) { journal.at(FIRST_PAGE) ^= 1; }, {{"coins", 1}}},
      {"last frame", [](std::string& journal) { journal.at(journal.size() - 100) ^= 1; }, {{"coins", 2}}},
      {"garbage", [](std::string& journal) { journal = std::string(5000, 'g'); }, {{"coins", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder here;
    fs::copy_file(found.path / "preferences.db", here.path / "preferences.db");
    std::string journal = sound;
    c.damage(journal);
    std::ofstream(here.path / "preferences.db-wal", std::ios::binary) << journal;
    // Read before the store opens: the copy must show the database as it was found, not as
    // recovery leaves it.
    const std::string file = Content(here.path / "preferences.db");

    Preferences store;
    store.Open(here.path);
    EXPECT_EQ(store.All(), c.kept);
    ASSERT_NE(store.SetAsideJournal(), "");
    EXPECT_EQ(store.SetAsideJournal().parent_path(), here.path);
    EXPECT_TRUE(Content(store.SetAsideJournal()) == file);
    // Appends to the file name, as SQLite names a journal; joining with a slash would name a file
    // in a folder instead.
    EXPECT_TRUE(Content(fs::path(store.SetAsideJournal()) += "-wal") == journal);
  }
  // The counterpart with a sound journal: both saves are taken and nothing is set aside.
  const TempFolder here;
  for (const char* name : {"preferences.db", "preferences.db-wal"}) fs::copy_file(found.path / name, here.path / name);
  Preferences store;
  store.Open(here.path);
  EXPECT_EQ(store.All(), (PreferenceValues{{"coins", 2}, {"stones", 3}}));
  EXPECT_EQ(store.SetAsideJournal(), "");
}

// A kept copy is whole, or it is not there: a disk too full for it must leave no part of it looking like one.
TEST_F(PreferencesTest, KeepsAJournalWholeOrNotAtAll) {
  const SmallDisk disk(size_t{256} * 1024);
  if (!disk.IsMounted()) GTEST_SKIP() << "this machine does not allow mounting";
  const fs::path profile = disk.Path() / "profile";
  {
    Preferences store;
    store.Open(profile);
    store.SetInt("coins", 1);
    store.Save();
  }
  // As long as a journal of two frames, 32 + 2 * (24 + 4096) = 8272, but with no valid header.
  const std::string journal(8272, 'g');
  std::ofstream(profile / "preferences.db-wal", std::ios::binary | std::ios::trunc) << journal;
  const std::string before = Content(profile / "preferences.db");
  const auto names = [&] {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(profile)) found.insert(entry.path().filename());
    return found;
  };
  const std::set<std::string> untouched = names();
  // With 16 KiB free the copying can begin but not finish; with nothing free it fails at once.
  // Neither may leave a new name in the folder.
  for (const size_t room : {16 * 1024, 0}) {
    SCOPED_TRACE(room);
    disk.Fill(room);
    Preferences store;
    EXPECT_THAT([&] { store.Open(profile); },
                testing::Throws<PreferencesError>(testing::AllOf(
                    testing::Field(&PreferencesError::cause, PreferencesError::Cause::NoRoom),
                    testing::Property(&PreferencesError::what, HasSubstr("cannot keep the damaged journal")))));
    EXPECT_EQ(names(), untouched);
    disk.Free();
  }
  Preferences store;
  store.Open(profile);
  // Number 1, so the two failed attempts have used up no number.
  EXPECT_EQ(store.SetAsideJournal(), profile / "preferences-damaged-1.db");
  EXPECT_TRUE(Content(profile / "preferences-damaged-1.db") == before);
  EXPECT_TRUE(Content(profile / "preferences-damaged-1.db-wal") == journal);
  EXPECT_EQ(names().size(), untouched.size() + 2);
}

// What a kill leaves midway through keeping a copy: once both halves are whole on the disk they are renamed, the
// journal first. A copy that was killed between the renames is finished; one killed before them is made again, under
// its number.
TEST_F(PreferencesTest, FinishesOrRemakesACopyThatAKillLeftHalfMade) {
  struct Case {
    const char* name;
    std::vector<const char*> leftOver;
    const char* kept;  // the copy of this start
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"between the renames",
       {"preferences-damaged-1.db-wal", "preferences-damaged-1.db.part"},
       "preferences-damaged-2.db",
       {"preferences-damaged-1.db", "preferences-damaged-1.db-wal", "preferences-damaged-2.db",
        "preferences-damaged-2.db-wal"}},
      {"before the renames",
       {"preferences-damaged-1.db-wal.part", "preferences-damaged-1.db.part"},
       "preferences-damaged-1.db",
       {"preferences-damaged-1.db", "preferences-damaged-1.db-wal"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const TempFolder place;
    {
      Preferences store;
      store.Open(place.path);
      store.SetInt("coins", 1);
      store.Save();
    }
    const std::string journal(5000, 'g');
    std::ofstream(place.path / "preferences.db-wal", std::ios::binary | std::ios::trunc) << journal;
    const std::string before = Content(place.path / "preferences.db");
    for (const char* name : test.leftOver) {
      std::ofstream(place.path / name, std::ios::binary)
          << (std::string_view(name).find("-wal") != std::string_view::npos ? journal : before);
    }
    Preferences store;
    store.Open(place.path);
    EXPECT_EQ(store.SetAsideJournal(), place.path / test.kept);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(place.path)) {
      const std::string name = entry.path().filename();
      // Lets names ending in ".part" through as well, so one left behind would show up in the
      // comparison.
      if (!name.starts_with("preferences-damaged-")) continue;
      kept.push_back(name);
      EXPECT_TRUE(Content(entry.path()) == (name.ends_with("-wal") ? journal : before)) << name;
    }
    // A directory is listed in no particular order.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, test.names);
  }
}

TEST_F(PreferencesTest, RefusesAFolderInUseAndAFileOutOfReach) {
  Preferences second;
  {
    Preferences first;
    first.Open(folder.path);
    EXPECT_THAT([&] { second.Open(folder.path); }, ThrowsMessage<PreferencesError>(HasSubstr("another copy")));
  }
  fs::remove(file);
  // A folder under the database's name cannot be opened as a file, whatever rights the user has.
  fs::create_directory(file);
  EXPECT_THROW(second.Open(folder.path), PreferencesError);
}

TEST_F(PreferencesTest, AreFlushedOnPauseAndOnQuit) {
  {
    World world;
    Prefs().Open(folder.path);
    Prefs().SetInt("paused", 1);
    world.SetPaused(true);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    // Nothing saves this by hand: it reaches the disk when the world is destroyed at the end of
    // the block.
    Prefs().SetInt("quit", 2);
  }
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"paused", 1}, {"quit", 2}}));
}

}  // namespace
}  // namespace qb
