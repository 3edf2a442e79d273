#pragma once

#include "engine/world/component.h"
#include "game/match/replay/record_data.h"

namespace qb::Replay {

// Records its node while the match's ReplayManager is recording, and moves the node when that plays back. Each unit's
// minimap icon has one, which is enabled once the unit is known to be one of the match's four.
class ReplayEntity final : public Component {
 public:
  void Replay(float t) { data.Set(t, GetNode()); }
  // Whatever else would move the node lets go of it.
  void OnReplayStart();

  RecordData data;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Record();

  RoutineHandle cor;
  bool isStarted = false;
};

}  // namespace qb::Replay
