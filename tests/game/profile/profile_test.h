#pragma once

#include "engine/platform/platform.h"
#include "game/profile/crypto_prefs.h"
#include "game/profile/player_data_manager.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace qb {

// A fresh profile in a real store on disk, in July 2024.
class ProfileTest : public WorldTest {
 protected:
  ProfileTest() {
    WallClock::Fix(FromCivil({2024, 7, 15}));
    Restart();
  }
  ~ProfileTest() override { WallClock::Release(); }

  // As after a kill: whatever was not saved is gone.
  void Restart() {
    if (profile) profile->GetNode().Destroy();
    RunFrames();
    Prefs().Open(folder.path);
    profile = Node::Create("Profile").Add<PlayerDataManager>();
    RunFrames();
  }

  // Changes one character of the key's record, and saves.
  static void Damage(const std::string& key) {
    std::string record = Prefs().GetString("CRY_" + key);
    record.at(60) ^= 1;
    Prefs().SetString("CRY_" + key, record);
    Prefs().Save();
  }

  static std::string Stored(const std::string& key) { return CryptoPrefs::GetString(key, "absent"); }

  LogWatch log;
  TempFolder folder;
  Ref<PlayerDataManager> profile;
};

}  // namespace qb
