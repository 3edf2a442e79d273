#pragma once

#include "engine/world/scenes.h"

namespace qb {

// Goes straight on from a title scene to the test scene. The game ships with neither.
class TitleSceneManager : public Component {
 private:
  void OnStart() override { Scenes::Load("QuirrinTest"); }
};

}  // namespace qb
