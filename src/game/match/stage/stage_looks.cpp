// The stage's billboards, and its light by day and by night.
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/match/stage/game_stage_controller.h"

namespace qb {
namespace {

const std::string KANBAN_FOLDER = "Sprites/Kanban/";

const KanbanScheduleParamter* RunningEvent() {
  const DateTime now = WallClock::ToLocal(WallClock::Now());
  const KanbanScheduleParamter* best = nullptr;
  for (const KanbanScheduleParamter& row : GameDatas::KanbanScheduleData) {
    // Both ends of the period count as running, and the strict comparison lets the earlier row win
    // between equal priorities.
    if (row.startDate <= now && now <= row.endDate && (!best || row.priority > best->priority)) best = &row;
  }
  return best;
}

// The resource path of a picture for each of `count` billboards. They repeat only when there are too few.
std::vector<std::string> DrawPictures(const KanbanScheduleParamter& event, int count) {
  const auto& atlases = event.atlasFileNames;
  // Without an atlas every billboard shows the same picture.
  if (!event.isAtlas || atlases.Count() == 0) return std::vector(count, KANBAN_FOLDER + event.fileName);

  const std::string atlas = KANBAN_FOLDER + atlases[Random::Range(0, atlases.Count())];
  std::vector<std::string> names = Assets::List("sprites/" + atlas, ".svg");
  // Decided before any name is taken out: three pictures for five billboards may repeat, while
  // five for five are each used once.
  const bool repeats = Count(names) < count;
  std::vector<std::string> paths;
  // An empty listing ends the loop at once, so no paths come back and the billboards stay as they
  // are.
  while (!names.empty() && Count(paths) < count) {
    const auto drawn = names.begin() + Random::Range(0, Count(names));
    paths.push_back(atlas + "/" + *drawn);
    if (!repeats) names.erase(drawn);
  }
  return paths;
}

}  // namespace

void GameStageController::SetKanbanImage() {
  const KanbanScheduleParamter* event = RunningEvent();
  if (!event) return;
  const std::vector<std::string> paths = DrawPictures(*event, Count(kanbanList));
  // Runs over the paths, which can be fewer than the billboards but never more. A picture that
  // fails to load leaves the old sprite in place.
  for (int i = 0; i < Count(paths); ++i) {
    if (auto sprite = Resources::Load<Sprite>(paths[i])) kanbanList[i]->sprite = std::move(sprite);
  }
}

void GameStageController::ChangeNightMode() { SetBrightness(NIGHT_BRIGHTNESS); }

void GameStageController::ChangeSunnyMode() { SetBrightness(1); }

// Sets absolute values rather than scaling the present ones, so switching back and forth does not
// add up: night gives 0.4, day gives 1.
void GameStageController::SetBrightness(float brightness) {
  for (const auto& material : changeColorMaterials) {
    // Alpha is put back to 1, so that only the colour darkens.
    material->SetColor("_BaseColor", (colors::WHITE * brightness).WithAlpha(1));
  }
  for (const auto& material : changeAlbedoMaterials) material->SetFloat("_MaxAlbedoDarken", brightness);
  // The set may not be there yet, or may bring no sky; the atmosphere then keeps the one it has.
  if (BreakableObjects && BreakableObjects->skyBoxMaterial) atmosphere->sky = *BreakableObjects->skyBoxMaterial;
}

}  // namespace qb
