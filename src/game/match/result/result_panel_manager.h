#pragma once

#include <string>

#include "engine/world/node.h"

namespace qb {

// The screen after a match. One of the two set-ups runs, once.
class ResultPanelManager final : public Component {
 public:
  void InitializeMoxtarWinPanel(const std::string& getterSenderId, int jumpDistance, bool isHomeRun);
  void InitializeHumanWinPanel(bool isTechnicalWin, int technicalWinRarity);
  void Initialize();
};

}  // namespace qb
