/*
 * Marks the remaining treasures on the minimap and plays a cut-in for a lost one. Treasure ids
 * index the lists directly, and at() throws for an id outside them.
 */
#include "game/match/hud/treasure_displays.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/image.h"
#include "game/core/data/game_datas.h"

namespace qb {

void MinimapTreasureIconsController::Init(int stageId) {
  const Table<Vec2>& places = GameDatas::GameStageDatas[stageId].miniMapTresurePositions;
  for (int id = 0; id < std::ssize(treasureIcons); ++id) {
    // On the first call currentStageId is empty and differs from any id, so the places are set.
    if (stageId != currentStageId) treasureIcons[id]->SetPosition(places[id]);
    treasureIcons[id]->SetActive(true);
  }
  currentStageId = stageId;
}

void MinimapTreasureIconsController::Release(int treasureId) { treasureIcons.at(treasureId)->SetActive(false); }

void LostTreasureCutInController::PlayCutIn(int tureasureId) {
  gemImage->SetSprite(gemSprites.at(tureasureId));
  GetNode().SetActive(true);
  cutinAnimation->Restart();
}

}  // namespace qb
