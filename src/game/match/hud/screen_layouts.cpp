/*
 * Switches the match screen between its states: set-up, play for either side, end of the match and
 * result. Initialize first closes what a past match may have left open and then lays out the play
 * widgets, which the result layout later hides again. The methods that open one side's widgets
 * close the other side's first, and also move the item button and the map frame. The step method
 * drives the cool-downs and the bar's pulse, while the clock changes when SetGameTimerData is
 * given a new number.
 */
#include "engine/base/guard.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/match/hud/count_down_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "game/match/hud/number_display_controller.h"
#include "game/match/hud/treasure_displays.h"
#include "game/match/in_game_manager.h"
#include "game/match/result/result_panel_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"

namespace qb {
namespace {

const Vec2 HUNTER_ITEM_POSITION{-86, 335};
const Vec2 SURVIVOR_ITEM_POSITION{-195, 170};
const Vec2 HUNTER_MAP_POSITION{-36, -184};  // below the stamps; only a skill shows it
const Vec2 SURVIVOR_MAP_POSITION{-36, -30};
constexpr float RESULT_STAMP_GROUP_X = -1230;
constexpr int END_COUNT_SECONDS = 11;
constexpr int SHARE_TEXT_COUNT = 6;

}  // namespace

void InGameUIManager::OnCreate() {
  // A component that fails the instance check skips the rest, so only the accepted one loads the
  // share texts.
  if (!CheckInstance()) return;
  for (int number = 1; number <= SHARE_TEXT_COUNT; ++number) {
    textList.push_back(Localized("SHARE_FINISH_TEXT_" + std::to_string(number)));
  }
}

void InGameUIManager::OnStep() {
  // Both the match and the room's tracker must have started; until then the cool-downs and the
  // pulse stand still.
  if (!InGameManager::Instance()->isStartGame || !roomSocketController->isStartGameTracker) return;
  StepAttackCoolDown();
  StepSkillCoolDown();
  StepBananaIndicatorPulse();
}

void InGameUIManager::Initialize() {
  CloseMoxtarUI();
  CloseHumanUI();
  CloseGameEndUI();
  CloseHumanJumpUI();
  SetValueBananaIndicator(0);
  ResetValueMoxtarBananaCounter();
  InactiveHumanJumpShareButton();
  SetValueBuffTimer(0);
  // The cool-down flags are not touched here. One left on clears itself at its first due step,
  // since its timer is already 0.
  attackCoolTimer = skillCoolTimer = 0;
  attackButtonTimer->SetFillAmount(0);
  skillButtonTimer->SetFillAmount(0);
  attckCoolTimeDecrementRate = skillCoolTimeDecrementRate = 1;
  currentMaxDistance = 0;
  numberDisplay->Init();
  SetupTreasureIcons();
  ResetJammingMap();
  // Has to follow the closing calls: it shows the action button and the count-down node that they
  // have just hidden.
  SetUpGameModeInGameUICanvasGroup();
  SetUpStampGroup();
}

void InGameUIManager::ShowPlayWidgets(bool isShown) {
  for (const Ref<Node>& widget : std::initializer_list<Ref<Node>>{
           actionButton, myStampContainer, stampContainer, countDownController->GetNode(), buffTimer->GetNode(),
           leftUpperInfoGroup, MobileSingleStickControl, MoveCameraControllerArea}) {
    widget->SetActive(isShown);
  }
}

void InGameUIManager::SetUpGameModeInGameUICanvasGroup() {
  ShowPlayWidgets(true);
  // 0 stands for no saved position, as before the first result layout; the group then keeps its
  // own place.
  if (stampGroupPositionXTemp != 0) {
    stampButtonGroup->SetPosition({stampGroupPositionXTemp, stampButtonGroup->Position().y});
  }
  inGameUICanvas->isOnTop = false;
}

void InGameUIManager::SetUpResultModeInGameUICanvasGroup() {
  ShowPlayWidgets(false);
  MapFrame().SetActive(false);
  SetHoldItem(nullptr);
  CloseSkillButton();
  CloseHumanJumpUI();
  InactiveHumanJumpShareButton();
  humanJumpSkipButton->SetActive(false);
  lostTreasureCutIn->GetNode().SetActive(false);
  // Read before the move below, or the position used during play would be lost.
  stampGroupPositionXTemp = stampButtonGroup->Position().x;
  stampButtonGroup->SetPosition({RESULT_STAMP_GROUP_X, stampButtonGroup->Position().y});
  inGameUICanvas->isOnTop = true;
}

void InGameUIManager::OpenInGameUICanvasGroup() { inGameUICanvasGroup->SetActive(true); }

void InGameUIManager::CloseInGameUICanvasGroup() {
  inGameUICanvasGroup->SetActive(false);
  CloseGameEndUI();
}

void InGameUIManager::OpenInGameSceneOutGameUICanvasGroup() {
  outGameUICanvasGroup->SetActive(true);
  outGameCamera->SetEnabled(true);
}

void InGameUIManager::CloseInGameSceneOutGameUICanvasGroup() {
  outGameUICanvasGroup->SetActive(false);
  outGameCamera->SetEnabled(false);
}

// A team that has played once has its room already.
void InGameUIManager::OpenMatchingPanel() {
  CommonPanelManager& common = *CommonPanelManager::Instance();
  // Clearing the flag makes the change happen once: the first opening after a created game turns
  // it into a joined one, and later openings leave both flags alone.
  if (std::exchange(common.isCreateTeamGame, false)) common.isJoinTeamGame = true;
  matchingInfoPanelManager->GetNode().SetActive(true);
}

void InGameUIManager::CloseMatchingPanel() { matchingInfoPanelManager->GetNode().SetActive(false); }

void InGameUIManager::OpenResultPanel() {
  outGameCamera->backdrop = Camera::Backdrop::None;  // The winners pose on the stage behind it.
  resultPanelManager->GetNode().SetActive(true);
}

void InGameUIManager::OpenMoxtarWinPanel(const std::string& senderId, int jumpDistance, bool isHomeRun) {
  OpenWinPanel();
  resultPanelManager->InitializeMoxtarWinPanel(senderId, jumpDistance, isHomeRun);
}

void InGameUIManager::OpenHumanWinPanel(bool isTechnicalWin, int technicalWinRarity) {
  OpenWinPanel();
  resultPanelManager->InitializeHumanWinPanel(isTechnicalWin, technicalWinRarity);
}

// The part both outcomes share. It readies the map and the coins; showing the result panel itself
// is left to OpenResultPanel.
void InGameUIManager::OpenWinPanel() {
  EnableMinimapCamera(true);  // the result shows the map too
  CommonPanelManager::Instance()->OpenCoinPanel();
}

void InGameUIManager::OpenMoxtarUI() {
  CloseHumanUI();
  actionButton->SetActive(true);
  moxtarLevelUpInfo->SetActive(true);
  bananaIndicator->SetActive(false);
  CloseSkillButton();
  OpenStampButtonGroup();
  DisableActions();
  itemButton->button->SetPosition(HUNTER_ITEM_POSITION);
  // The frame is hidden at this point. It is placed now so that it appears here when OpenMinimap
  // shows it.
  MapFrame().SetPosition(HUNTER_MAP_POSITION);
}

void InGameUIManager::CloseMoxtarUI() {
  actionButton->SetActive(false);
  moxtarLevelUpInfo->SetActive(false);
  CloseStampButtonGroup();
}

void InGameUIManager::OpenHumanUI() {
  // Also hides the action button and the stamps, and nothing below brings them back.
  CloseMoxtarUI();
  ShowMinimapBase(true);
  bananaIndicator->SetActive(true);
  CloseSkillButton();
  InactiveItemButton(false);
  itemButton->button->SetPosition(SURVIVOR_ITEM_POSITION);
  MapFrame().SetPosition(SURVIVOR_MAP_POSITION);
}

void InGameUIManager::CloseHumanUI() { ShowMinimapBase(false); }

// Turns the three buttons off without adding their disabled pictures; a picture that is already up
// stays.
void InGameUIManager::DisableActions() {
  InactiveItemButton(false);
  InactiveAttackButton(false);
  InactiveSkillButton(false);
}

void InGameUIManager::OpenGameEndUI() {
  PlayFinishAnimation();
  humanJumpSkipButton->SetActive(true);
  DisableActions();
  ChangeStampGroupType(Define::StampGroupType::gameEnd);
}

void InGameUIManager::CloseGameEndUI() {
  countDownController->CloseHomeRunImage();
  CloseCountDownText();
  humanJumpSkipButton->SetActive(false);
}

void InGameUIManager::OnClickHumanJumpSkipButton() {
  Guard([] { InGameManager::Instance()->GoResultPanel(); });
}

void InGameUIManager::SetGameTimerData(int timerData) {
  InGameManager& match = *InGameManager::Instance();
  // A repeated number is dropped before the match is asked about its local timer. The display
  // starts at 0, so a first value of 0 changes nothing.
  if (timerData == numberDisplay->GetValue() || !match.CheckDiffLocalTimer()) return;
  if (match.matchingMode != Define::MatchingMode::Custom) match.CheckIsMeasures(timerData);
  // The look changes when 11 or less arrives and stays for the numbers after it, as further calls
  // do nothing until Init.
  if (timerData <= END_COUNT_SECONDS) numberDisplay->SetGameEndCountMode();
  numberDisplay->SetValue(timerData);
}

void InGameUIManager::OpenCountDownText() { countDownController->GetNode().SetActive(true); }
void InGameUIManager::CloseCountDownText() { countDownController->GetNode().SetActive(false); }
void InGameUIManager::SetValueCountDownText(int number) { countDownController->PlayCountDownAnimation(number); }
void InGameUIManager::PlayStartAnimation() { countDownController->PlayStartAnimation(); }
void InGameUIManager::PlayHomeRunAnimation() { countDownController->PlayHomeRunAnimation(); }

void InGameUIManager::PlayFinishAnimation() {
  countDownController->PlayFinishAnimation();
  AudioManager::Instance()->PlaySE("GAME_END_GONG");
}

}  // namespace qb
