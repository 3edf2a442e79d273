#pragma once

#include <vector>

#include "engine/world/node.h"

namespace qb {

class GameStageController;

// The root of a scene "Stage_N". It puts the stage that the match asked for into the scene.
class StageSceneManager : public Component {
 public:
  void LoadStageObject(int newStageId, int newBreakableObjectId);

  std::vector<Template> stageTemplates;  // by breakable-set id; the first stands in for those that have none
  int stageId = 0;
  int breakableObjectId = 0;
  Ref<GameStageController> loadedStageController;

 protected:
  void OnCreate() override;
};

}  // namespace qb
