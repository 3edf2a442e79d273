/*
 * Strips a running offline match down to the local unit on bare ground and then adds units on
 * request. The constructor clears the other units and the scenery before it lays the floor. New
 * units all pass through `Add`, which enters them in the match's records and sets them up as
 * followed units, and `Command` later turns one into a computer player.
 */
#include "field.h"

#include "engine/nav/nav_surface.h"
#include "game/core/layers.h"
#include "game/match/stage/game_stage_controller.h"
#include "support/physics_props.h"

namespace qb {
namespace {

std::vector<Ref<Node>> MakePoints(const std::vector<Vec3>& positions) {
  std::vector<Ref<Node>> points;
  // `emplace_back` returns the stored element, so the position goes to the node that was just
  // added.
  for (const Vec3 position : positions) points.emplace_back(Node::Create("Point"))->SetPosition(position);
  return points;
}

// The floor goes in first so that it is there when the surfaces are added. Each agent type has its
// own surface, because the hunter's radius of 1.7 needs wider gaps than the survivor's 0.75.
void BuildGround(Node& root) {
  AddFloor(200, &root).GetNode().SetLayer(layer::STAGE);
  root.Add<NavSurface>(NavSettings{.agentType = Define::NAVMESH_AGENT_TYPE_ID_MOXTAR, .radius = 1.7f, .height = 5});
  root.Add<NavSurface>(NavSettings{.agentType = Define::NAVMESH_AGENT_TYPE_ID_HUMAN, .radius = 0.75f, .height = 3});
}

}  // namespace

Field::Field(Role role) : game({.role = role, .areComputersStill = true}, {.isWatched = false}) {
  InGameManager& match = Match();
  for (const Seat& seat : match.GetOtherPlayerUnits(match.myUnit->senderId).Values()) {
    seat->playerUnit->Destroy();
    // The record goes along with the unit, since the match would otherwise still list a player
    // whose unit is gone.
    match.playerDatas.Remove(seat->senderId);
  }
  match.itemContainer->SetActive(false);
  match.gameStageController->BreakableObjects->GetNode().SetActive(false);
  match.gameStageController->GetNode().SetActive(false);
  Node::Instantiate(BuildGround);
  SetEscapePoints({{0, 0, 90}});

  Local().GetNode().SetPosition(role == Role::Survivor ? Vec3(0) : Vec3(95, 0, -95));
  // The loop above has removed the match's survivor, so a local hunter gets a new one 190 away in
  // another corner. A test that calls `AddSurvivor` replaces it.
  if (role == Role::Hunter) AddSurvivor({-95, 0, -95});
  game.RunFrames(2);
}

EnemyCubeController& Field::AddHunter(Vec3 position, float yaw, int moxtarId, int level) {
  return Add({.moxtarDataId = moxtarId, .isMoxtar = true}, position, yaw, level);
}

// The match has one survivor in `humanUnit`, so the old one is destroyed and its record removed
// before the new one takes its place. The tests use this only with a local hunter.
EnemyCubeController& Field::AddSurvivor(Vec3 position, int aiTypeId) {
  InGameManager& match = Match();
  match.humanUnit->playerUnit->Destroy();
  match.playerDatas.Remove(match.humanUnit->senderId);
  EnemyCubeController& unit = Add({.AItypeId = aiTypeId}, position, 0, 0);
  unit.holdItemHumanAI.reset();
  match.humanUnit = unit.playerData;
  return unit;
}

EnemyCubeController& Field::Add(PlayerData record, Vec3 position, float yaw, int level) {
  // The first unit gets "101", and no two units of a field share an id.
  record.senderId = std::to_string(++lastId);
  record.playerUnit = Node::Instantiate(Match().unitTemplate, position, Euler(0, yaw, 0));
  record.enemyCubeController = record.playerUnit->Get<EnemyCubeController>();
  // The seat is built once the record is complete, and the same seat goes to both the match and
  // `SetUp`.
  const Seat seat = Match().playerDatas[record.senderId] = Seat(record);

  EnemyCubeController& unit = *record.enemyCubeController;
  unit.senderId = record.senderId;
  unit.SetUp(seat, /*isSpawnAi=*/false, level);
  // A followed unit moves to the last pose it received, so the starting pose is given as one to
  // keep it in place.
  unit.SetTransformData(position, {0, yaw, 0});
  return unit;
}

EnemyCubeController& Field::Command(EnemyCubeController& unit) {
  InGameManager::Instance()->HandToComputer(unit.playerData);
  return unit;
}

Node& Field::AddWall(Vec3 center, Vec3 size) {
  Node& wall = AddBlock(center, size).GetNode();
  wall.SetLayer(layer::STAGE);
  return wall;
}

void Field::SetEscapePoints(const std::vector<Vec3>& points) {
  Match().gameStageController->humanEscapePositions = MakePoints(points);
}

void Field::SetItemPoints(const std::vector<Vec3>& points) {
  Match().gameStageController->itemSpawnPositions = MakePoints(points);
}

}  // namespace qb
