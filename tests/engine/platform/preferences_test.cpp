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
    EXPECT_EQ(reader.SetAsideFile(), "");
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
    EXPECT_EQ(store.GetInt("digits", 5), 5);
  }
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"int", -7}, {"float", 1.0f}, {"digits", "12"}, {odd, odd}}));
}

constexpr int KEYS_PER_SAVE = 8;

std::string Filling(int round) { return std::string(3000, static_cast<char>('a' + round % 26)); }

// Each save spans several pages of the file, and all its keys tell the same round.
[[noreturn]] void SaveForEver(const fs::path& folder, std::atomic<int>& lastSaved) {
  Preferences store;
  store.Open(folder);
  for (int round = store.GetInt("round") + 1;; ++round) {
    store.SetInt("round", round);
    for (int key = 0; key < KEYS_PER_SAVE; ++key) store.SetString(std::to_string(key), Filling(round));
    store.Save();
    lastSaved = round;
    if (round % 16 == 0) store.Flush();
  }
}

TEST_F(PreferencesTest, SurvivesTwoHundredKillsDuringSaves) {
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& lastSaved = *new (shared) std::atomic<int>(0);
  RandomStream random(1);
  for (int kills = 0; kills < 200; ++kills) {
    const int before = lastSaved;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveForEver(folder.path, lastSaved);
    const bool isSaving = Eventually([&] { return lastSaved > before; });
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2000)));
    kill(child, SIGKILL);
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
      EXPECT_THROW((FullDisk(), store.Save()), PreferencesError);
      if (triesAgain) store.Save();
    }
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", triesAgain ? 2 : 1}}));
  }
}

TEST_F(PreferencesTest, SetsEachDamagedFileAsideUntouched) {
  constexpr int SECOND_PAGE = 4096;
  std::map<fs::path, std::string> damaged;
  for (const int offset : {0, SECOND_PAGE}) {
    {
      Preferences store;
      store.Open(folder.path);
      store.SetInt("coins", 1);
      store.Save();
    }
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

TEST_F(PreferencesTest, RefusesAFolderInUseAndAFileOutOfReach) {
  Preferences second;
  {
    Preferences first;
    first.Open(folder.path);
    EXPECT_THAT([&] { second.Open(folder.path); }, ThrowsMessage<PreferencesError>(HasSubstr("another copy")));
  }
  fs::remove(file);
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
    Prefs().SetInt("quit", 2);
  }
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"paused", 1}, {"quit", 2}}));
}

}  // namespace
}  // namespace qb
