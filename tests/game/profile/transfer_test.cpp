/*
 * Moves a whole profile out and back in: export to JSON, wipe, and import. The wipe, and also an
 * import that is then refused, first puts the current export into RESERVE_SAVE_DATA, from which
 * the profile can be restored. An import is checked as a whole before anything is taken over, so
 * the tests compare the complete store before and after. Keys outside the export's list belong to
 * the device and are left alone by an import.
 */
#include "engine/base/json.h"
#include "game/core/text/localize.h"
#include "profile_test.h"
#include "support/full_disk.h"
#include "support/game_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;

// Other devices and the migration server rely on these names.
constexpr const char* MEMBERS =
    "COIN2 STONE AVATAR ITEM USERNAME SCROLLSENSITIVE BGM_VOLUME BGM_SE MOXTARWIN MOXTARWINGETTER HUMANWIN MOXTAR_WIN "
    "MOXTAR_WIN_GETTER_2 HUMAN_WIN HOMERUN HUMAN_TECHNICAL_WIN BATTLE_COUNT_HUMAN BATTLE_COUNT_MOXTAR CHALLENGE RANK "
    "RANK_SECTION RANK_POINT FrameRate GachaCounter MoxtarLevel IS_FIRST_PLAY FAVORITE_MOXTAR TITLE EQUIP_TITLE_0 "
    "EQUIP_TITLE_1 EQUIP_TITLE_2 ITEM_USE_COUNT LOSE_MOXTAR_COUNT LOSE_HUMAN_COUNT MOXTAR_USE_FINISH_COUNT "
    "MOXTAR_USE_COUNT BATTEL_RESULT_MOXTAR_100 PLAYER_GUID SEND_RANKING_FLAG FREE_SURVIVOR_PASS CONSECUTIVE_WIN "
    "G_POINT VIOLATION_COUNT CANDIDACY_SURVIVOR SURVIVOR_EQUIP_SKIN HOLD_SURVIVOR_SKIN EQUIP_SURVIVOR CUSTOM_TITLE "
    "SURVIVOR_AVATAR SURVIVOR_USE_COUNT SURVIVOR_USE_FINISH_COUNT SURVIVOR_USE_PERFECT_FINISH_COUNT GEAR_UNLOCKED "
    "EQUIP_GEAR CHANGE_NAME_COUNT REFUND_MOXTAR_LEVEL FUIN DISABLE_CAMERA_EFFECT MOXTAR_WIN_GETTER_220240700 "
    "HOMERUN20240700 HUMAN_TECHNICAL_WIN20240700 G_POINT20240700 MOXTAR_WIN20240700 HUMAN_WIN20240700 "
    "BATTLE_COUNT_HUMAN20240700 BATTLE_COUNT_MOXTAR20240700 ";

class TransferTest : public ProfileTest {
 protected:
  // The quote in the name and the backslash in the title must survive the escaping on the way out
  // and back in.
  void Play() {
    profile->GetPlayerGuid();
    profile->AddUserName("モク\"タ");
    profile->AddBGMVolume(0.07f);
    profile->IncrementCoin(1234);
    profile->AddAvatarId(8);
    profile->AddHoldSurvivorSkin(9);
    profile->SetEquipGear(8, 900);
    profile->AddHoldCustomTitle("A\\B");
    profile->IncrementHomeRun(profile->GetRankingSeason());
    profile->SetRefundMoxtarLevel();
  }

  Json Export() { return ParseJsonOrThrow(profile->GetAllSaveData()); }
  std::string Reserve() { return profile->GetString_VelquonData("RESERVE_SAVE_DATA", ""); }
};

TEST_F(TransferTest, ExportHasItsMembersInOrderAndWritesNothing) {
  // Set as a plain value only. The export has to read it without creating an encrypted record,
  // although an ordinary first read through CryptoPrefs does store its default.
  Prefs().SetInt("STONE", 3);
  const PreferenceValues before = Prefs().All();
  const Json members = Export();
  EXPECT_EQ(Prefs().All(), before);

  std::string names;
  // A value that is not a string adds "?" and so fails the comparison: numbers, flags and lists
  // are exported as text too. The space after each name matches the one that ends MEMBERS.
  for (const auto& [name, value] : members.items()) names += value.is_string() ? name + " " : "?";
  EXPECT_EQ(names, MEMBERS);
  const std::pair<const char*, const char*> defaults[] = {
      {"COIN2", "0"}, {"STONE", "3"},      {"AVATAR", "[0]"}, {"USERNAME", ""},       {"PLAYER_GUID", ""},
      {"RANK", "1"},  {"FrameRate", "30"}, {"BGM_SE", "0.5"}, {"EQUIP_TITLE_0", "2"}, {"IS_FIRST_PLAY", "false"}};
  for (const auto& [name, value] : defaults) EXPECT_EQ(members[name], value) << name;
}

TEST_F(TransferTest, ExportWipeAndImportGiveTheSameProfileBack) {
  Play();
  const std::string exported = profile->GetAllSaveData();
  const std::string id = profile->GetPlayerGuid();
  ASSERT_TRUE(profile->FormatPlayerData());
  Restart();
  EXPECT_EQ(profile->GetHoldCoin(), 0);
  // The wiped profile has no id, so asking for one creates a new one. The import below replaces it
  // with the old one.
  EXPECT_NE(profile->GetPlayerGuid(), id);
  EXPECT_FALSE(profile->isRefundMoxtarLevel);
  EXPECT_EQ(Reserve(), exported);

  ASSERT_TRUE(profile->SetAllSaveData(Reserve(), false));
  // Checked before the restart, because the import must also refresh the running profile and not
  // just the store.
  EXPECT_TRUE(profile->isRefundMoxtarLevel);
  Restart();
  EXPECT_EQ(profile->GetAllSaveData(), exported);
  EXPECT_EQ(profile->GetHoldCustomTitle(-1), "<color=#ff00ff>A\\B</color>");
  EXPECT_TRUE(profile->GetHoldItemIds().empty());
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(TransferTest, WipeLeavesOnlyTheNameTheSettingsAndAFewCounters) {
  const Json members = Export();
  // Gives each member a plain value as well, so the wipe has to remove both forms. The check below
  // finds a member that is left in either.
  for (const auto& [name, value] : members.items()) Prefs().SetString(name, value);
  profile->SetShowCandidacySurvivorPopUp();
  ASSERT_TRUE(profile->FormatPlayerData());

  std::vector<std::string> left;
  for (const auto& [name, value] : members.items()) {
    if (Prefs().HasKey(name) || CryptoPrefs::HasKey(name)) left.push_back(name);
  }
  EXPECT_EQ(left, (std::vector<std::string>{"USERNAME", "SCROLLSENSITIVE", "BGM_VOLUME", "BGM_SE", "FrameRate",
                                            "GachaCounter", "IS_FIRST_PLAY", "VIOLATION_COUNT", "DISABLE_CAMERA_EFFECT",
                                            "HUMAN_TECHNICAL_WIN20240700", "G_POINT20240700",
                                            "BATTLE_COUNT_HUMAN20240700", "BATTLE_COUNT_MOXTAR20240700"}));
  EXPECT_FALSE(profile->IsShowCandidacySurvivorPopUp());
}

TEST_F(TransferTest, ImportTakesOnlyWhatItKnows) {
  Play();
  ASSERT_TRUE(profile->SetAllSaveData(
      R"({"USERNAME":"","COIN2":0,"AVATAR":"[\\3]","DEBUG_MODE":"true","HOMERUN20240600":"9"})", false));
  EXPECT_EQ(profile->GetUserName(), "モク\"タ");
  EXPECT_EQ(profile->GetHoldCoin(), 0);
  EXPECT_THAT(profile->GetHoltAvatarId(), ElementsAre(3));
  EXPECT_FALSE(profile->isDebugMode);
  EXPECT_EQ(profile->GetHomeRun("20240600"), 0);
  EXPECT_EQ(profile->GetHomeRun("20240700"), 1);
}

TEST_F(TransferTest, BadImportChangesNothingButTheReserve) {
  EXPECT_EQ(Reserve(), "");
  Play();
  // Most rows begin with a valid COIN2, so an import that stopped halfway would show up as a
  // changed coin count. The others are no object or contain no known member.
  for (const char* bad : {"", "false", "[1]", R"({"COIN2":"1","STONE":"many"})", R"({"COIN2":"1","BGM_SE":"nan"})",
                          R"({"COIN2":"1","G_POINT20240700":"99999999999"})", R"({"COIN2":"1","ITEM":null})",
                          R"({"COIN2":"1","IS_FIRST_PLAY":"maybe"})", "{}", R"({"error":"no such id"})",
                          R"({"COIN2":"1","AVATAR":"[0,"})", R"({"COIN2":"1","EQUIP_GEAR":"[900]"})"}) {
    // Changes the export in each round, so an old reserve cannot pass for a new one.
    profile->IncrementStone(1);
    const std::string exported = profile->GetAllSaveData();
    PreferenceValues expected = Prefs().All();
    expected["RESERVE_SAVE_DATA"] = exported;
    EXPECT_FALSE(profile->SetAllSaveData(bad, true)) << bad;
    EXPECT_TRUE(Prefs().All() == expected) << bad;
    EXPECT_EQ(Reserve(), exported) << bad;
  }
}

TEST_F(TransferTest, DamagedFlagOfThisDeviceDoesNotFailASavedImport) {
  // This flag is not part of the export. It cannot be read when the profile is refreshed, but by
  // then the import is stored and has to count as a success.
  Damage("DEBUG_MODE");
  EXPECT_TRUE(profile->SetAllSaveData(R"({"COIN2":"7"})", true));
  EXPECT_TRUE(failures.Take().empty());
  EXPECT_EQ(profile->GetHoldCoin(), 7);
}

TEST_F(TransferTest, WipeThatCannotKeepAReserveDeletesNothing) {
  Play();
  // The temporary fills the disk just for this expression, so the reserve cannot be saved and the
  // wipe has to stop before it deletes anything.
  const bool wiped = (FullDisk(), profile->FormatPlayerData());
  EXPECT_FALSE(wiped);
  EXPECT_EQ(profile->GetHoldCoin(), 1234);

  // The record decrypts, but its text is no list, so an import of the reserve would be refused.
  // The wipe notices this beforehand and writes nothing, not even the reserve.
  CryptoPrefs::SetString("CHALLENGE", "no list");
  const PreferenceValues before = Prefs().All();
  EXPECT_FALSE(profile->FormatPlayerData()) << "its reserve could not be imported";
  EXPECT_TRUE(Prefs().All() == before);
}

// A damaged record no longer stops the export: it goes out as reset, and the player is told of the reset.
TEST(Transfer, ExportsADamagedRecordAsResetAndSaysSo) {
  // Runs before the profile is loaded, so the game starts with the broken record in place.
  GameDriver game({.prepare = [] { Prefs().SetString("CRY_STONE", "damaged"); }});
  EXPECT_THAT(PlayerDataManager::Instance()->GetAllSaveData(), testing::HasSubstr(R"("STONE":"0")"));
  game.RunSeconds(1);
  EXPECT_TRUE(game.ShowsText(Localized("PROFILE_PART_RESET")));
}

}  // namespace
}  // namespace qb
