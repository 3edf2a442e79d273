// Who is in the room: the roster, arrivals, departures and the commander.
#include <set>

#include "engine/base/lists.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_message.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {
namespace {

using namespace MessagePackObjects;

// "0" to "3" stand for the local player and the computer players.
bool IsUsableMember(const PlayerDataSimple& member) {
  // Ids are checked against the game's tables here, before a unit is made from them. An empty
  // sender id is refused too.
  return !IsAnyOf(member.senderId, "", "0", "1", "2", "3") && GameDatas::MoxtarDatas.Has(member.moxtarDataId) &&
         GameDatas::MoxtarDatas.Has(member.fakeMoxtarDataId) && GameDatas::SurvivorDatas.Has(member.survivorDataId);
}

// The members must fit beside the local player and whoever has a seat already.
bool FitsTheTable(const std::vector<PlayerDataSimple>& members, const InGameManager& match) {
  // A set counts the local player once, even if they already have a seat of their own.
  std::set<std::string> senderIds{match.roomSocketController->senderId};
  for (const std::string& seated : match.playerDatas.Keys()) senderIds.insert(seated);
  for (const PlayerDataSimple& member : members) {
    // The insertion fails for an id that is present already, which refuses the local player's own
    // id, a seated player and a member listed twice.
    if (!IsUsableMember(member) || !senderIds.insert(member.senderId).second) return false;
  }
  // With a limit of 4, the local player, one seated player and two members fit, but a third member
  // makes five and the whole list is refused.
  return Count(senderIds) <= Define::MAX_GAME_PLAYER;
}

PlayerDataSimple ReadNewcomer(const RoomMessage& message) {
  const bool isRandomMatch = message.Event() == "join";
  // Either body is reduced to the RoomEntry that both share, so the rest need not know which kind
  // of join it was.
  const RoomEntry entry =
      isRandomMatch ? RoomEntry(message.Body<JoinMessageBody>()) : message.Body<JoinTeamRoomMessageBody>();
  // The sender id comes from the envelope, and the pass is the one held locally, not the one in
  // the body.
  return {.senderId = message.Sender(),
          .userName = entry.UserName,
          .moxtarDataId = entry.MoxtarDataId,
          .equipGearSlotId = entry.EquipGearSlotId,
          .survivorDataId = entry.SurvivorDataId,
          .survivorSkinOrderId = entry.SurvivorSkinOrderId,
          .orderId = entry.OrderId,
          .rank = entry.RankId,
          .rankSection = entry.RankSection,
          .titleName = entry.TitleName,
          .roomPass = isRandomMatch ? "" : CommonPanelManager::Instance()->teamRoomPass,
          .tensionLevel = entry.TensionLevel,
          .fakeMoxtarDataId = entry.FakeMoxtarDataId,
          .guid = entry.Guid};
}

}  // namespace

// A random match or a team room: the stage loads first, then the seats are made.
void RoomSocketController::OnRoster(const RoomMessage& message) {
  InGameManager& match = *InGameManager::Instance();
  // Acts on the first roster only. Once the local unit exists or a roster awaits its stage, a
  // further one does no more than reach OnEntryAnswered.
  if (message.HasBody() && !match.myUnit && !pendingRoster) {
    const CommonPanelManager& common = *CommonPanelManager::Instance();
    auto roster = message.Body<Roster>();
    if (!GameDatas::GameStageDatas.Has(roster.StageId)) {
      ReturnTop(true);
    } else if (AcceptRoster(roster, common.isCreateTeamGame || common.isJoinTeamGame)) {
      const auto& sets = GameDatas::GameStageDatas[roster.StageId].breakableObjectIds;
      // Stored before loading begins, so that joins and departures during the load can take the
      // waiting members into account.
      pendingRoster = roster;
      // A set of breakable objects that does not belong to this stage is replaced by the stage's
      // first.
      match.LoadGameStage(roster.StageId, sets.Contains(roster.BreakableObjectId) ? roster.BreakableObjectId : sets[0],
                          [this, stageId = roster.StageId] {
                            // Takes the roster out and leaves the member empty. Members who left
                            // during the load are already gone from it.
                            SeatRoster(std::exchange(pendingRoster, {}).value());
                            InGameUIManager::Instance()->SetMinimapBGImage(stageId);
                          });
    }
  }
  OnEntryAnswered(message);
}

// A custom room: the stage comes later, with the settings.
void RoomSocketController::OnCustomRoster(const RoomMessage& message) {
  // Without a body this does not count as an answer, so the entry timer keeps running.
  if (!message.HasBody()) return;
  if (!InGameManager::Instance()->myUnit && !pendingRoster) {
    CommonPanelManager& common = *CommonPanelManager::Instance();
    auto roster = message.Body<Roster>();
    if (AcceptRoster(roster, common.isCreateCustomGame || common.isJoinCustomGame)) SeatRoster(roster);
    common.CloseLoadingPanel();
  }
  OnEntryAnswered(message);
}

// Leaves in the roster only the members who still need a seat. One that cannot be seated leads home.
bool RoomSocketController::AcceptRoster(Roster& roster, bool isOwnRoom) {
  InGameManager& match = *InGameManager::Instance();
  auto& members = roster.OtherPlayerDatas;
  std::erase_if(members, [this](const PlayerDataSimple& member) { return member.senderId == senderId; });
  // Taken after the local player is removed but before the seated ones are. If the roster holds
  // the local player and B, and B is seated already, the list ends up empty, yet the local player
  // was not first and must not become room master.
  const bool isFirstInRoom = members.empty();
  std::erase_if(members, [&](const PlayerDataSimple& member) { return match.playerDatas.Contains(member.senderId); });
  if (!FitsTheTable(members, match)) {
    ReturnTop(true);
    return false;
  }

  // Every frame built from here on carries this id. It is set only after the whole roster has
  // passed.
  roomId = roster.RoomId;
  if (isOwnRoom && isFirstInRoom) matchingInfoPanelManager->SelectedRoomMaster(senderId);
  match.ChangeStartMatchingGameFlag();
  return true;
}

void RoomSocketController::SeatRoster(const Roster& roster) {
  InGameManager& match = *InGameManager::Instance();
  match.CreateOtherPlayerUnit(senderId, roster.OtherPlayerDatas);
  match.SetUpPlayerUnit(roster.OrderId);
}

void RoomSocketController::OnEntryAnswered(const RoomMessage& message) {
  // Another player's message says nothing about this entry, so it must not stop the timers.
  if (!message.IsOwn()) return;
  CommonPanelManager::Instance()->CloseLoadingPanel();
  StopEntryTimers();
}

void RoomSocketController::OnJoin(const RoomMessage& message) {
  if (message.IsOwn()) return;
  InGameManager& match = *InGameManager::Instance();
  const PlayerDataSimple newcomer = ReadNewcomer(message);
  // While the stage loads, the roster's members have no seats yet. They are counted with the
  // newcomer, or the table could be overfilled once they are seated.
  auto unseated = pendingRoster ? pendingRoster->OtherPlayerDatas : std::vector<PlayerDataSimple>();
  unseated.push_back(newcomer);
  // Both checks throw before SeatNewcomer, so a refused join leaves the seats as they were.
  Require(!match.isMatchingReady, "the roles are dealt already");
  Require(FitsTheTable(unseated, match), "the player cannot be seated");

  match.SeatNewcomer(newcomer, message.Event() == "join_team" ? newcomer.roomPass : "");
  match.ChangeStartMatchingGameFlag();
}

void RoomSocketController::OnDisconnected(const RoomMessage& message) {
  // Comes before the search for a seat, because a waiting member has none. Left in the roster, the
  // leaver would be seated when the stage has loaded.
  if (pendingRoster) {
    std::erase_if(pendingRoster->OtherPlayerDatas,
                  [&](const PlayerDataSimple& member) { return member.senderId == message.Sender(); });
  }

  InGameManager& match = *InGameManager::Instance();
  const Seat leaver = match.FindSeat(message.Sender());
  if (!leaver || !leaver->enemyCubeController || match.isEndGame) return;
  // Before the roles are ready, a leaver's seat is simply removed, and only while matching is
  // under way. Later the unit is needed in the match, so the computer takes it over.
  if (!match.isStartGame && !match.isMatchingReady) {
    if (match.isMatchingGame) match.RemoveSeat(message.Sender());
    return;
  }

  match.HandToComputer(leaver);
  // If the leaver was the survivor and the tracker has not started yet, the computer's survivor
  // must be started here.
  if (!leaver->isMoxtar && !isStartGameTracker) match.StartComputerSurvivor();
  const auto isOtherPerson = [&](const Seat& seat) { return seat != match.myUnit && !seat->isAI; };
  // Checked after the handover, so the leaver already counts as a computer player. If no other
  // person remains, the match goes on offline.
  if (std::ranges::none_of(match.playerDatas.Values(), isOtherPerson)) match.ForceChangeOfflineMode();
}

void RoomSocketController::OnSelectCommander(const RoomMessage&) {
  InGameManager& match = *InGameManager::Instance();
  match.isEnemyAICommander = true;
  // Once the tracker has started, the computer takes over within the running match. Before that,
  // the survivor is placed first and then started.
  if (isStartGameTracker) return match.SetUpCommandersNpcInGameTime(false);
  if (!match.humanUnit || !match.humanUnit->enemyCubeController || match.isEndGame) return;
  match.PlaceSurvivorAtRandom();
  match.StartComputerSurvivor();
}

}  // namespace qb
