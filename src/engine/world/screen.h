#pragma once

#include "engine/world/world.h"

namespace qb {

// The size of the picture, in pixels. It is known with or without a window, since layout and hit-testing need it.
class Screen : public System {
 public:
  static Vec2 Size() { return World::Get<Screen>().size; }
  static void SetSize(Vec2 pixels) { World::Get<Screen>().size = glm::max(pixels, Vec2(1)); }

  // Whether anything draws the world. When not, work that is only for show may be skipped.
  static bool IsWatched() { return World::Get<Screen>().isWatched; }
  static void SetWatched(bool value) { World::Get<Screen>().isWatched = value; }

 private:
  Vec2 size{1280, 720};
  bool isWatched = false;
};

}  // namespace qb
