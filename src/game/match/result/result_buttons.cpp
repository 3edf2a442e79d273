// The ways out of the result screen, and its share of the replay's controls.
#include "engine/base/guard.h"
#include "engine/base/json.h"
#include "engine/platform/http.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/endpoints.h"
#include "game/core/text/localize.h"
#include "game/match/in_game_manager.h"
#include "game/match/replay/replay_manager.h"
#include "game/match/result/result_panel_manager.h"
#include "game/match/result/result_widgets.h"
#include "game/net/room_socket_controller.h"

namespace qb {
namespace {

using Replay::ReplayManager;

constexpr float LOADING_PANEL_ALPHA = 0.8f;
constexpr char MAINTENANCE_KEY[] = "MAINTENANCE_ROOM_MATCH_SERVER_POPUP";

// Both ways out of the screen go through here before another scene is loaded.
void EndReplay() {
  ReplayManager::Instance()->Pause();
  ReplayManager::Instance()->Reset();
}

void GoHome() { CommonPanelManager::Instance()->LoadOutGameScene(); }

// Takes down the loading panel that ReturnToRoom() opened, then leads home whatever the player
// answers.
void GoHomeAfterPopUp(std::string_view textKey) {
  CommonPanelManager& common = *CommonPanelManager::Instance();
  common.CloseLoadingPanel();
  common.OpenCommonPopUp(
      Localized(textKey), [](bool) { GoHome(); }, GoHome);
}

}  // namespace

void ResultPanelManager::OnEnable() {
  // The handler is kept by the panel manager, which may outlive this screen, so it holds a Ref and
  // tests it before the call.
  CommonPanelManager::Instance()->SetBackButtonEvent([self = Ref(this)] {
    if (self) self->OnClickReturnTopButton();
  });
  ReplayManager::Instance()->OnReplayTimeChange.Add(*this, &ResultPanelManager::ReplayFinishCheck);
  AudioManager::Instance()->SwitchAudioListener(true);
}

// Offers the next match or the way back into the room, by matching mode, and always the way home.
void ResultPanelManager::ShowEndButtons() {
  (Match().matchingMode == Define::MatchingMode::Normal ? RestartButton : ReturnRoomButton)->SetActive(true);
  ReturnTopButton->SetActive(true);
}

// Takes the screen back to its state before a match. The lines of the list are only hidden and
// stay in the vector.
void ResultPanelManager::Initialize() {
  MoxtarWinPanel->SetActive(false);
  HumanWinPanel->SetActive(false);
  for (const auto& line : resultCoinDescriptions) line->GetNode().SetActive(false);
  resultBonus.Clear();
  replayButton->SetActive(false);
}

void ResultPanelManager::OnClickReturnTopButton() {
  Guard([] {
    EndReplay();
    GoHome();
  });
}

void ResultPanelManager::OnClickRestartButton() {
  Guard([this] {
    // The room connection goes first, then the replay, then the screen's own state; only after
    // that is a new scene or the waiting room asked for.
    Match().roomSocketController->CloseConnection();
    EndReplay();
    Initialize();
    GetNode().SetActive(false);
    Match().matchingIconContainer.Clear();
    if (Match().matchingMode != Define::MatchingMode::Normal) return ReturnToRoom();
    CommonPanelManager::Instance()->LoadInGameScene();
  });
}

// The waiting room finds its own way back in; this only asks whether the room is still there.
void ResultPanelManager::ReturnToRoom() {
  CommonPanelManager& common = *CommonPanelManager::Instance();
  common.OpenLoadingPanel(LOADING_PANEL_ALPHA);
  const bool isCustom = Match().matchingMode == Define::MatchingMode::Custom;
  // Custom rooms and team rooms keep their passes in separate fields, and the server takes either
  // as roomId.
  const Json request = {{"roomId", isCustom ? common.customRoomPass : common.teamRoomPass}};

  // Any reply but these two words counts as a room that still exists. Neither callback captures
  // this screen, which is already hidden when the answer comes.
  const auto replied = [](const std::string& reply) {
    if (reply == "stopped") return GoHomeAfterPopUp(MAINTENANCE_KEY);
    if (reply == "false") return GoHomeAfterPopUp("NOT_FOUND_ROOM_POPUP");
    CommonPanelManager::Instance()->LoadInGameScene();
  };
  // The player sees the maintenance text for a failed request too; the real reason goes only to
  // the log.
  const auto failed = [](const std::string& reason) {
    Log::Error("{}", reason);
    GoHomeAfterPopUp(MAINTENANCE_KEY);
  };
  Http::PostJson(this, Define::ROOM_MACHING_SERVER_HOST() + "getRoomHost", WriteJson(request), replied, failed);
}

// The button covers the map, so it also goes when the slider is moved back.
void ResultPanelManager::ReplayFinishCheck(float /*progress*/) {
  // The slider value is normalised, so 1 is the end of the replay: at 0.99 the button is hidden.
  replayButton->SetActive(ReplayManager::Instance()->GetSlideNormalizedValue() >= 1);
}

void ResultPanelManager::OnClickGameReplayButton() {
  ReplayManager::Instance()->ReplayReplay();
  // Hidden at once, without waiting for the next time change to reach ReplayFinishCheck().
  replayButton->SetActive(false);
}

}  // namespace qb
