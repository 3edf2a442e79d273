/*
 * Puts the stage that the match asks for under its own node as soon as it is created, and
 * registers itself with the match first.
 */
#include "game/match/stage/stage_scene_manager.h"

#include "engine/base/lists.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"

namespace qb {

void StageSceneManager::OnCreate() {
  InGameManager& match = *InGameManager::Instance();
  match.stageSceneManager = this;
  LoadStageObject(match.stageId, match.breakableObjectId);
}

void StageSceneManager::LoadStageObject(int newStageId, int newBreakableObjectId) {
  stageId = newStageId;
  breakableObjectId = newBreakableObjectId;
  // The breakable-set id picks the template, not the stage id. With three templates, id 2 takes
  // the last and id 5 falls back to the first.
  const Template& stage = At(stageTemplates, HasIndex(stageTemplates, breakableObjectId) ? breakableObjectId : 0);
  loadedStageController = Node::Instantiate(stage, &GetNode()).Get<GameStageController>();
}

}  // namespace qb
