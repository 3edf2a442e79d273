/*
 * Fills one scrolling list with titles, gear or survivor skins and acts on the row that is chosen.
 * Each opening method records the kind of list, and OnClickCell uses that record to decide what
 * the clicked id means, since the ids of the three kinds are plain numbers. Titles and gear are
 * written to the player's profile here, while a skin is handed to the top panel. The slot or
 * hunter given on opening is kept for the click, so a list must be opened before a choice is made.
 */
#include "game/core/widgets/common_scroll_pop_up_controller.h"

#include "engine/base/lists.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/title_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using TitleDatas::TitleDataList;
using TitleDatas::TitleJointData;
using TitleType = TitleParamater::TitleType;

enum TitleSlot { FIRST_SLOT, JOINT_SLOT, LAST_SLOT };
constexpr int NO_GEAR = 0;
// Compared with the localized word, not with the entry in the data.
constexpr std::string_view UNUSED_JOINT = "(none)";

}  // namespace

void CommonScrollCellController::Init(int cellId, const std::string& name, Ref<CommonScrollPopUpController> popUp,
                                      Ref<ui::ScrollView> list) {
  id = cellId;
  titleNameText->SetText(name);
  commonScrollPopUpController = std::move(popUp);
  scrollRect = std::move(list);
}

// For a list without this pop-up. On a fresh row the callback must not be empty, because
// OnClickCell would then turn to a pop-up that was not set.
void CommonScrollCellController::Init(int cellId, const std::string& name, std::function<void(int)> onClick) {
  id = cellId;
  titleNameText->SetText(name);
  act = std::move(onClick);
}

void CommonScrollCellController::OnClickCell() {
  if (act) {
    Call(act, id);
  } else {
    commonScrollPopUpController->OnClickCell(id);
  }
}

void CommonScrollPopUpController::OpenTitle(int slot) {
  DestroyContent();
  equipId = slot;
  commonScrollType = CommonScrollType::Title;
  if (slot == FIRST_SLOT || slot == LAST_SLOT) titleType = TitleType::normal;
  if (slot == JOINT_SLOT) titleType = TitleType::joint;
  titleType == TitleType::normal ? ListHeldTitles() : ListJointWords();
  canselButton->SetActive(false);
}

void CommonScrollPopUpController::ListHeldTitles() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  for (const int id : profile.GetHoldTitle()) {
    // An imported profile may hold an id that is not in use here.
    if (TitleDataList.Has(id) && !TitleDataList[id].name.empty()) AddCell(id, LocalizedTitle(TitleDataList[id].name));
  }
  // Custom titles are shown as the profile holds them; they do not go through localization.
  for (const auto& [id, name] : profile.GetHoldCustomTitles()) AddCell(id, name);
}

void CommonScrollPopUpController::ListJointWords() {
  // The id is the index into the data, so leaving a word out does not shift the ids of those after
  // it.
  for (int id = 0; id < TitleJointData.Count(); ++id) {
    const std::string word = LocalizedTitle(TitleJointData[id]);
    if (word != UNUSED_JOINT) AddCell(id, word);
  }
}

// When the rows are kept, row i is filled with gear i, so the hunter must be the one for whom the
// rows were made. ChooseGear uses this to move the equipped mark without scrolling the list back
// to its start.
void CommonScrollPopUpController::OpenGear(int moxtarId, int equipGearId, bool dontRecreateList) {
  currentMoxtarId = moxtarId;
  if (!dontRecreateList) {
    tempGearScrollCell.clear();
    DestroyContent();
  }
  commonScrollType = CommonScrollType::Gear;

  const GeneralDataManager& general = *GeneralDataManager::Instance();
  const auto gears = GameDatas::GearsOf(moxtarId);
  for (int i = 0; i < Count(gears); ++i) {
    if (!dontRecreateList) {
      tempGearScrollCell.push_back(
          Node::Instantiate(gearScrollCellPrefab, &scrollviewContent->GetNode()).Get<GearRow>());
    }
    const GearParamater& gear = *gears[i];
    const bool isLocked = !general.IsUnlockGear(moxtarId, gear.id);
    const bool isUnlockable = general.IsDoUnlockGear(moxtarId, gear.id);
    GearRow& row = *At(tempGearScrollCell, i);
    row.Init(gear, gear.id == equipGearId, isLocked, isUnlockable, *this);
    // A gear that is locked and not ready to unlock still has a row, only hidden. Skipping it
    // would break the match between row and gear indices.
    row.GetNode().SetActive(!isLocked || isUnlockable);
  }
}

void CommonScrollPopUpController::OpenSurvivorSkin(int, const std::vector<SurvivorSkinParamater>& survivorSkins) {
  DestroyContent();
  commonScrollType = CommonScrollType::SurvivorSkin;
  for (const SurvivorSkinParamater& skin : survivorSkins) AddCell(skin.id, skin.name);
}

void CommonScrollPopUpController::AddCell(int id, const std::string& name) {
  Node& cell = Node::Instantiate(commonScrollCell, &scrollviewContent->GetNode());
  cell.Get<CommonScrollCellController>()->Init(id, name, this, scrollRect);
}

void CommonScrollPopUpController::DestroyContent() {
  scrollviewContent->GetNode().DestroyChildren();
  scrollRect->ScrollToStart();
}

void CommonScrollPopUpController::OnClickCell(int id) {
  switch (commonScrollType) {
    case CommonScrollType::Title: return ChooseTitle(id);
    case CommonScrollType::SurvivorSkin: return ChooseSkin(id);
    case CommonScrollType::Gear: return ChooseGear(id);
  }
}

void CommonScrollPopUpController::ChooseTitle(int id) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // Stored first, because the labels below are read back from the profile.
  profile.SetEquipTitle(id, equipId);
  const int joint = profile.GetEquipTitle(JOINT_SLOT);
  titleName1->SetText(profile.GetEquipTitleName(FIRST_SLOT));
  // The stored joint may have no entry in the data; its label is then blank.
  titleName2->SetText(TitleJointData.Has(joint) ? LocalizedTitle(TitleJointData[joint]) : "");
  titleName3->SetText(profile.GetEquipTitleName(LAST_SLOT));
  CloseTitlePanel();
}

void CommonScrollPopUpController::ChooseGear(int id) {
  GeneralDataManager& general = *GeneralDataManager::Instance();
  if (!general.IsUnlockGear(currentMoxtarId, id)) return topPanelManager.OpenGearUnlockPopUp(id);

  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // A click on the equipped gear takes it off: with gear 5 equipped, a click on 5 stores NO_GEAR
  // and a click on 7 stores 7.
  const int equipped = profile.GetEquipGear(currentMoxtarId) == id ? NO_GEAR : id;
  profile.SetEquipGear(currentMoxtarId, equipped);
  // Read after the write above, so that it has the new choice.
  general.moxtarGearEquipDatas = profile.GetEquipGearAll();
  OpenGear(currentMoxtarId, equipped, true);
  topPanelManager.UpdateFlaverTextPanel(currentMoxtarId);
}

void CommonScrollPopUpController::ChooseSkin(int id) {
  const SurvivorSkinParamater& skin = GameDatas::SurvivorSkinDatas[id];
  // For a survivor that the player does not hold, the click does nothing and the list stays open.
  if (!topPanelManager.IsHoldSurvivor(skin.survivorId)) return;
  GetNode().SetActive(false);
  topPanelManager.ChangeSurvivorSkin(skin);
}

// Hiding the node alone is not enough after a title list: OpenTitle has hidden canselButton, and
// this brings it back.
void CommonScrollPopUpController::CloseTitlePanel() {
  GetNode().SetActive(false);
  canselButton->SetActive(true);
  rankDetailController.CloseTitlePopup();
}

}  // namespace qb
