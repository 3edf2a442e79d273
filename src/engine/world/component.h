#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/ref.h"
#include "engine/world/routine.h"

namespace qb {

class Node;

// A piece of behaviour on a node. Derive from it and override the hooks you need; whatever a hook throws is logged,
// and the frame goes on. `Node::Add` makes one, and the node is not known yet in its constructor.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }

  // A disabled component gets no start, step or frame hook. Its routines run on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on a live node: true from the enable hook to the disable hook.
  bool IsLive() const { return live; }

  // Removes this component, but not its node, at the end of the frame.
  void Destroy();
  bool IsDoomed() const;

  // A routine dies for good when the node is hidden or destroyed; on a hidden node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  // A task survives hiding, and dies only with this component.
  RoutineHandle StartTask(Routine task);
  void StopAllRoutines();  // but not the tasks

 protected:
  virtual void OnCreate() {}   // once, when the node first becomes live
  virtual void OnEnable() {}   // each time the component becomes live
  virtual void OnStart() {}    // once, before its first step or frame
  virtual void OnStep();       // every physics step; do not call the base version from an override
  virtual void OnFrame();      // every frame; likewise
  virtual void OnLateFrame();  // every frame, after routines and animation; likewise
  virtual void OnDisable() {}  // each time it stops being live, also before it is destroyed
  virtual void OnDestroy() {}  // only if it was created
  virtual void OnQuit() {}

  // The node's world pose changed. Comes once, and again only after the pose has been read, so note it and read later.
  virtual void OnMoved() {}
  virtual void OnLayerChanged() {}
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}  // one came, left, changed place, or was shown or hidden

  // Lower goes first in every phase; equals keep their order. Long-lived services are negative.
  virtual int HookOrder() const { return 0; }

 private:
  friend class Node;
  friend class World;
  friend class HookQueue;

  enum Hook : uint8_t { START = 1, STEP = 2, FRAME = 4, LATE_FRAME = 8 };

  void Refresh();  // brings the create, enable and disable hooks up to date
  void TearDown();
  void Invoke(void (Component::*hook)());
  RoutineHandle Start(Routine routine, bool survivesHiding);
  void StopRuns(bool tasksToo);

  Node* node = nullptr;
  std::vector<std::shared_ptr<RoutineRun>> runs;
  uint8_t wantedHooks = START | STEP | FRAME | LATE_FRAME;
  uint8_t queuedHooks = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool doomed = false;
  bool tornDown = false;
};

}  // namespace qb
