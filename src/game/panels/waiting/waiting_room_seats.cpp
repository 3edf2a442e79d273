/*
 * Keeps the row of icons in step with the players in the room and plays the reveal of the
 * survivor. An icon's active node means a taken seat: arrivals take the first inactive icon,
 * departures hide theirs again. `isRoomMaster`, set by the player's own card or by
 * SelectedRoomMaster, decides together with `isCloseRoom` and the number of players whether the
 * start button shows. For the reveal, the `isMoxtar` flags have to be set before
 * PlaySelectedHumanAnimation, whose callback waits for the timeline to stop.
 */
#include <algorithm>

#include "engine/base/guard.h"
#include "engine/ui/button.h"
#include "game/core/audio_manager.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_icon_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"

namespace qb {
namespace {

using Define::MatchingMode;

// Seats are counted from 0, so an arrival with this index fills the room.
constexpr int LAST_SEAT = Define::MAX_GAME_PLAYER - 1;
// How long a start may keep the player waiting before there is a way out.
constexpr float PATIENCE_WHEN_FULL = 10;
constexpr float PATIENCE_AFTER_SELECTION = 6;

int PlayerCount() { return InGameManager::Instance()->playerDatas.Count(); }

}  // namespace

void MatchingInfoPanelManager::InitializeMachingIcon(int iconIndex, SeatCard card) {
  AudioManager::Instance()->PlaySE("MATCHING_USER_POP");
  const bool isMine = card.senderId == roomSocketController->senderId;
  // Only the player's own card may change the role; the cards of others pass through here too.
  if (isMine) isRoomMaster = card.isRoomMaster;
  const auto vacant = std::ranges::find_if(matchingIcons, [](const auto& icon) { return !icon->GetNode().IsActive(); });
  if (std::ssize(matchingIcons) < iconIndex - 1 || vacant == matchingIcons.end()) {
    return Log::Error("InitializeMachingIcon error");
  }

  // Emptied fields make SetUp hide the party icon and the short id. The card is a copy, so the
  // caller's stays as it was.
  if (matchingMode == MatchingMode::Custom) card.roomPass = card.guidShort = "";
  card.isRoomMaster = card.isRoomMaster && IsTeamGame();
  MatchingIconController& icon = **vacant;
  icon.GetNode().SetActive(true);
  icon.SetUp(card);
  icon.ChangeIcon();

  LabelForceStartButton(iconIndex == LAST_SEAT);
  if (matchingMode == MatchingMode::Normal && iconIndex == LAST_SEAT) ShowReturnButtonAfter(PATIENCE_WHEN_FULL);
  // Index 0 is the first player, alone in the room. From 1 on there are at least two, enough for a
  // start.
  if (iconIndex >= 1 && isRoomMaster && isCloseRoom) forceStartButton->SetActive(true);
}

void MatchingInfoPanelManager::InactiveMatchingIcon(const std::string& senderId) {
  for (const Ref<MatchingIconController>& icon : matchingIcons) {
    if (icon->senderId != senderId) continue;
    icon->GetNode().SetActive(false);
    LabelForceStartButton(false);
  }
  // The count has to be without the leaver already, so `playerDatas` must be updated before this
  // call.
  if (isRoomMaster && PlayerCount() == 1) forceStartButton->SetActive(false);
}

// A team room that is not full is opened to anyone, rather than started.
void MatchingInfoPanelManager::LabelForceStartButton(bool isFull) {
  if (matchingMode == MatchingMode::Normal) return;
  forceStartButtonText->SetText(matchingMode == MatchingMode::Custom || isFull ? "Start" : "ルームを開放");
}

void MatchingInfoPanelManager::SelectedRoomMaster(const std::string& roomMasterSenderId) {
  for (const Ref<MatchingIconController>& icon : matchingIcons) {
    if (icon->senderId == roomMasterSenderId) icon->ChangeRoomMasterIcon(true);
  }
  if (roomMasterSenderId != roomSocketController->senderId) return;
  isRoomMaster = true;
  if (!isCloseRoom) return;
  if (PlayerCount() > 1) forceStartButton->SetActive(true);
  if (IsCustomGame()) roomSettingButton->SetActive(true);
}

void MatchingInfoPanelManager::PlaySelectedHumanAnimation(Action callback) {
  isMatching = false;
  matchingText->SetActive(false);
  stoppedTimelineAction = std::move(callback);
  // Only x follows the survivor's icon; the fist keeps its own height.
  fistContainer->SetPosition({GetHumanPlayerIconPosition().x, fistContainer->Position().y, 0});
  timelinePlayer->Play();
}

Vec2 MatchingInfoPanelManager::GetHumanPlayerIconPosition() const {
  // Stays at the origin when no icon is flagged as survivor.
  Vec2 position{0, 0};
  for (const Ref<MatchingIconController>& icon : matchingIcons) {
    if (!icon->isMoxtar) position = icon->GetNode().Position();
  }
  return position;
}

void MatchingInfoPanelManager::OnTimelineStopped(Timeline& director) {
  Guard([&] {
    // Started before the callback, so there is a way out even if the match does not follow.
    ShowReturnButtonAfter(PATIENCE_AFTER_SELECTION);
    if (timelinePlayer == &director) Call(stoppedTimelineAction);
  });
}

void MatchingInfoPanelManager::ActiveTargetArrowIcon() { targetArrowIcon->SetActive(true); }

void MatchingInfoPanelManager::MoveLastPlayerIcon() {
  Node& first = matchingIcons.at(0)->GetNode();
  // Changes the layout order only. `matchingIcons` keeps its order, so index 0 is still the same
  // icon afterwards.
  first.SetSiblingIndex(first.Parent()->ChildCount() - 1);
}

}  // namespace qb
