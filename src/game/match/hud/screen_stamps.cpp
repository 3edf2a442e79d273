/*
 * Handles the stamps that players show each other in a match, from the local player's buttons to
 * the pop-ups. A press reaches OnClickStampButton, which sends the stamp to the room and then
 * feeds the same id to PopUpStamp under the local sender id. PopUpStamp drops what does not suit
 * the phase and shows the rest on the screen, above the unit, or both. stampDic keeps a screen
 * icon per sender for reuse, and myStamp points at the local one, which blocks a new press while
 * it is active.
 */
#include "engine/base/guard.h"
#include "engine/ui/box.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/stamp_controllers.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

using Stamp = Define::StampImageType;

void ShowAboveUnit(const Seat& seat, Stamp stamp) {
  if (const Ref<UnitController> unit = seat.Unit()) unit->PopUpStamp(stamp);
}

}  // namespace

void InGameUIManager::SetUpStampGroup() {
  // Button 0 gets id 0 and greeting_1, button 1 gets id 1 and the id after greeting_1. Both groups
  // of ids must therefore stay consecutive.
  for (int index = 0; index < std::ssize(stampButtons); ++index) {
    stampButtons[index]->SetUp(index, static_cast<int>(Stamp::greeting_1) + index);
  }
  ChangeStampGroupType(Define::StampGroupType::gameStart);
}

void InGameUIManager::ChangeStampGroupType(Define::StampGroupType stampGroupType) {
  for (const Ref<StampButtonController>& button : stampButtons) button->ChangeStampMode(stampGroupType);
}

void InGameUIManager::OpenStampButtonGroup() { stampButtonGroup->SetActive(true); }
void InGameUIManager::CloseStampButtonGroup() { stampButtonGroup->SetActive(false); }

void InGameUIManager::OnClickStampButton(int messageId) {
  Guard([&] {
    if (IsAliveMyStamp()) return;
    InGameManager& match = *InGameManager::Instance();
    roomSocketController->Message(messageId);
    PopUpStamp(roomSocketController->senderId, messageId, true);
    match.ChangeTargetPositionAI(messageId);
    ++match.myUnit->playerCubeController->useStampCount;
  });
}

bool InGameUIManager::IsAliveMyStamp() const {
  const InGameManager& match = *InGameManager::Instance();
  // Until the result the local icon tells whether a stamp is up. On the result screen stamps
  // appear only above units, so the unit is asked, and a missing seat or unit counts as busy,
  // which ignores the press.
  if (!match.isResult) return myStamp && myStamp->GetNode().IsActive();
  return !match.myUnit || !match.myUnit.Unit() || match.myUnit.Unit()->IsAliveStamp();
}

// Landmarks are pointed out until the end; greetings are for before and after the chase.
bool InGameUIManager::SuitsPhase(int stampId) const {
  const auto stamp = static_cast<Stamp>(stampId);
  const bool isOver = InGameManager::Instance()->isEndGame;
  if (stamp < Stamp::stamp_1 || stamp > Stamp::greeting_5) return false;
  // These comparisons rest on the order of the enum: ids below surprise pass until the end, ids
  // above it pass before the hunters start or after the end, and surprise itself passes at both
  // times.
  if (stamp < Stamp::surprise) return !isOver;
  return stamp == Stamp::surprise || isOver || !roomSocketController->isStartGameTracker;
}

void InGameUIManager::PopUpStamp(const std::string& stampSenderId, int stampId, bool isMyStamp) {
  const InGameManager& match = *InGameManager::Instance();
  const Seat seat = match.FindSeat(stampSenderId);
  if (!seat || !SuitsPhase(stampId)) return;
  const auto stamp = static_cast<Stamp>(stampId);
  // Returning here leaves stampDic and myStamp untouched, so no screen icon is made for these
  // stamps.
  if (stamp == Stamp::surprise || match.isResult) return ShowAboveUnit(seat, stamp);

  // A reference into the table, so the icon created below is stored for the sender's next stamp.
  Ref<StampIconController>& popUp = stampDic[stampSenderId];
  if (!popUp) {
    Node& container = isMyStamp ? *myStampContainer : *stampContainer;
    popUp = Node::Instantiate(stampTemplate, &container).Get<StampIconController>();
  }
  if (isMyStamp) {
    myStamp = popUp;
  } else {
    ShowAboveUnit(seat, stamp);
  }
  popUp->PopUpStamp(seat->userName, stampId, isMyStamp, seat.ShownMoxtarId());
}

void InGameUIManager::ClearStampContainers() {
  myStampContainer->DestroyChildren();
  stampContainer->DestroyChildren();
  // The entries must go along with their nodes; otherwise the next stamp would try to reuse a
  // destroyed icon.
  stampDic.clear();
}

}  // namespace qb
