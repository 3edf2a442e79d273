#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/match/stage/scenery_fader.h"
#include "scenes/stage/stage_layout.h"

namespace qb {

// The parts of a stage's scenery that the game may want to change.
struct Scenery {
  Ref<Atmosphere> atmosphere;
  std::vector<SceneryFader::Obstacle> obstacles;  // those that the camera can get into or behind
  std::vector<Ref<SpriteRenderer>> signs;
  std::vector<std::shared_ptr<Material>> groundMaterials, propMaterials;
};

// Adds all that is seen of a stage and never moves: its sky, its ground and its props.
Scenery BuildScenery(Node& root, const StageLayout& layout);

}  // namespace qb
