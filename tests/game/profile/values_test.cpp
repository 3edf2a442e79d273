/*
 * Checks the player profile from three sides: what its getters and setters return, what text they
 * leave in the store, and what they make of odd text put there beforehand. Where a test calls
 * `Restart`, the checks after it show what survives in the store and not just in memory. Each test
 * starts from the fixture's fresh profile, so many expected numbers build on the defaults in the
 * first test.
 */
#include <climits>

#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "profile_test.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using ValuesTest = ProfileTest;

TEST_F(ValuesTest, FreshProfile) {
  EXPECT_EQ(profile->GetScrollSensitive(), 0.35f);
  EXPECT_EQ(profile->GetSEVolume(), 0.5f);
  EXPECT_EQ(profile->GetFrameRate(), 30);
  EXPECT_THAT(profile->GetHoltAvatarId(), ElementsAre(0));
  // The skin ids run from 0 to 7 and then jump to 12, so the last one can't be derived from a
  // count.
  EXPECT_THAT(profile->GetHoldSurvivorSkin(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 12));
  // This list is stored with spaces and a trailing comma, unlike titles and challenges, which are
  // stored compactly as in "[5,3]". The exact text matters because saved profiles hold it.
  EXPECT_EQ(Stored("HOLD_SURVIVOR_SKIN"), "[0, 1, 2, 3, 4, 5, 6, 7, 12, ]");
  EXPECT_EQ(profile->GetMoxtarLevelAll(), (IdMap{{0, 3}}));
  // A moxtar without an entry in the map counts as level 1. The map itself holds just id 0, at
  // level 3.
  EXPECT_EQ(profile->GetMoxtarLevel(5), 1);
  EXPECT_THAT(profile->GetHoldTitle(), ElementsAre(0, 1, 2));
  for (const auto& [slot, id] : IdMap{{0, 2}, {1, 0}, {2, 1}, {3, 0}}) EXPECT_EQ(profile->GetEquipTitle(slot), id);
  EXPECT_THAT(profile->GetFailCrySaveList(), ElementsAre("0"));

  const std::string id = profile->GetPlayerGuid();
  // The id has to come from the store after this. If a new one were made at each start, the
  // comparison would fail.
  Restart();
  EXPECT_EQ(profile->GetPlayerGuid(), id);
  EXPECT_EQ(profile->GetPlayerGuidShort(), id.substr(0, 8));
}

TEST_F(ValuesTest, LaterCopyOfTheServiceRemovesItsNode) {
  const Ref<Node> copy = Node::Create("Copy");
  copy->Add<PlayerDataManager>();
  RunFrames();
  // The reference turns false once its node is gone, so this shows that the whole node was removed
  // and not just the second component.
  EXPECT_FALSE(copy);
  EXPECT_EQ(PlayerDataManager::Instance(), profile);
}

TEST_F(ValuesTest, SettingsReadOddValuesAsTheirDefaults) {
  // For each of these settings 2 is an odd value. The frame rate reads it as 30, and the name
  // filter reads it as on, which is why the first change below gives false.
  for (const char* key : {"FrameRate", "NAME_FILTER", "HUMAN_CAMERA_MODE"}) CryptoPrefs::SetInt(key, 2);
  EXPECT_EQ(profile->GetFrameRate(), 30);
  // The argument is the rate in use and the result is the one that follows it: 30 leads to 60,
  // while an unknown rate such as 45 leads back to 30.
  EXPECT_EQ(profile->ChangeFrameRate(45), 30);
  EXPECT_EQ(profile->ChangeFrameRate(30), 60);
  EXPECT_FALSE(profile->ChangeNameFilterFlag());
  EXPECT_TRUE(profile->ChangeNameFilterFlag());
  EXPECT_TRUE(profile->SetHumanCameraMode());

  CryptoPrefs::SetString("IS_FIRST_PLAY", "TRUE");
  profile->SetNotFirstOpenGear(false);
  Restart();
  // The name filter is still on because the second change above stored it that way. The other flag
  // must hold with the capitals "TRUE" in the store.
  EXPECT_TRUE(profile->isNotFirstPlay && profile->isNameFilter);
  EXPECT_EQ(Stored("IS_FIRST_OPEN_GEAR"), "False");
}

TEST_F(ValuesTest, LanguageFollowsTheDeviceWhereItIsOffered) {
  using enum SystemLanguage;
  for (const auto& [ofDevice, shown] : {std::pair{Korean, Korean}, {French, English}}) {
    Platform::Get().device.language = ofDevice;
    // Without this the second round would find the language stored by the first and never ask the
    // device.
    CryptoPrefs::DeleteKey("LANGUAGE_SETTING", true);
    Prefs().Save();
    Restart();
    EXPECT_EQ(profile->GetLanguageSetting(), shown);
    // The device's own language is stored even when it isn't offered: a French device shows
    // English but keeps the number of French.
    EXPECT_EQ(Stored("LANGUAGE_SETTING"), std::to_string(static_cast<int>(ofDevice)));
  }
  profile->SetLanguageSetting(Japanese);
  EXPECT_EQ(profile->GetLanguageSetting(), Japanese);
}

TEST_F(ValuesTest, CurrenciesKeepTheirCapsAndFloors) {
  profile->IncrementCoin(999);
  // A price above the balance is refused and takes nothing, so the full 999 can still be spent on
  // the next line, down to exactly zero.
  EXPECT_FALSE(profile->DecrementCoin(1000));
  EXPECT_TRUE(profile->DecrementCoin(999));
  EXPECT_EQ(profile->IncrementCoin(99'999'799), 99'999'799);
  // 99,999,799 + 500 would be 100,000,299, so the result stops at the cap of 99,999,999.
  EXPECT_EQ(profile->IncrementCoin(500), 99'999'999);
  // Adding 10 to the largest int would overflow, so the cap has to be applied without first
  // forming that sum in an int.
  CryptoPrefs::SetInt("STONE", INT_MAX);
  EXPECT_EQ(profile->IncrementStone(10), 999'999);
  Restart();
  EXPECT_EQ(profile->GetHoldCoin(), 99'999'999);
  EXPECT_EQ(profile->GetHoldStone(), 999'999);
}

TEST_F(ValuesTest, CountersKeepTheirOwnRules) {
  // This counter stops at zero, and 4 after the reset means that it starts from 5. The free pass
  // counter below has no such floor and goes to -1.
  EXPECT_EQ(profile->DecrementGachaCounter(), 0);
  profile->InitGachaCounter();
  EXPECT_EQ(profile->DecrementGachaCounter(), 4);
  EXPECT_EQ(profile->DecrementFreeSuervivorPassCount(), -1);
  profile->IncrementChangeNameCount(2);
  // Two changes are still within the limit, and the third reaches it.
  EXPECT_FALSE(profile->IsChangeNameLimit());
  profile->IncrementChangeNameCount(1);
  EXPECT_TRUE(profile->IsChangeNameLimit());
  // The returned number is the raw difference, 0 - 1, while the getter afterwards reports 0.
  // Callers can't take the two as equal.
  EXPECT_EQ(profile->DecrementViolationCount(1), -1);
  EXPECT_EQ(profile->GetViolationCount(), 0);
  EXPECT_TRUE(Prefs().HasUnsavedChanges());
}

TEST_F(ValuesTest, UnitsAndSkins) {
  profile->AddAvatarId(5);
  EXPECT_THAT(profile->AddAvatarId(5), ElementsAre(0, 5));
  // The result is true for an avatar that is not held yet, so a held one such as 5 gives false.
  EXPECT_FALSE(profile->CheckDuplicateAvatar(5));
  EXPECT_TRUE(profile->CheckDuplicateAvatar(6));
  // Survivor ids are appended without a check for duplicates, unlike avatar ids.
  EXPECT_THAT(profile->AddSurvivorId(0), ElementsAre(0, 0));

  // Setting one skin rewrites the whole table for survivors 0 to 7. The unknown 99 is dropped, the
  // text "1" becomes the number 1, and missing survivors get 0.
  CryptoPrefs::SetString("SURVIVOR_EQUIP_SKIN", R"({"99":1,"2":"1"})");
  profile->SetSurvivorEquipSkinList(3, 1);
  EXPECT_EQ(Stored("SURVIVOR_EQUIP_SKIN"), R"({"0":0,"1":0,"2":1,"3":1,"4":0,"5":0,"6":0,"7":0})");

  Node::Create("Data").Add<GeneralDataManager>().selectedMoxtarIndex = 4;
  // With no favorite set, the index selected in the general data is used. A favorite takes
  // precedence over it from then on.
  EXPECT_EQ(profile->GetFavoriteMoxtarOrSelected(), 4);
  profile->SetFavoriteMoxtar(5);
  EXPECT_EQ(profile->GetFavoriteMoxtarOrSelected(), 5);
}

TEST_F(ValuesTest, ItemsAreAQueueOfThree) {
  EXPECT_THROW(profile->RemovePeekItemId(), std::out_of_range);
  for (const int item : {7, 2, 7}) EXPECT_TRUE(profile->AddItemId(item));
  EXPECT_FALSE(profile->AddItemId(1));
  // The argument works as a position and not as an item id: 7 is out of range although two 7s are
  // held. Removing 2 takes the third entry, so 7, 2, 7 becomes 7, 2.
  EXPECT_THROW(profile->RemoveItemById(7), std::out_of_range);
  profile->RemoveItemById(2);
  EXPECT_THAT(profile->GetHoldItemIds(), ElementsAre(7, 2));
  profile->RemovePeekItemId();
  EXPECT_EQ(Stored("ITEM"), "[2]");
}

TEST_F(ValuesTest, GearIsGroupedInTheOrderUnlocked) {
  // The test needs at least two gears for moxtar 3 and one for moxtar 1 in the game data.
  const auto ofThree = GameDatas::GearsOf(3);
  const auto ofOne = GameDatas::GearsOf(1);
  // An id that no gear has is accepted and remembered, which is why its second unlock is refused,
  // but it is left out of the grouped result.
  for (const int id : {ofThree[1]->id, 99'999, ofOne[0]->id, ofThree[0]->id}) EXPECT_TRUE(profile->SetGearUnlock(id));
  EXPECT_FALSE(profile->SetGearUnlock(99'999));
  EXPECT_THAT(log.Lines(), ElementsAre("set gear diplicated:99999"));
  // Groups and the gears within them follow the order of unlocking: 3 comes before 1, and its
  // second gear before its first.
  EXPECT_EQ(profile->GetGearUnlockDataAll(), (GearsByMoxtar{{3, {ofThree[1], ofThree[0]}}, {1, {ofOne[0]}}}));
  EXPECT_TRUE(profile->GetGearUnlock(2).empty());
}

TEST_F(ValuesTest, LevelsAreCappedOnlyWhenRaised) {
  // The first raise of an unlisted moxtar stores the amount as given, so 7 gets 4. A later raise
  // is capped at 3: moxtar 5 has 2, and 2 + 3 ends at 3.
  for (const auto& [moxtar, levels] : {std::pair{5, 2}, {7, 4}, {5, 3}}) profile->IncrementMoxtarLevel(moxtar, levels);
  EXPECT_EQ(Stored("MoxtarLevel"), R"({"0":3,"5":3,"7":4})");
  profile->FormatMoxtarLevel();
  EXPECT_EQ(profile->GetMoxtarLevelAll(), (IdMap{{0, 3}}));
}

TEST_F(ValuesTest, Titles) {
  EXPECT_FALSE(profile->AddHoldTitle(1));
  for (const int id : {10, 5}) EXPECT_TRUE(profile->AddHoldTitle(id));
  // Titles are stored in ascending order, although 10 was added before 5.
  EXPECT_EQ(Stored("TITLE"), "[0,1,2,5,10]");

  // Custom titles get negative ids counting down from -1, so they can't collide with the ordinary
  // ones. Here "Champion" is -1 and "Ace" is -2.
  profile->AddHoldCustomTitle("Champion");
  profile->AddHoldCustomTitle("<color=red>Ace</color>");
  profile->SetEquipTitle(-1, 0);
  EXPECT_TRUE(profile->IsCustomTitle(0));
  EXPECT_FALSE(profile->IsCustomTitle(2));
  // A custom title without a color of its own gets the default color tag when it is shown as
  // equipped.
  EXPECT_EQ(profile->GetEquipTitleName(0), "<color=#ff00ff>Champion</color>");
  EXPECT_EQ(profile->GetHoldCustomTitle(-2), "<color=red>Ace</color>");
  EXPECT_EQ(profile->GetHoldCustomTitle(-3), "");

  // The next id is one below the lowest in use. Counting the entries instead would give -2 again
  // and overwrite "Old".
  CryptoPrefs::SetString("CUSTOM_TITLE", R"({"-2":"Old"})");
  profile->AddHoldCustomTitle("New</color>");
  EXPECT_EQ(profile->GetHoldCustomTitles(), (CustomTitles{{-2, "Old"}, {-3, "New</color>"}}));
}

TEST_F(ValuesTest, ChallengesKeepTheirOrderAndTheirGame) {
  // Text that can't be read as a list counts as an empty one, so adding still works.
  CryptoPrefs::SetString("CHALLENGE", "not a list");
  for (const int id : {5, 3}) EXPECT_TRUE(profile->AddChallengeStat(id));
  EXPECT_FALSE(profile->AddChallengeStat(5));
  // Each collaboration has its own list under a key that ends in its number. Challenge 5 is
  // therefore new here although the main list holds it, and it stays uncleared for collaboration
  // 1.
  EXPECT_TRUE(profile->AddChallengeStat_Collabo(5, 12));
  EXPECT_FALSE(profile->IsClearedChallenge_Collabo(5, 1));
  EXPECT_EQ(Stored("CHALLENGE"), "[5,3]");
  EXPECT_EQ(Stored("CHALLENGE_COLLABO12"), "[5]");
  Damage("CHALLENGE");
  EXPECT_TRUE(profile->AddChallengeStat(1));
  // The damaged list is given up and a new one begins with just this id, which `Prefs()` itself
  // then holds as plain text.
  EXPECT_EQ(Prefs().GetString("CHALLENGE"), "[1]");
}

TEST_F(ValuesTest, DailyBonusFollowsTheLocalDay) {
  const DateTime midnight = FromCivil({2024, 7, 15});
  // Local time runs nine hours ahead. The present taken at 14:00 falls at 23:00 local time, and
  // 15:00 is already the next local midnight, so the flag no longer holds. Nine hours before
  // midnight is the start of the same local day.
  WallClock::Fix(midnight, 9h);
  EXPECT_FALSE(profile->GetPresentReceivedFlag(midnight));
  profile->SetReceivedPresent(midnight + 14h);
  EXPECT_TRUE(profile->GetPresentReceivedFlag(midnight - 9h));
  EXPECT_FALSE(profile->GetPresentReceivedFlag(midnight + 15h));
}

}  // namespace
}  // namespace qb
