// The two set-ups of the result screen, and the winners' poses.
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/data/game_datas.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/result/podium.h"
#include "game/match/result/result_panel_manager.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/rank_emblem_controller.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

constexpr float NICE_ASSIST_DISTANCE = 6;

// The seat is tested before it is dereferenced, so an empty one may be passed in.
bool IsHunterOnStage(const Seat& seat) { return seat && seat->isMoxtar && seat.Unit(); }

// The hunters who may stand behind the catcher.
std::vector<Seat> TeamMatesOf(const Seat& getter, const InGameManager& match) {
  // Works on a copy of the list, so the match's own seats stay as they are. The order is kept, and
  // PoseHunters() gives out the places by it.
  std::vector<Seat> mates = match.playerDatas.Values();
  std::erase_if(mates, [&](const Seat& seat) { return seat == getter || !IsHunterOnStage(seat) || seat.IsCopy(); });
  return mates;
}

}  // namespace

void NameGroup::Show(const PlayerData& winner) const {
  group->SetActive(true);
  playerName->SetText(winner.userName);
  titleName->SetText(winner.titleName);
  rankEmblemController->Init(winner.rankId, winner.rankSection, winner.tensionLevel);
}

InGameManager& ResultPanelManager::Match() { return *InGameManager::Instance(); }

PlayerCubeController& ResultPanelManager::MyUnit() { return *Match().myUnit->playerCubeController; }

// The order matters: measure the distance, pose the hunters, collect the bonuses, then pay. Posing
// moves the units, so a distance taken later would be that of the podium.
void ResultPanelManager::InitializeMoxtarWinPanel(const std::string& getterSenderId, int jumpDistance, bool isHomeRun) {
  const bool isWin = !Match().isEscaper;
  const Seat getter = Match().FindSeat(getterSenderId);
  const bool isGetterHere = IsHunterOnStage(getter);
  // The test for the catcher comes first, since a seat without a unit has no position to ask for.
  // A distance of exactly 6 still counts as near.
  wasNearGetter = isGetterHere && Distance(MyUnit().Position(), getter.Position()) <= NICE_ASSIST_DISTANCE;

  Open(*MoxtarWinPanel, isWin ? *winBanner : *loseBanner, "Moxtaar Win");
  // A catcher who has left the room must not cost the others their rewards: a team-mate takes the bow.
  PoseHunters(isGetterHere ? getter : TeamMatesOf(getter, Match()).at(0));

  CheckBonusMoxtarWin(MyUnit(), getterSenderId, isHomeRun);
  CheckBonusCommon(MyUnit(), jumpDistance, isHomeRun);
  SaveBattleResult(
      {.isWin = isWin, .isFinish = getter == Match().myUnit, .isHomeRun = isHomeRun, .isUseItem = MyUnit().isUsedItem});
  // Comes after both bonus checks, because it pays and lists whatever resultBonus holds at this
  // moment.
  PayOut();
}

void ResultPanelManager::InitializeHumanWinPanel(bool isTechnicalWin, int technicalWinRarity) {
  const bool isWin = Match().isEscaper;
  // Losing is tested first, so beaten hunters see the lose banner after a technical win as well.
  Open(*HumanWinPanel, !isWin ? *loseBanner : isTechnicalWin ? *perfectBanner : *winBanner, "Human Win");
  PoseSurvivor(isTechnicalWin);

  CheckBonusHumanWin(isTechnicalWin, technicalWinRarity);
  CheckBonusCommon(MyUnit(), 0, false);
  PayOut();
  SaveBattleResult({.isWin = isWin,
                    .isTechnicalWin = isTechnicalWin,
                    .isUseItem = MyUnit().isUsedItem,
                    .treasureGetCount = Define::TREASURE_COUNT - TreasuresLeft()});
}

// One client of each online match reports the winning side.
void ResultPanelManager::Open(Node& winPanel, Node& banner, const std::string& analyticsEvent) {
  // The report has to precede CloseConnection(), as IsOpened() is what tells an online match here.
  RoomSocketController& room = *Match().roomSocketController;
  if (room.IsOpened() && Match().isEnemyAICommander) Platform::Get().analytics->Send(analyticsEvent);
  room.CloseConnection();

  // Loads the rank as it stood before this match's points, which are added only later.
  SetUpBattleRankBar();
  SetMiniMapBg();
  winPanel.SetActive(true);
  banner.SetActive(true);
}

void ResultPanelManager::SetMiniMapBg() {
  const GameStageParamter& stage = GameDatas::GameStageDatas[Match().stageId];
  miniMapBg->SetSprite(InGameUIManager::Instance()->GetMiniMapSprite());
  miniMapBg->SetSize(stage.mapImageSize);
  // The image shows the minimap camera's own render target, so it follows what that camera draws.
  miniMap->SetTexture(Match().gameStageController->minimapCamera->target);
  miniMapBase->SetEnabled(!stage.isSquare);
  miniMapMask->SetEnabled(!stage.isSquare);
  if (stage.isSquare) replayReplayButtonImage->SetSprite(nullptr);
}

// The seat passed in must have a unit, as it is dereferenced at once. The caller sees to that with
// IsHunterOnStage() or TeamMatesOf().
void ResultPanelManager::PoseHunters(const Seat& getter) {
  UnitController& star = *getter.Unit();
  const Node& front = star.GetNode();
  const Ref<Camera> resultCamera = star.GetResultCamera();
  nameGroup1.Show(*getter);
  star.SetUpResultMode(front.Position(), front.Rotation(), resultCamera, true);

  // Both offsets are negative, so the mates stand behind and lower. For a winner at the origin who
  // faces +z with +x to the right, the places are (-5, -1.5, -10) and (5, -1.5, -10).
  const Vec3 behind =
      front.Position() + UP * RESULT_BACK_MOXTAR_POSITION_HEIGHT + front.Forward() * RESULT_BACK_MOXTAR_POSITION_BACK;
  const Vec3 aside = front.Right() * RESULT_BACK_MOXTAR_POSITION_SIDE;
  // The camera faces the winner, so the winner's left is the screen's right. That is why
  // nameGroup3 goes with the minus sign.
  const std::pair<const NameGroup&, Vec3> places[] = {{nameGroup3, behind - aside}, {nameGroup2, behind + aside}};
  const std::vector<Seat> mates = TeamMatesOf(getter, Match());
  // Stops at the shorter of the two lists: a winner without mates stands alone, and mates beyond
  // the second are not posed.
  for (size_t i = 0; i < std::min(mates.size(), std::size(places)); ++i) {
    const auto& [nameGroup, place] = places[i];
    nameGroup.Show(*mates[i]);
    // Mates share the winner's camera and pass false where the winner passes true.
    mates[i].Unit()->SetUpResultMode(place, front.Rotation(), resultCamera, false);
    podium->Admit(*mates[i].Unit());
  }

  star.ActiveResultCamera(false);
  podium->Present(star);
}

void ResultPanelManager::PoseSurvivor(bool isTechnicalWin) {
  const Seat& survivor = Match().humanUnit;
  UnitController& star = *survivor.Unit();
  star.ActiveResultCamera(isTechnicalWin);
  // A unit placed under a technical finish scene is presented with that scene; otherwise the
  // podium shows the survivor as it does a hunter.
  if (const auto scene = star.GetNode().GetInParents<TechnicalFinishController>()) {
    podium->PresentNewMoxtar(*star.GetResultCamera(), *scene);
  } else {
    podium->Present(star);
  }
  nameGroup1.Show(*survivor);
  // Only x changes; the height set in the layout is kept.
  nameGroup1.group->SetPosition({RESULT_HUMAN_WIN_NAME_GROUP_POS_X, nameGroup1.group->Position().y});
}

void ResultPanelManager::PayOut() {
  // With no bonus there is nothing to store or list, so the ways out appear at once.
  if (resultBonus.IsEmpty()) return ShowEndButtons();
  isPaidOut = AddBonus(GetPartyBonusRate());
  StartRoutine(StartResultDescription());
}

}  // namespace qb
