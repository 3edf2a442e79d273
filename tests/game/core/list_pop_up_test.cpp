/*
 * Opens the shared list pop-up as a list of titles, of gear and of skins, and taps its rows in a
 * driven game. The fixture builds the pop-up on a backdrop and replaces the controller's callbacks
 * with ones that append to notes, so the order of the notes shows what was asked of the
 * surrounding screen. A test prepares the profile, opens a list, reads the captions, taps a row by
 * its index, and then compares the profile, the captions and the notes. Captions are collected
 * afresh each time, after running frames, because a tap can change the rows.
 */
#include "scenes/common/list_pop_up.h"

#include "engine/world/scenes.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/title_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"
#include "scenes/kit/kit.h"
#include "support/game_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;

// Shows its state as its caption.
struct PlainGearRow : GearRow {
  void Init(const GearParamater& gear, bool isEquiped, bool isLock, bool, CommonScrollPopUpController& popUp) override {
    // Worn is tested before locked, so a gear with both flags would read as worn.
    button->label->SetText(isEquiped ? "worn" : isLock ? "locked" : "held");
    // Without this, a second Init of the same row would add a second handler and one tap would
    // count twice.
    button->clicked.Clear();
    button->OnClick(popUp, &CommonScrollPopUpController::OnClickCell, gear.id);
  }

  Ref<ui::Button> button;
};

class ListPopUpTest : public testing::Test {
 protected:
  ListPopUpTest() {
    list.canselButton = BackButton(screen);
    for (auto* label : {&list.titleName1, &list.titleName2, &list.titleName3})
      *label = Text(screen, "Part", "").Hidden();
    list.rankDetailController.CloseTitlePopup = [this] { notes.push_back("back"); };
    // Filled by position: is the survivor held, skin chosen, unlock asked for, refresh. Only
    // survivor 0 counts as held.
    list.topPanelManager = {[](int survivorId) { return survivorId == 0; },
                            [this](const SurvivorSkinParamater& skin) { notes.push_back(skin.name); },
                            [this](int gearId) { notes.push_back("unlock " + std::to_string(gearId)); },
                            [this](int) { notes.push_back("refresh"); }};
    list.gearScrollCellPrefab = [](Node& root) {
      root.Add<PlainGearRow>().button = TextButton(ui::Box::On(root).Sized(BUTTON_SIZE), "Gear", "");
    };
    popUp.window.SetActive(true);
  }

  std::vector<Ref<ui::Label>> Rows() {
    game.RunFrames();
    auto labels = list.scrollviewContent->GetNode().GetAllInChildren<ui::Label>();
    // Labels of former rows may still be found under the content, and would shift the indices that
    // TapRow uses.
    std::erase_if(labels, [](const auto& label) { return !label->IsLive(); });
    return labels;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& label : Rows()) texts.push_back(label->Text());
    return texts;
  }
  // Takes the label's index for the row's, which holds while a row has one label; an index past
  // the end throws.
  void TapRow(size_t index) { game.Tap(*Rows().at(index)); }

  // Declared first because the initializers below need a running game: the profile's instance and
  // the active scene's root.
  GameDriver game;
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  ui::Box& screen = Backdrop(ScreenRoot(Scenes::ActiveRoot(), "Canvas"), "Backdrop", palette::GRAPE);
  ListPopUp popUp = BuildListPopUp(screen, "ListPopUp", "TITLE_NAME", {1500, 1040}, 2);
  CommonScrollPopUpController& list = popUp.controller;
  std::vector<std::string> notes;
};

TEST_F(ListPopUpTest, TitlesWithoutARowAreSkippedAndCustomOnesCanBeWorn) {
  // Counted before the additions. The ids 9999 and -7 get no row and the custom title gets one, so
  // held + 1 rows are expected and the custom title has index held.
  const size_t held = profile.GetHoldTitle().size();
  profile.AddHoldTitle(9999);
  profile.AddHoldTitle(-7);
  profile.AddHoldCustomTitle("Top Banana");
  profile.SetEquipTitle(9999, 1);
  list.OpenTitle(2);
  ASSERT_EQ(Texts().size(), held + 1);
  EXPECT_FALSE(game.IsShown("Back"));

  TapRow(held);
  // Custom titles are worn under negative numbers, this one as -1. Slot 2 is shown by titleName3,
  // while slot 1, given the unknown 9999, stays blank in titleName2.
  EXPECT_EQ(profile.GetEquipTitle(2), -1);
  EXPECT_THAT(list.titleName3->Text(), testing::HasSubstr("Top Banana"));
  EXPECT_EQ(list.titleName2->Text(), "");
  EXPECT_FALSE(game.IsShown("ListPopUp"));
  EXPECT_TRUE(game.IsShown("Back"));
  EXPECT_THAT(notes, ElementsAre("back"));
}

TEST_F(ListPopUpTest, JointWordsKeepTheirPlacesInTheTable) {
  profile.SetLanguageSetting(SystemLanguage::Japanese);
  // Hiding and showing the window lets texts that are set on enabling pick up the new language.
  popUp.window.SetActive(false);
  popUp.window.SetActive(true);
  list.OpenTitle(1);
  game.RunSeconds(0.5f);
  game.Screenshot("common_list_jp");
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("(none)")));
  const std::string word = Texts().at(3);
  TapRow(3);
  // The profile stores a position in TitleJointData, not the word. Were rows dropped or reordered
  // without keeping that position, the word read back would differ from the tapped caption.
  EXPECT_EQ(LocalizedTitle(TitleDatas::TitleJointData[profile.GetEquipTitle(1)]), word);
  EXPECT_EQ(list.titleName2->Text(), word);
}

TEST_F(ListPopUpTest, GearIsPutOnTakenOffOrOfferedForUnlocking) {
  const auto gears = GameDatas::GearsOf(0);
  GeneralDataManager& general = *GeneralDataManager::Instance();
  list.OpenGear(0, 0, false);
  EXPECT_THAT(Texts(), ElementsAre("locked")) << "later gear is not on offer yet";

  profile.SetGearUnlock(gears.at(0)->id);
  // The manager holds its own copy of the unlock data, which the direct call on the profile does
  // not go through, so the test sets it by hand.
  general.moxtarGearUnlockDatas = profile.GetGearUnlockDataAll();
  list.OpenGear(0, 0, false);
  // The first tap puts on the unlocked gear; the second only asks for an unlock, so that row stays
  // locked. Tapping the worn gear later takes it off, which is stored as 0.
  TapRow(0);
  TapRow(1);
  EXPECT_THAT(Texts(), ElementsAre("worn", "locked"));
  EXPECT_EQ(general.moxtarGearEquipDatas, profile.GetEquipGearAll());
  EXPECT_EQ(profile.GetEquipGear(0), gears[0]->id);
  TapRow(0);
  EXPECT_THAT(Texts(), ElementsAre("held", "locked"));
  EXPECT_EQ(profile.GetEquipGear(0), 0);
  EXPECT_THAT(notes, ElementsAre("refresh", "unlock " + std::to_string(gears.at(1)->id), "refresh"));
}

TEST_F(ListPopUpTest, OnlyTheSkinOfAHeldSurvivorCanBeChosen) {
  const auto& skins = GameDatas::SurvivorSkinDatas;
  // A skin of any survivor but 0 counts as not held. It is placed first, so tapping row 0 must
  // leave the pop-up open and add no note.
  const auto& foreign = *skins.Find([](const SurvivorSkinParamater& skin) { return skin.survivorId != 0; });
  list.OpenSurvivorSkin(0, {foreign, skins[0]});
  game.RunSeconds(0.5f);
  game.Screenshot("common_list_en");
  TapRow(0);
  EXPECT_TRUE(game.IsShown("ListPopUp"));
  TapRow(1);
  EXPECT_FALSE(game.IsShown("ListPopUp"));
  EXPECT_THAT(notes, ElementsAre(skins[0].name));
}

}  // namespace
}  // namespace qb
