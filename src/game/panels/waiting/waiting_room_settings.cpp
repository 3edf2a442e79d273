/*
 * Holds a room master's choices for a custom match and sends them off when it starts.
 * InitRoomSettingPopUp has to run first, since it fills the tables that ShowRoomSettings reads
 * with `at`. Each arrow changes one choice and redraws all the labels, so labels and choices
 * cannot drift apart. Nothing goes to the server until StartCustomGame, which settles the random
 * stage and passes the rest on. The start button also serves team rooms, which use none of these
 * choices.
 */
#include <algorithm>

#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/ui/button.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/text/localize.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"

namespace qb {
namespace {

constexpr int SHORTEST_GAME = 60;  // seconds
constexpr int LONGEST_GAME = 250;
constexpr int GAME_TIME_STEP = 10;
constexpr int USUAL_GAME = 150;

int Stepped(int index, size_t choices, bool isRight) {
  // Adding the count keeps the left step from going negative: of 3 choices, 0 to the left is (0 +
  // 3 - 1) % 3 = 2, and 2 to the right is 6 % 3 = 0. The count must not be zero.
  const int count = static_cast<int>(choices);
  return (index + count + (isRight ? 1 : -1)) % count;
}

// The list's size when it lacks the value.
template <class T>
int IndexOf(const std::vector<T>& list, const T& value) {
  return static_cast<int>(std::ranges::find(list, value) - list.begin());
}

}  // namespace

void MatchingInfoPanelManager::InitRoomSettingPopUp() {
  for (const GameStageParamter& stage : GameDatas::GameStageDatas) stageIdDic[stage.id] = Localized(stage.name);
  // One past the last stage: with 4 stages, ids 0 to 3, random is 4. The arrows step through the
  // ids themselves, so the ids have to run from 0 without gaps.
  roomSettingStageId = GameDatas::GameStageDatas.Count();
  stageIdDic[roomSettingStageId] = Localized("RANDOM");
  ListPlayers();
  // Gives 20 entries, with the usual 150 at index 9. The usual time has to lie on a step, or
  // IndexOf returns the size and `at` throws.
  for (int seconds = SHORTEST_GAME; seconds <= LONGEST_GAME; seconds += GAME_TIME_STEP) timerList.push_back(seconds);
  roomSettingTimer = IndexOf(timerList, USUAL_GAME);
  treasureDic = usableItemDic = {{true, Localized("ON")}, {false, Localized("OFF")}};
  NPCDic = {{true, Localized("ROOM_MATCH_NPC_SETTING_ON")}, {false, Localized("ROOM_MATCH_NPC_SETTING_OFF")}};
  ShowRoomSettings();
}

void MatchingInfoPanelManager::ListPlayers() {
  playerSenderIdList = InGameManager::Instance()->playerDatas.Keys();
  // Random stands last, so one step right from it wraps to the first player and one step left
  // reaches the last.
  playerSenderIdList.emplace_back(RANDOM_SURVIVOR);
}

void MatchingInfoPanelManager::ShowRoomSettings() {
  // The random entry has no seat and so gets the random label, as does a chosen player whose seat
  // is gone.
  const Seat survivor = InGameManager::Instance()->FindSeat(roomSettingHumanSenderId);
  stageSelectText->SetText(stageIdDic.at(roomSettingStageId));
  humanSelectText->SetText(survivor ? survivor->userName : Localized("RANDOM"));
  itemUsableSelectText->SetText(usableItemDic.at(roomSettingUsableItem));
  gameTimeSelectText->SetText(std::to_string(timerList.at(roomSettingTimer)));
  treasureSelectText->SetText(treasureDic.at(roomSettingUsableTreasure));
  NPCSelectText->SetText(NPCDic.at(roomSettingUseNpc));
}

void MatchingInfoPanelManager::OnClickRoomSettingButton() {
  // Players may have come or gone since the last time, so the list is rebuilt, and a choice that
  // has left falls back to random.
  ListPlayers();
  if (!Contains(playerSenderIdList, roomSettingHumanSenderId)) roomSettingHumanSenderId = RANDOM_SURVIVOR;
  ShowRoomSettings();
  roomSettingPopUp->SetActive(true);
}

void MatchingInfoPanelManager::CloseRoomSettingPopUp() { roomSettingPopUp->SetActive(false); }

void MatchingInfoPanelManager::OnClickStageSelectButton(bool isRight) {
  roomSettingStageId = Stepped(roomSettingStageId, stageIdDic.size(), isRight);
  ShowRoomSettings();
}

void MatchingInfoPanelManager::OnClickHumanSelectButton(bool isRight) {
  const int index = IndexOf(playerSenderIdList, roomSettingHumanSenderId);
  roomSettingHumanSenderId = playerSenderIdList.at(Stepped(index, playerSenderIdList.size(), isRight));
  ShowRoomSettings();
}

void MatchingInfoPanelManager::OnClickTimerSelectButton(bool isRight) {
  roomSettingTimer = Stepped(roomSettingTimer, timerList.size(), isRight);
  ShowRoomSettings();
}

// With two values either arrow leads to the other, so the direction is ignored here and in the two
// switches below.
void MatchingInfoPanelManager::OnClickItemUsableSelectButton(bool) {
  roomSettingUsableItem = !roomSettingUsableItem;
  ShowRoomSettings();
}

void MatchingInfoPanelManager::OnClickTreasureSelectButton(bool) {
  roomSettingUsableTreasure = !roomSettingUsableTreasure;
  ShowRoomSettings();
}

void MatchingInfoPanelManager::OnClickNPCSelectButton(bool) {
  roomSettingUseNpc = !roomSettingUseNpc;
  ShowRoomSettings();
}

void MatchingInfoPanelManager::OnClickForceStartButton() {
  Guard([this] {
    switch (matchingMode) {
      // Gathering stops first, which hides the button and the count-down before the request goes
      // out.
      case Define::MatchingMode::Room: StopGathering(); return roomSocketController->ForceStartGame();
      case Define::MatchingMode::Custom: return StartCustomGame();
      case Define::MatchingMode::Normal: Log::Error("invalid maching mode"); return returnButton->SetActive(false);
    }
  });
}

void MatchingInfoPanelManager::StartCustomGame() {
  // The chosen player may have left since the popup was used. Returning before StopGathering keeps
  // the room gathering and the button in place, so the master can choose again.
  if (roomSettingHumanSenderId != RANDOM_SURVIVOR && !InGameManager::Instance()->FindSeat(roomSettingHumanSenderId)) {
    const std::string message = Localized("INVALID_HUMAN_SELECT_IN_CUSTOMMATCH_POPUP");
    return CommonPanelManager::Instance()->OpenCommonPopUp(message, [](bool) {});
  }
  StopGathering();
  if (!Contains(playerSenderIdList, roomSettingHumanSenderId)) roomSettingHumanSenderId = RANDOM_SURVIVOR;
  // The random entry's id is not among the stages, so a stage is drawn here and the server
  // receives a real id. A random survivor, by contrast, is sent as 0.
  const bool isStageChosen = GameDatas::GameStageDatas.Has(roomSettingStageId);
  roomSocketController->StartCustomGame({
      .StageId = isStageChosen ? roomSettingStageId : InGameManager::GetRandomStageData().first,
      .HumanPlayerSenderId = text::ToInt(roomSettingHumanSenderId),
      .UsableItem = roomSettingUsableItem,
      .Timer = timerList.at(roomSettingTimer),
      .UsableTreasure = roomSettingUsableTreasure,
      .UseNpc = roomSettingUseNpc,
  });
}

}  // namespace qb
