/*
 * Takes the player into a room, keeps the wait alive and leads out again. OnEnable resets the
 * panel through Initialize, which clears `isConnect`, so it has to run before OnStart connects.
 * Connect then picks a forced offline match, a room with a pass or a random room from the flags of
 * CommonPanelManager. While waiting, OnStep moves the dots and OnFrame runs the count-down of a
 * room with a pass. `isCloseRoom` ties these to the seats and settings code: while it is true the
 * count-down may appear and a room master may be offered the start button.
 */
#include <fmt/core.h>

#include "engine/base/guard.h"
#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/delay_action.h"
#include "game/core/general_data_manager.h"
#include "game/core/settings.h"
#include "game/core/text/localize.h"
#include "game/core/widgets/ui_object_fader.h"
#include "game/match/hud/number_display_controller.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_icon_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using Define::MatchingMode;

// Compared with `>`, so nine violations still pass and the tenth has consequences.
constexpr int TOLERATED_VIOLATIONS = 9;
constexpr float TEAM_ROOM_SECONDS = 120;
constexpr float CUSTOM_ROOM_SECONDS = 180;
constexpr float RETURN_BUTTON_DELAY = 2;
constexpr int SHARE_TEXT_COUNT = 3;

CommonPanelManager& Common() { return *CommonPanelManager::Instance(); }
std::vector<std::string> Tips() { return GeneralDataManager::Instance()->GetTipsTextData(); }

}  // namespace

// A way into a room that has a pass.
struct MatchingInfoPanelManager::RoomKind {
  // Points at the flag in CommonPanelManager that selects this kind. EnterChosenRoom tries the
  // kinds in table order, and the first flag that is set wins.
  bool CommonPanelManager::*isChosen;
  MatchingMode mode;
  void (RoomSocketController::*enter)(const std::string& roomPass);
  bool isCreator;
};

bool MatchingInfoPanelManager::IsTeamGame() { return Common().isCreateTeamGame || Common().isJoinTeamGame; }
bool MatchingInfoPanelManager::IsCustomGame() { return Common().isCreateCustomGame || Common().isJoinCustomGame; }

void MatchingInfoPanelManager::OnCreate() {
  // The text keys count from 1, while the list they fill is indexed from 0.
  for (int number = 1; number <= SHARE_TEXT_COUNT; ++number) {
    shareTextList.push_back(Localized("SHARE_ROOM_MATCH_TEXT_" + std::to_string(number)));
  }
  timelinePlayer->onStopped.Add(*this, &MatchingInfoPanelManager::OnTimelineStopped);
}

void MatchingInfoPanelManager::OnEnable() {
  Guard([this] {
    Common().SetBackButtonEvent(
        [] { Common().OpenCommonPopUp(Localized("ASL_END_GAME"), [](bool) { World::Current().RequestQuit(); }); });
    audioSource->volume = PlayerDataManager::Instance()->GetSEVolume();
    currentTipsIndex = Random::Range(0, static_cast<int>(Tips().size()));
    ShowTips();
    Common().UpdateCoinText();
    Initialize();
  });
}

// Ends a pending wait for the return button, so that it does not show the button on a disabled
// panel.
void MatchingInfoPanelManager::OnDisable() { showReturnButtonCoroutine.Stop(); }

void MatchingInfoPanelManager::Initialize() {
  isConnect = isRoomMaster = false;
  isMatching = true;
  // Only ever raises the flag. A value left over from an earlier private room is lowered in
  // EnterChosenRoom, on the way into a random one.
  if (IsTeamGame() || IsCustomGame()) isCloseRoom = true;
  returnButton->SetActive(IsTeamGame());
  roomPassBase->SetActive(IsTeamGame() || IsCustomGame());
  forceStartButton->SetActive(false);
  // An inactive node is what marks a seat as vacant, so hiding the icons empties the room for
  // InitializeMachingIcon. The flag goes back to hunter so that nobody looks like the survivor
  // before the selection.
  for (const Ref<MatchingIconController>& icon : matchingIcons) {
    icon->ChangeMoxtarFlag(true);
    icon->ChangePartyIcon(false);
    icon->GetNode().SetActive(false);
  }
  matchingText->SetActive(true);
  AudioManager::Instance()->PlayBGM("MATCHING");
  LabelForceStartButton(false);
  numberDisplay->Init();
  countTime = 0;
}

void MatchingInfoPanelManager::OnStart() {
  Guard([this] {
    tipsText->Align(CurrentLanguage() == SystemLanguage::Japanese ? ui::Anchor::Center : ui::Anchor::Left);
    forceStartButton->SetActive(false);
    Connect();
  });
}

void MatchingInfoPanelManager::Connect() {
  // Lets one call through until Initialize clears the flag again.
  if (std::exchange(isConnect, true)) return;
  GeneralDataManager& general = *GeneralDataManager::Instance();
  general.isForceOfflineAndMoxtar = false;
  SetMatchingMode(MatchingMode::Normal);
  // Too many violations turn a random match into an offline one. Team and custom rooms are exempt.
  // The flag has to be set before EnterChosenRoom, which reads it.
  if (PlayerDataManager::Instance()->GetViolationCount() > TOLERATED_VIOLATIONS && !IsTeamGame() && !IsCustomGame()) {
    Log::Error("tyoubatsu");
    general.isForceOffline = true;
  }
  Guard([this] { EnterChosenRoom(); });
  general.isForceOffline = false;  // The wish was for this match alone, and the room has taken its copy.
}

void MatchingInfoPanelManager::EnterChosenRoom() {
  static constexpr RoomKind KINDS[] = {
      {&CommonPanelManager::isCreateTeamGame, MatchingMode::Room, &RoomSocketController::CreateTeamRoom, true},
      {&CommonPanelManager::isJoinTeamGame, MatchingMode::Room, &RoomSocketController::JoinTeamRoom, false},
      {&CommonPanelManager::isCreateCustomGame, MatchingMode::Custom, &RoomSocketController::CreateCustomRoom, true},
      {&CommonPanelManager::isJoinCustomGame, MatchingMode::Custom, &RoomSocketController::JoinCustomRoom, false},
  };
  // Comes before every way in, so even a forced offline match needs a network here. Both ways of
  // answering the popup leave the room; the open parameter list lets one lambda serve the callback
  // with a bool and the one without.
  if (!IsNetworkReachable()) {
    const auto leave = [self = Ref(this)](auto...) { self->OnClickReturnTopButton(); };
    return Common().OpenCommonPopUp(Localized("WARNING_OFFLINE_START_GAME_POPUP"), leave, leave);
  }
  // Checked ahead of the table, so a forced offline match ignores any chosen private room.
  if (GeneralDataManager::Instance()->isForceOffline) return roomSocketController->JoinRoom();
  for (const RoomKind& kind : KINDS) {
    if (Common().*kind.isChosen) return EnterPrivateRoom(kind);
  }
  isCloseRoom = false;
  roomSocketController->JoinRoom();
}

void MatchingInfoPanelManager::EnterPrivateRoom(const RoomKind& kind) {
  const bool isCustom = kind.mode == MatchingMode::Custom;
  SetMatchingMode(kind.mode);
  if (isCustom) {
    InitRoomSettingPopUp();
    Common().CloseCoinPanel();
  }
  // Has to precede SetGameTimerData below, which does nothing while this is false.
  isCloseRoom = true;
  std::invoke(kind.enter, *roomSocketController, isCustom ? Common().customRoomPass : Common().teamRoomPass);
  tips->SetActive(false);
  SetRoomInfo(isCustom);

  roomOpenTime = isCustom ? CUSTOM_ROOM_SECONDS : TEAM_ROOM_SECONDS;
  // The creator's clock starts at once from the full time. A guest arrives when part of it is
  // already gone, so the display stays hidden, and OnFrame idle, until OnSyncTimer shows it.
  if (kind.isCreator) {
    SetGameTimerData(roomOpenTime);
  } else {
    numberDisplay->GetNode().SetActive(false);
  }

  // After the delay the creator of a team room gets the button back in any case. Others get it
  // only if the room is still gathering: a guest whose team room was opened within the two seconds
  // sees no button.
  const bool mayAlwaysLeave = kind.isCreator && !isCustom;
  returnButton->SetActive(false);
  StartRoutine(DelayAction::Delay(RETURN_BUTTON_DELAY, [this, mayAlwaysLeave] {
    if (mayAlwaysLeave || isCloseRoom) returnButton->SetActive(true);
  }));
}

void MatchingInfoPanelManager::SetMatchingMode(MatchingMode mode) {
  InGameManager::Instance()->matchingMode = matchingMode = mode;
}

void MatchingInfoPanelManager::SetRoomInfo(bool isCustomRoom) {
  roomPassBase->SetActive(true);
  roomPass->SetText(isCustomRoom ? Common().customRoomPass : Common().teamRoomPass);
}

// ---- The room's count-down

void MatchingInfoPanelManager::OnFrame() {
  Guard([this] {
    // A hidden display also halts the clock: `countTime` grows only while the count-down is
    // visible.
    if (matchingMode == MatchingMode::Normal || !numberDisplay->GetNode().IsActive()) return;
    countTime += Time::Delta();
    const float secondsLeft = roomOpenTime - countTime;
    // The number is cut, not rounded. In a team room at 119.4 seconds, 0.6 are left and the
    // display reads 0, yet the buttons stay until the full 120 have passed.
    SetGameTimerData(std::max(secondsLeft, 0.f));
    if (secondsLeft > 0) return;
    // Time is up, so neither starting nor leaving is offered any more. The room itself is not
    // closed here; that is RemoveRoom's work.
    forceStartButton->SetActive(false);
    returnButton->SetActive(false);
  });
}

void MatchingInfoPanelManager::SetGameTimerData(float timerData) {
  // Once the room has stopped gathering, a late call must not bring the count-down back.
  if (!isCloseRoom) return;
  numberDisplay->GetNode().SetActive(true);
  numberDisplay->SetValue(TruncateToInt(timerData));
}

void MatchingInfoPanelManager::OnSyncTimer() {
  if (isCloseRoom) numberDisplay->GetNode().SetActive(true);
}

// Shared by opening a room and by both kinds of start. Hiding the display also stops the counting
// in OnFrame.
void MatchingInfoPanelManager::StopGathering() {
  isCloseRoom = false;
  forceStartButton->SetActive(false);
  numberDisplay->GetNode().SetActive(false);
}

void MatchingInfoPanelManager::OpenRoom() {
  StopGathering();
  returnButton->SetActive(false);
}

void MatchingInfoPanelManager::RemoveRoom() {
  // The connection goes first, so the room is already left while the popup waits for an answer.
  roomSocketController->CloseConnection();
  Common().OpenCommonPopUp(
      Localized("TEAM_ROOM_TIME_UP_POPUP"), [](bool) { Common().LoadInGameScene({}, true); },
      [] { Common().LoadOutGameScene([] { Common().OpenCoinPanel(); }); });
}

// ---- Leaving, and asking friends along

void MatchingInfoPanelManager::ShowReturnButtonAfter(float seconds) {
  // Only the latest wait counts. If a room fills at second 0 and the selection ends at second 5,
  // the button comes at 5 + 6 = 11, not at 10.
  showReturnButtonCoroutine.Stop();
  showReturnButtonCoroutine = StartRoutine(DelayAction::Delay(seconds, [this] { returnButton->SetActive(true); }));
}

void MatchingInfoPanelManager::OnClickReturnTopButton() {
  roomSocketController->CloseConnection();
  if (IsNetworkReachable()) InGameManager::Instance()->TakeBackProvisionalResult();
  Common().LoadOutGameScene();
}

void MatchingInfoPanelManager::OnClickRoomIdShareButton() {
  const std::string& invitation = shareTextList.at(Random::Range(0, SHARE_TEXT_COUNT));
  Platform::Get().storefront->Share(fmt::format("{} [RoomId:{}] #Quellbrook", invitation, roomPass->Text()));
}

// ---- Passing the time

void MatchingInfoPanelManager::OnStep() {
  Guard([this] {
    // PlaySelectedHumanAnimation clears the flag, which ends the dots for good until Initialize.
    if (!isMatching) return;
    currentTime += Time::Delta();
    if (currentTime <= matchingTextUpdateSpan) return;
    currentTime = 0;
    const std::string word = Localized("MATCHING");
    // The label's own text is the state: it gains a dot at each step and falls back to the bare
    // word after the third, a cycle of four steps or roughly two seconds.
    matchingText->SetText(matchingText->Text() == word + "..." ? word : matchingText->Text() + ".");
  });
}

void MatchingInfoPanelManager::ShowTips() {
  const std::vector<std::string> all = Tips();
  // The list is fetched anew each time and may be empty. An index beyond its end leaves the old
  // text standing.
  if (currentTipsIndex < std::ssize(all)) tipsText->SetText(all[currentTipsIndex]);
  tipsTextFader->GetNode().SetActive(true);
}

void MatchingInfoPanelManager::OnClickBG() {
  if (isChangingTips || !tips->IsActive()) return;
  // Wraps to the first tip: with five tips, 4 becomes 5 and then 0. An empty list also gives 0,
  // which ShowTips tolerates.
  if (++currentTipsIndex >= std::ssize(Tips())) currentTipsIndex = 0;
  ChangeTips();
}

void MatchingInfoPanelManager::ChangeTips() {
  // Taps are dropped from here until the fader reports completion, so two fades never overlap. The
  // new text is set in FadeOut's callback, not before the fade.
  isChangingTips = true;
  tipsTextFader->onComplateFadeId = [this] { isChangingTips = false; };
  tipsTextFader->FadeOut([this] { ShowTips(); });
}

}  // namespace qb
