// What a stage file says, with its rows, rings and scatters worked out. The format is in assets/stages/README.md.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/model/model.h"
#include "engine/render/model/polygon.h"
#include "engine/render/sky.h"
#include "game/match/stage/breakable_object_controller.h"
#include "scenes/stage/spots.h"

namespace qb {

// An upright block that stops units, within its prop.
struct PropSolid {
  Polygon Footprint() const;

  Vec3 size;
  Vec2 center;
  bool isRound = false;
};

struct PropKind {
  struct Breakable {
    BreakableObjectController::BreakType type;
    std::shared_ptr<const Model> shard;  // only for what is crushed
  };

  std::string name;
  std::shared_ptr<const Model> model;
  std::optional<PropSolid> solid;
  std::optional<Color> mapColor;
  std::optional<Vec3> sign;  // where a billboard's picture hangs
  std::optional<Breakable> breakable;
  bool isBush = false;
};

struct Prop {
  const PropKind* kind;
  Spot spot;
};

// Flat paint on the ground. Later coats cover earlier ones.
struct Coat {
  std::vector<Polygon> patches;  // as (x, z)
  Color color;
  std::string pattern;  // a tile under sprites/Stage/Ground
  bool isSwamp = false;
};

struct StageLayout {
  // For `Resources::Load`: the file stages/<name>.json.
  static std::shared_ptr<StageLayout> Load(const std::string& name);

  // How far a point lies beyond the boundary; negative inside.
  float Overshoot(Vec2 point) const;

  int id = 0;  // in the stage table
  bool isSquare = false;
  float reach = 0;     // from the centre to the boundary
  float mapScale = 1;  // minimap units to one of the world's
  Sky sky;

  std::deque<PropKind> kinds;
  std::vector<Coat> ground;
  std::vector<Prop> scenery, breakables;
  std::vector<Spot> treasures, hunters, survivors, bananas, escapes, corners;
};

}  // namespace qb
