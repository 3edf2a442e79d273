/*
 * Shows and closes the pop-ups that share `popupPanelBase`, and handles the small buttons for
 * rank, candidacy and selling an item. ShowPopUp leaves one child of the base active, and
 * ShowInputPage does the same one level down, inside `inputPanel`. AskForText keeps its action in
 * `inputAction` until the submit button runs it, while Ask hands a question to the common pop-up,
 * outside the base. The class's other sources open their pop-ups through these helpers.
 */
#include "game/home/top/top_panel_manager.h"

#include "engine/anim/clip_player.h"
#include "engine/base/guard.h"
#include "engine/ui/input_field.h"
#include "game/core/data/game_datas.h"
#include "game/core/define.h"
#include "game/core/widgets/common_scroll_pop_up_controller.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/purse.h"
#include "game/home/services.h"
#include "game/panels/rank/rank_detail_controller.h"

namespace qb {
namespace {

using namespace home;

// Shows `chosen`, which may be null, and hides the other children.
void ShowOnly(Node& parent, const Node* chosen) {
  // The loop walks a copy of the child list, so a change to the list while a child is switched
  // cannot upset it.
  for (Node* child : std::vector(parent.Children())) child->SetActive(child == chosen);
}

}  // namespace

// `popUp` must be a direct child of the base; for any other node all the children would be hidden
// and an empty base shown.
void TopPanelManager::ShowPopUp(Node& popUp) {
  ShowOnly(*popupPanelBase, &popUp);
  popupPanelBase->SetActive(true);
}

// As the pop-up's own cross or cancel does. The unlock's result and the candidacy's explanation have only an OK, and
// wait for it.
void TopPanelManager::CloseShownPopUp() {
  if (unlockPopup->IsActive()) return CloseUnlockPopUp();
  CommonScrollPopUpController& titles = *RankDetailPopup->commonScrollPopUpPanel;
  // The title list is tested before the general close at the end, which would take the whole rank
  // detail down with it.
  if (titles.GetNode().IsActive()) return titles.CloseTitlePanel();
  if (purchasResultPopup->IsActive() || candidacySurvivorPopUp->IsActive()) return;
  OnClickCanselInputPopup();
}

void TopPanelManager::ShowInputPage(Node& page) {
  ShowOnly(*inputPanel, &page);
  ShowPopUp(*inputPanel);
}

void TopPanelManager::AskForText(std::string_view titleKey, const std::string& text, Action submit) {
  inputName->SetText(text);
  inputPanelTitle->SetText(Localized(titleKey));
  inputAction = std::move(submit);
  ShowInputPage(*InputNamePopupPanel);
}

void TopPanelManager::Ask(const std::string& question, Action ok, Action cancel) {
  const auto whileAlive = [self = Ref(this)](Action answer) {
    return [self, answer](auto...) {
      if (self) Call(answer);
    };
  };
  Common().OpenCommonPopUp(question, whileAlive(std::move(ok)), whileAlive(std::move(cancel)));
}

void TopPanelManager::OnClickInputSubmitButton() {
  // The base closes before the action runs, so that a pop-up opened by the action stays open. The
  // typed text is still in `inputName`, where InputNameSubmit and JoinTeamRoom read it.
  ClosePopUpBase();
  Call(inputAction);
}

void TopPanelManager::OnClickCanselInputPopup() {
  ClosePopUpBase();
  // Hiding the base alone would leave its last child, and the last input page, active beneath it.
  ShowOnly(*popupPanelBase, nullptr);
  ShowOnly(*inputPanel, nullptr);
  isOpenedGearUnlockPanel = false;
  ShowTitle();  // The rank detail may have changed it.
}

void TopPanelManager::OnClickRankButton() {
  const int rank = Profile().GetBattleRank(), section = Profile().GetBattleRankSection();
  const BattleRankParamter* row = GameDatas::BattleRankData.FindById(rank);
  if (!row) return Log::Error("there is no battle rank {}", rank);
  ShowPopUp(RankDetailPopup->GetNode());
  // The last argument is the section's point mark. With a base of 100 and 50 points a section,
  // section 2 gives 100 + 2 * 50 = 200.
  RankDetailPopup->Open(rank, section, Profile().GetRankPoint(""), row->baseSectionPoint + section * row->sectionPoint);
  if (rankIconAnimation->IsPlaying()) {
    General().isRankUpRecently = false;
    rankIconAnimation->Stop();
  }
}

void TopPanelManager::OnClickRankDescription() { Common().OpenRankDescription(); }

void TopPanelManager::OnClickRoomMatchRewardDescription() { Common().OpenRoomMatchDescription(); }

void TopPanelManager::SetCandidacySurvivorButton() {
  candidacySurvivorButtonImage->SetColor(Profile().IsCandidacySurvivor() ? colors::GREEN : colors::WHITE);
}

void TopPanelManager::OnClickCandidacySurvivorButton() {
  Audio().PlaySE("CHANGE_PANEL");
  if (!Profile().IsShowCandidacySurvivorPopUp()) {
    ShowPopUp(*candidacySurvivorPopUp);
    Profile().SetShowCandidacySurvivorPopUp();
  }
  // The change is made on each press, the first included; it does not wait for the explanation's
  // OK. The button is coloured afterwards, from the new state.
  Profile().ChangeCandidacySurvivor();
  SetCandidacySurvivorButton();
}

// The item and its price go in one save.
bool TopPanelManager::OnClickItemSaleButton(int holdItemId) {
  bool isSold = false;
  Guard([&] {
    isSold = Give({.coins = Define::COIN_NUM_ITEM_STOCK_FULL}, [&] { Profile().RemoveItemById(holdItemId); });
    // The list is set again whether or not the sale went through.
    OutGameUIManager::Instance()->SetHoldItems();
  });
  return isSold;
}

}  // namespace qb
