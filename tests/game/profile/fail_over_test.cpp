/*
 * Damages stored records in various ways and checks how the profile carries on. A value normally
 * lives in an encrypted record under "CRY_" plus its key; when that cannot be read, the key joins
 * FAIL_CRY_SAVE_KEY_LIST and its value is kept as plain text under the bare key from then on.
 * Restart drops whatever was not saved, so a check after it also proves that the move reached the
 * disk.
 */
#include "game/core/ranking_loader.h"
#include "profile_test.h"
#include "support/full_disk.h"
#include "support/game_driver.h"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using FailOverTest = ProfileTest;

struct ReportCollector : ObjectStore {
  void Save(const StoredRecord& record, Saved done) override {
    reports.push_back(record.className + " " + record.Text("name"));
    // Answers at once with an id, so the sender sees its report as saved.
    done("id");
  }
  std::vector<std::string> reports;
};

TEST_F(FailOverTest, PlainValueSeedsAMissingRecord) {
  Prefs().SetInt("COIN2", 70);
  EXPECT_EQ(profile->IncrementCoin(5), 75);
  // The plain value is only a seed: 75 goes into the encrypted record and 70 stays. Deleting the
  // record therefore brings 70 back.
  EXPECT_EQ(Prefs().GetInt("COIN2"), 70);
  profile->DeleteKey_MoxtarData("COIN2");
  EXPECT_EQ(profile->GetHoldCoin(), 70);
}

TEST_F(FailOverTest, DamagedListMovesToPlainStorageForGoodAndIsReportedOnce) {
  // The platform takes ownership in the next line. The raw pointer is kept only to read the
  // reports.
  auto* store = new ReportCollector;
  Platform::Get().objectStore.reset(store);
  Node::Create("Sender").Add<RankingLoader>();
  profile->AddAvatarId(4);
  Damage("AVATAR");
  const std::string damaged = Prefs().GetString("CRY_AVATAR");

  // Avatar 4 was in the damaged record and is lost, so 9 is added to the default list [0].
  EXPECT_THAT(profile->AddAvatarId(9), ElementsAre(0, 9));
  Restart();
  EXPECT_THAT(profile->GetHoltAvatarId(), ElementsAre(0, 9));
  // The key is already listed, so this must add no second entry, log line or report.
  profile->AddFailCrySaveList("AVATAR");

  EXPECT_EQ(Prefs().GetString("AVATAR"), "[0,9]");
  EXPECT_EQ(Prefs().GetString("CRY_AVATAR"), damaged);
  EXPECT_EQ(Prefs().GetString("FAIL_CRY_SAVE_KEY_LIST"), R"(["0","AVATAR"])");
  EXPECT_THAT(store->reports, ElementsAre("RankingDataJump AVATAR"));
  EXPECT_THAT(log.Lines(), ElementsAre("AddFailCrySave AVATAR"));
}

TEST_F(FailOverTest, CoversWrongKindsOfJsonThePlayerIdNumbersAndGearUnlocks) {
  // Both records decrypt well but hold the wrong kind of JSON: an object where a list is expected,
  // and a list where a map is.
  CryptoPrefs::SetString("ITEM", R"({"1":2})");
  CryptoPrefs::SetString("EQUIP_GEAR", "[1]");
  Prefs().SetString("EQUIP_GEAR", "unreadable too");
  EXPECT_TRUE(profile->GetHoldItemIds().empty());
  EXPECT_EQ(profile->GetEquipGear(1), 0);

  const std::string id = profile->GetPlayerGuid();
  profile->IncrementCoin(1);
  profile->SetGearUnlock(100);
  for (const char* key : {"PLAYER_GUID", "COIN2", "GEAR_UNLOCKED"}) Damage(key);
  EXPECT_NE(profile->GetPlayerGuid(), id);
  EXPECT_EQ(profile->GetPlayerGuid(), Prefs().GetString("PLAYER_GUID"));
  // The earlier coin was in the damaged record, so counting starts again from 0 and gives 1, not
  // 2.
  EXPECT_EQ(profile->IncrementCoin(1), 1);
  EXPECT_TRUE(profile->SetGearUnlock(101));
  EXPECT_EQ(Prefs().GetString("GEAR_UNLOCKED"), "[101]");
  EXPECT_THAT(profile->GetFailCrySaveList(),
              ElementsAre("0", "ITEM", "EQUIP_GEAR", "PLAYER_GUID", "COIN2", "GEAR_UNLOCKED"));
}

TEST_F(FailOverTest, UnreadableFlagDoesNotHideTheList) {
  profile->AddFailCrySaveList("STONE");
  profile->IncrementStone(8);
  Damage("IS_FIRST_PLAY");
  Restart();
  EXPECT_TRUE(failures.Take().empty());
  EXPECT_EQ(profile->GetHoldStone(), 8);
}

TEST_F(FailOverTest, DamagedLanguageGivesWayToTheDevices) {
  profile->SetLanguageSetting(SystemLanguage::Japanese);
  Damage("LANGUAGE_SETTING");
  // Differs from the saved Japanese, so the result can only come from the device.
  Platform::Get().device.language = SystemLanguage::Korean;
  Restart();
  EXPECT_EQ(profile->GetLanguageSetting(), SystemLanguage::Korean);
  EXPECT_TRUE(failures.Take().empty());
}

TEST_F(FailOverTest, KeyAlreadyOnTheStoredListTakesThatListIntoUse) {
  profile->AddHoldTitle(7);
  Damage("TITLE");
  // Written behind the running profile, without a restart. The failed read must find the key here
  // and use the plain [5] instead of starting an empty list.
  Prefs().SetString("FAIL_CRY_SAVE_KEY_LIST", R"(["TITLE"])");
  Prefs().SetString("TITLE", "[5]");
  EXPECT_THAT(profile->GetHoldTitle(), ElementsAre(5));
}

TEST_F(FailOverTest, UnreadableListStopsNeitherStartUpNorTheNextFailOver) {
  profile->SetDebugMode(true);
  profile->AddFuinProgress(1);
  Prefs().SetString("FAIL_CRY_SAVE_KEY_LIST", "[broken");
  Damage("FUIN");
  Restart();
  EXPECT_TRUE(profile->isDebugMode);
  EXPECT_THAT(profile->AddFuinProgress(2), ElementsAre(2));
  EXPECT_THAT(profile->GetFailCrySaveList(), Contains("FUIN"));
}

TEST_F(FailOverTest, FullDiskDoesNotRetireASoundRecord) {
  profile->SetEquipGear(1, 200);
  // The FullDisk temporary lives until the end of the expression, so the disk is full for this one
  // write. The new value stays in memory, and the later Save stores it.
  EXPECT_THROW((FullDisk(), profile->SetEquipGear(2, 300)), PreferencesError);
  Prefs().Save();
  Restart();
  EXPECT_EQ(profile->GetEquipGearAll(), (IdMap{{1, 200}, {2, 300}}));
}

TEST(FailOver, BuildWithAnotherKeyRefusesToStartAndHarmsNothing) {
  std::string key = Settings().profileKey;
  // The callback holds the key by reference and runs at each start, so changing the variable
  // changes the key of the next Restart. Flipping the same bit twice restores it.
  GameDriver game({.prepare = [&] { Settings::Current().profileKey = key; }});
  PlayerDataManager::Instance()->AddAvatarId(4);
  const PreferenceValues before = Prefs().All();

  key.front() ^= 1;
  EXPECT_THROW(game.Restart(), PreferencesError);
  key.front() ^= 1;
  game.Restart();
  EXPECT_TRUE(Prefs().All() == before);
  EXPECT_THAT(PlayerDataManager::Instance()->GetHoltAvatarId(), ElementsAre(0, 4));
}

}  // namespace
}  // namespace qb
