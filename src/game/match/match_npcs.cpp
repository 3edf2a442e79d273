// Dealing the survivor's role, and the computer players who fill the empty seats.
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/title_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_icon_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"

namespace qb {
namespace {

constexpr float SHORTEST_FILL_WAIT = 0.1f;
constexpr float PAUSE_BEFORE_DEALING = 0.5f;
constexpr int LAST_NPC_THAT_MAY_SURVIVE = 2;

// Computer players trickle in like people do: one a second on average, at uneven moments.
std::vector<float> DrawFillWaits(int emptySeats) {
  std::vector<float> waits;
  // Each draw is taken from what is left, and the last seat takes the rest, so the waits add up to
  // the number of seats. With 3 seats, draws of 0.8 and 1.5 leave 0.7 for the third. No empty
  // seats give no waits.
  for (auto remaining = static_cast<float>(emptySeats); Count(waits) < emptySeats; remaining -= waits.back()) {
    waits.push_back(Count(waits) + 1 < emptySeats ? Random::Range(SHORTEST_FILL_WAIT, remaining) : remaining);
  }
  return waits;
}

std::string NpcName(const std::vector<int>& nameIds, int index) {
  const GeneralDataManager& general = *GeneralDataManager::Instance();
  // The list must hold the index and the name table must hold the id found there. If either fails,
  // or the name filter is on, the generic localized name is used.
  const bool isKnown = HasIndex(nameIds, index) && HasIndex(general.NpcNameMaster->dataArray, nameIds[index]);
  return isKnown && !PlayerDataManager::Instance()->isNameFilter ? general.GetAIName(nameIds[index])
                                                                 : Localized("MOXTAR_NAME");
}

std::string NpcTitle() {
  const bool isJapanese = PlayerDataManager::Instance()->GetLanguageSetting() == SystemLanguage::Japanese;
  // The title is entry 2, a joint and entry 1. Japanese takes a joint word from the data, other
  // languages a space.
  return LocalizedTitle(TitleDatas::TitleDataList[2].name) +
         (isJapanese ? LocalizedTitle(TitleDatas::TitleJointData[2]) : " ") +
         LocalizedTitle(TitleDatas::TitleDataList[1].name);
}

template <class Row>
int DrawIdButTheLast(const std::vector<const Row*>& rows) {
  // The upper bound is exclusive: 5 rows give Range(0, 4), which draws 0 to 3 and never the fifth
  // row.
  return At(rows, Random::Range(0, Count(rows) - 1))->id;
}

}  // namespace

void InGameManager::SetUpNpc(std::string humanSenderId, NpcLineUp lineUp, Action act) {
  // Set before the first seat is filled, since SetUpCommandersNpcInGameTime lets calls through on
  // this flag while the clock is not running yet.
  isMatchingReady = true;
  InGameUIManager::Instance()->Initialize();
  if (!roomSocketController->IsOpened()) humanSenderId = DrawOfflineSurvivor(maxPlayerCount - playerDatas.Count());
  // The arguments are moved into the routine, which outlives this call, and the count of players
  // is fixed before any computer player is seated.
  StartRoutine(CreateNpc(std::move(humanSenderId), playerDatas.Count(), std::move(lineUp), std::move(act)));
}

// Draws the local player as 0, or the number of a computer player who is about to get a seat.
std::string InGameManager::DrawOfflineSurvivor(int emptySeats) {
  // At most the first two computer players can be drawn: 4 empty seats give a limit of 2, 1 gives
  // 1, and none gives 0.
  const int lastNpc = Clamp(emptySeats, 0, LAST_NPC_THAT_MAY_SURVIVE);
  int drawn = 0;
  if (std::exchange(GeneralDataManager::Instance()->isForceOfflineAndMoxtar, false)) {
    // The flag is used up by this draw and keeps the local player a hunter: with a limit of 2 it
    // draws 1 or 2. With no computer player the range is 0 to 1 exclusive, which leaves the local
    // player as the survivor.
    drawn = Random::Range(std::min(1, lastNpc), lastNpc + 1);
  } else if (!PlayerDataManager::Instance()->IsCandidacySurvivor()) {
    drawn = Random::Range(0, lastNpc + 1);
  }
  return drawn == 0 ? myUnit->senderId : std::to_string(drawn);
}

Routine InGameManager::CreateNpc(std::string humanSenderId, int playerCount, NpcLineUp lineUp, Action act) {
  int number = 0;
  // Numbers start at 1 and become sender ids in SeatNpc, which is why DrawOfflineSurvivor can name
  // a computer player before it exists.
  for (const float wait : DrawFillWaits(maxPlayerCount - playerCount)) {
    co_await Seconds(wait);
    SeatNpc(++number, humanSenderId, lineUp);
  }
  co_await Seconds(PAUSE_BEFORE_DEALING);
  DealRoles(humanSenderId, act);
}

void InGameManager::SeatNpc(int number, const std::string& humanSenderId, const NpcLineUp& lineUp) {
  // Numbers count from 1 but the line-up lists from 0. A number beyond the list of hunters gets
  // hunter id 0. The role is written at once by comparing the number with the survivor's id.
  const int index = number - 1;
  const Seat seat =
      BuildOtherUnit({.senderId = std::to_string(number),
                      .orderId = static_cast<uint32_t>(LowestFreeOrder()),
                      .userName = NpcName(lineUp.npcNameIds, index),
                      .titleName = NpcTitle(),
                      .moxtarDataId = HasIndex(lineUp.npcMoxtarIds, index) ? lineUp.npcMoxtarIds[index] : 0,
                      .survivorDataId = lineUp.npcSurvivorId,
                      .isMoxtar = std::to_string(number) != humanSenderId,
                      .isAI = true,
                      .rankId = Random::Range(1, 3),
                      .rankSection = Random::Range(1, 9)},
                     WAITING_POSITION);
  playerDatas[seat->senderId] = seat;
  seat->enemyCubeController->SetIsAI();

  SeatCard card = seat.Card();
  // The dummy guid goes on the card only, not into the seat's record.
  card.guidShort = GeneralDataManager::GetAIDummyGuid();
  ShowCard(card);
}

void InGameManager::DealRoles(std::string humanSenderId, Action act) {
  if (!playerDatas.Contains(humanSenderId)) {  // the room named someone who is not here
    // Without the named survivor the match goes on offline: the other seats pass to the computer
    // and the local player takes the role.
    ForceChangeOfflineMode();
    HandOtherSeatsToComputer();
    humanSenderId = myUnit->senderId;
  }
  // The role is settled and humanUnit set before anything below: PlaceSurvivor moves humanUnit,
  // and the units are set up from seats that already carry their final role.
  humanUnit = playerDatas.At(humanSenderId);
  humanUnit->isMoxtar = false;
  isEscaper = humanUnit == myUnit;
  if (isEscaper) playerFollowCamera->isCameraStop = false;
  PlaceSurvivorAtRandom();

  for (const Seat& seat : playerDatas.Values()) {
    if (seat->playerCubeController) seat->playerCubeController->SetUp(seat, joystick);
    if (seat->enemyCubeController) seat->enemyCubeController->SetUp(seat, /*isSpawnAi=*/false, /*defaultLevel=*/0);
  }
  // A second loop, so that every unit has been set up before a distance is set. It applies only
  // when the local player is a hunter.
  for (const Seat& seat : playerDatas.Values()) {
    if (!isEscaper && seat->isAI) seat->enemyCubeController->SetAIFoundDistance();
  }
  matchingIconContainer.At(humanSenderId)->isMoxtar = false;
  machingInfoPanelManager->PlaySelectedHumanAnimation(std::move(act));
}

void InGameManager::PlaceSurvivor(int startPositionId) {
  const auto& points = gameStageController->popHumanPositions;
  // With 5 points, -1 becomes 0 and 9 becomes 4. The clamped id is what humanStartPositionId
  // keeps. The stage needs at least one point.
  humanStartPositionId = Clamp(startPositionId, 0, Count(points) - 1);
  PlaceUnit(humanUnit, *At(points, humanStartPositionId));
}

void InGameManager::PlaceSurvivorAtRandom() {
  PlaceSurvivor(Random::Range(0, Count(gameStageController->popHumanPositions)));
}

void InGameManager::HandToComputer(const Seat& seat) {
  seat->isAI = true;
  seat->enemyCubeController->SetIsAI();
  // Before the hunters' count-down is over, or on a client that does not command, the seat is only
  // marked as a computer player and not started.
  if (isEnemyAICommander && IsStartGameTracker()) seat->enemyCubeController->ChangeAIPlayer();
}

void InGameManager::HandOtherSeatsToComputer() {
  for (const Seat& seat : playerDatas.Values()) {
    // Seats without an enemyCubeController are passed over, since HandToComputer uses it
    // unchecked.
    if (!seat->isAI && seat->enemyCubeController) HandToComputer(seat);
  }
}

void InGameManager::StartComputerSurvivor() {
  // humanUnit is looked at last, so it is not touched before the clock runs.
  if (isEnemyAICommander && IsStartGameEscaper() && humanUnit->isAI) humanUnit->enemyCubeController->ChangeAIPlayer();
}

void InGameManager::SetUpCommandersNpcInGameTime(bool forceChangeCommander) {
  // A forced change goes through in any phase; otherwise the roles must be in dealing or the clock
  // running.
  if (!IsStartGameEscaper() && !isMatchingReady && !forceChangeCommander) return;
  for (const Seat& seat : playerDatas.Values()) {
    const Ref<EnemyCubeController> unit = seat->enemyCubeController;
    if (!unit || !unit->isAI) continue;
    // A hunter whose count-down still runs is started when that ends.
    if (!seat->isMoxtar || IsStartGameTracker()) unit->ChangeAIPlayer();
    // Buffs are ended even for a hunter that is not started here.
    unit->EndBuffOrDebuff();
  }
}

int InGameManager::GetRandomMoxtarDataId(bool fromGachaOnly) {
  // Hidden hunters are left out in both modes; those marked isNotGacha only when fromGachaOnly is
  // set.
  return DrawIdButTheLast(GameDatas::MoxtarDatas.Where(
      [=](const MoxtarParamater& row) { return !row.isHide && !(fromGachaOnly && row.isNotGacha); }));
}

std::vector<int> InGameManager::GetRandomMoxtarDataIds() {
  // The three draws are independent, so the same hunter can appear more than once.
  return {GetRandomMoxtarDataId(true), GetRandomMoxtarDataId(true), GetRandomMoxtarDataId(true)};
}

int InGameManager::GetRandomSurvivorId() {
  // The flag is only read here, while DrawOfflineSurvivor clears it. A line-up must be drawn
  // before SetUpNpc to be affected by it.
  if (GeneralDataManager::Instance()->isForceOfflineAndMoxtar) return 0;
  return DrawIdButTheLast(GameDatas::SurvivorDatas.Where([](const SurvivorParamater& row) { return !row.isNotBuy; }));
}

NpcLineUp InGameManager::GetRandomLineUp() {
  return {GetRandomMoxtarDataIds(), GetRandomSurvivorId(), GeneralDataManager::Instance()->GetRandomAIName()};
}

std::pair<int, int> InGameManager::GetRandomStageData() {
  const auto stages =
      GameDatas::GameStageDatas.Where([](const GameStageParamter& row) { return !row.isCustomGameOnly; });
  // Unlike the draws of hunters and survivors, this one uses the full count, so the last stage can
  // come up too.
  const GameStageParamter& stage = *At(stages, Random::Range(0, Count(stages)));
  // The set is drawn from the chosen stage's own list, so the two ids always belong together.
  return {stage.id, stage.breakableObjectIds[Random::Range(0, stage.breakableObjectIds.Count())]};
}

}  // namespace qb
