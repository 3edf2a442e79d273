// Loading a stage, and what it holds besides its treasures and its looks.
#include "game/match/stage/game_stage_controller.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/world/resources.h"
#include "engine/world/scenes.h"
#include "game/core/common_panel_manager.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/breakable_object_broken_controller.h"

namespace qb {
namespace {

// These are positions in `changeObjectsAll`. The skill list is put first there, so its first two
// entries must be the hunter's and the survivor's own disguises, in this order.
constexpr int HUNTER_DISGUISE = 0;
constexpr int SURVIVOR_DISGUISE = 1;

std::vector<Ref<Node>> PointsUnder(const Ref<Node>& anchor) {
  // A stage may leave an anchor unwired, and it then simply has no such points.
  if (!anchor) return {};
  return {anchor->Children().begin(), anchor->Children().end()};
}

}  // namespace

void GameStageController::OnCreate() {
  // Picked by its place among the surfaces below this node, so the template must keep the
  // survivors' surface second.
  humanNavMeshSurface = At(GetNode().GetAllInChildren<NavSurface>(), 1);
  // Breakable objects look the stage up through this manager when they are created, so it must be
  // set before any set is built.
  InGameManager::Instance()->gameStageController = this;
  InGameUIManager::Instance()->minimapCamera = minimapCamera;
  popMoxtarPositions = PointsUnder(popMoxtarPosition);
  popHumanPositions = PointsUnder(popHumanPosition);
  itemSpawnPositions = PointsUnder(itemSpawnPosition);
  humanEscapePositions = PointsUnder(humanEscapePosition);
}

void GameStageController::OnStart() {
  const InGameManager& match = *InGameManager::Instance();
  // The scene's name must match: stage 2 needs "Stage_2".
  Scenes::SetActive(fmt::format("Stage_{}", match.stageId));
  // Set before the load below, because each breakable object picks its day or night colour as it
  // is created. Ids other than 0 and 1 leave the mode as it was.
  if (match.breakableObjectId == 0) stageModeType = Define::StageModeType::sunny;
  if (match.breakableObjectId == 1) stageModeType = Define::StageModeType::night;

  LoadBreakableObjectSet(match.stageId, match.breakableObjectId, [] {
    CommonPanelManager::Instance()->isLoadSceneCompleted = true;
    InGameManager::Instance()->OnStageLoadFinish();
  });
  SetupTreasure(false);
  SetKanbanImage();
  // Skill disguises come first, so a breakable object's own number is offset by their count: with
  // 10 of them, breakable disguise 3 is entry 13. The list is complete before the load callback
  // runs, as that waits for the next frame.
  changeObjectsAll = changeObjectsBySkill;
  changeObjectsAll.insert(changeObjectsAll.end(), changeObjectsBreakableObj.begin(), changeObjectsBreakableObj.end());
}

void GameStageController::LoadBreakableObjectSet(int newStageId, int newBreakableObjectId, Action finishLoad) {
  stageId = newStageId;
  breakableObjectId = newBreakableObjectId;
  StartRoutine(BuildBreakableObjectSet(std::move(finishLoad)));
}

// Keeps the stage id of the last load, so a set must have been loaded before. The day or night
// mode stays, and so do the pooled broken copies, which hang under the stage and not under the
// set.
void GameStageController::ResetBreakableObjects(int newBreakableObjectId, Action finishLoad) {
  if (BreakableObjects) BreakableObjects->GetNode().Destroy();
  LoadBreakableObjectSet(stageId, newBreakableObjectId, std::move(finishLoad));
}

// The wait lets the caller set the treasures up first, so that `finishLoad` has the last word on them.
Routine GameStageController::BuildBreakableObjectSet(Action finishLoad) {
  co_await NextFrame();
  // Stage 2 with set 1 loads "Stage/BreakableObjects/2/BreakableSet_2_1".
  const std::string path = fmt::format("Stage/BreakableObjects/{0}/BreakableSet_{0}_{1}", stageId, breakableObjectId);
  if (const Template set = Resources::LoadTemplate(path)) {
    BreakableObjects = Node::Instantiate(set, Vec3(0), NO_ROTATION, &GetNode()).Get<BreakableObjectSetController>();
  } else {
    Log::Error("There is no {}", path);
  }
  // Runs even when the set was not found, so that the loading screen and the match do not wait
  // forever.
  Call(finishLoad);
}

Vec3 GameStageController::GetLandMarkObjectPosition(int stampId) const {
  return At(landMarkObjects, stampId)->Position();
}

void GameStageController::RebakeHumanNavmesh() { humanNavMeshSurface->Rebuild(); }

std::pair<int, Template> GameStageController::GetChangeObjectRandom(bool isMoxtar) const {
  const int ownSide = isMoxtar ? HUNTER_DISGUISE : SURVIVOR_DISGUISE;
  // Starting on the excluded entry makes the loop draw at least once, and it draws again until
  // another one comes up. The other side's entry is allowed. The count check prevents an endless
  // loop on a list with a single entry.
  int index = ownSide;
  while (index == ownSide && Count(changeObjectsAll) > 1) index = Random::Range(0, Count(changeObjectsAll));
  return {index, GetChangeObject(index)};
}

// Looks only through the skill list, whose positions are the same in `changeObjectsAll`, so the
// index also fits GetChangeObject. Without a match the index is -1 and the template empty, which
// the caller must check.
std::pair<int, Template> GameStageController::GetChangeObjectBanana() const {
  for (int index = 0; index < Count(changeObjectsBySkill); ++index) {
    if (changeObjectsBySkill[index].name == "NoneColliderBanana") return {index, changeObjectsBySkill[index].build};
  }
  return {-1, nullptr};
}

// Counts through the merged list, which is filled in OnStart.
const Template& GameStageController::GetChangeObject(int index) const { return At(changeObjectsAll, index).build; }

int GameStageController::GetChangeObjectsBySkillLength() const { return Count(changeObjectsBySkill); }

// Hands out an idle copy of this kind or makes one, so the pool grows to the most that were ever
// in use at once. The caller must call Spawn on it before asking again, since only that marks it
// as taken.
BreakableObjectBrokenController& GameStageController::LoadBreakableObjectPool(const Template& brokenTemplate,
                                                                              int kindId, Vec3 position, Quat rotation,
                                                                              Vec3 scale) {
  auto& copies = breakableObjectBrokenPool[kindId];
  const auto* idle = FindIf(copies, [](const auto& copy) { return !copy->isSpawned; });
  if (!idle) {
    Node& made = Node::Instantiate(brokenTemplate, position, rotation, &GetNode());
    // Points into the pool's own list, so it must be used before another copy is added.
    idle = &copies.emplace_back(made.Get<BreakableObjectBrokenController>());
  }
  BreakableObjectBrokenController& copy = **idle;
  // A reused copy still stands where it last burst, so pose and scale are set anew each time.
  copy.GetNode().SetPose(position, rotation);
  copy.SetScale(scale);
  return copy;
}

}  // namespace qb
