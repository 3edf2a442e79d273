/*
 * Fills one shared pop-up with rows, either release notes or languages. Both openers first call
 * OpenEmpty, which drops the old rows, shows the panel and sets the title, and then add their rows
 * with AddCell. AddCell records each row in `cells`, the list through which closing and reopening
 * destroy them. A row's own controller gets its text and handles the tap.
 */
#include "game/home/out_game_common_panel_manager.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/update_datas.h"
#include "game/core/widgets/common_scroll_pop_up_controller.h"
#include "game/home/services.h"

namespace qb {
namespace {

// Null for a language that the game does not name.
const char* LanguageKey(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return "LANGUAGE_TYPE_JP";
    case SystemLanguage::English: return "LANGUAGE_TYPE_EN";
    case SystemLanguage::Korean: return "LANGUAGE_TYPE_KO";
    default: return nullptr;
  }
}

// A note with a default start date has no period and is listed at any time; its end date is then
// ignored. Otherwise both ends count as inside, measured in the device's local time.
bool IsListed(const UpdateParamater& note) {
  const DateTime now = WallClock::ToLocal(WallClock::Now());
  return note.startDate == DateTime{} || (note.startDate <= now && now <= note.endDate);
}

}  // namespace

void UpdateCellController::Init(const std::string& noteTitle, std::string address, bool isNew) {
  title->SetText(noteTitle);
  url = std::move(address);
  newMark->SetActive(isNew);
}

void UpdateCellController::OnClickCell() { Platform::Get().storefront->OpenLink(url); }

void OutGameCommonPanelManager::OpenNewsPanel() {
  OpenEmpty("INFOMATION_AND_UPDATE");
  auto notes = UpdateDatas::UpdateDataList.Where(IsListed);
  // The data's last note comes out on top.
  std::ranges::reverse(notes);
  for (const UpdateParamater* note : notes) {
    auto& cell = *AddCell(updateCellPrefab).Get<UpdateCellController>();
    // Only the top row gets the new mark. `front` is read inside the loop, so an empty list does
    // not reach it.
    cell.Init(note->title, UpdateDatas::AddressOf(*note), note == notes.front());
  }
}

void OutGameCommonPanelManager::OpenLanguageSettingPanel(std::function<void(int)> onClickCelllAct) {
  home::Audio().PlaySE("POP_UP");
  OpenEmpty("LANGUAGE_SETTING");
  for (const SystemLanguage language : GameDatas::LocalizedLangData) {
    const char* key = LanguageKey(language);
    // A language without a name key gets no row, though the data lists it.
    if (!key) continue;
    auto& cell = *AddCell(commonScrollCell).Get<CommonScrollCellController>();
    cell.Init(static_cast<int>(language), Localized(key), onClickCelllAct);
  }
}

// Clearing comes first, because the pop-up is shared and would otherwise show the previous list's
// rows above the new ones.
void OutGameCommonPanelManager::OpenEmpty(std::string_view titleKey) {
  CleanScrollContents();
  outGameCommonPopupPanel->SetActive(true);
  commonScrollPanel->SetActive(true);
  commonScrollPanel->ScrollToStart();
  titleText->SetText(Localized(titleKey));
}

Node& OutGameCommonPanelManager::AddCell(const Template& build) {
  return *cells.emplace_back(Node::Instantiate(build, commonScrollContent.Get()));
}

void OutGameCommonPanelManager::CloseCommonPopUpPanel() {
  outGameCommonPopupPanel->SetActive(false);
  commonScrollPanel->SetActive(false);
  CleanScrollContents();
}

// The nodes have to be destroyed before the list is cleared, since clearing drops only the
// references to them.
void OutGameCommonPanelManager::CleanScrollContents() {
  for (const Ref<Node>& cell : cells) qb::Destroy(cell);
  cells.clear();
}

}  // namespace qb
