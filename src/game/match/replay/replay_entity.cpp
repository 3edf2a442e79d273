/*
 * Samples the pose of a node into its track at a steady rate, and applies the track whenever the
 * manager announces a replay time. A routine takes the samples while the component is enabled, and
 * disabling stops it. Both sides use the manager's clock, so tracks of different nodes stay in
 * step.
 */
#include "game/match/replay/replay_entity.h"

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/match/replay/replay_manager.h"

namespace qb::Replay {

void ReplayEntity::OnStart() {
  const Ref<ReplayManager> manager = ReplayManager::Instance();
  if (!manager) return;
  isStarted = true;
  cor = StartRoutine(Record());
  manager->OnReplayTimeChange.Add(*this, &ReplayEntity::Replay);
  manager->OnReplayStart.Add(*this, &ReplayEntity::OnReplayStart);
}

void ReplayEntity::OnEnable() {
  // An enabling before OnStart is left to OnStart, or two routines would sample side by side.
  if (isStarted) cor = StartRoutine(Record());
}

// The parting sample marks where the node was last seen.
void ReplayEntity::OnDisable() {
  cor.Stop();
  const Ref<ReplayManager> manager = ReplayManager::Instance();
  if (manager && manager->HasStarted()) data.Add(manager->GetCurrentTime(), GetNode());
}

Routine ReplayEntity::Record() {
  const Ref<ReplayManager> manager = ReplayManager::Instance();
  while (manager) {
    co_await Seconds(1.f / static_cast<float>(manager->recordRate));
    // The manager is tested again because it may have gone during the wait.
    if (manager && manager->isRecording) data.Add(manager->GetCurrentTime(), GetNode());
  }
}

void ReplayEntity::OnReplayStart() {
  if (const auto rigidbody = GetNode().Get<RigidBody>()) rigidbody->SetKinematic(true);
  if (const auto agent = GetNode().Get<NavAgent>()) agent->SetEnabled(false);
  if (const auto animator = GetNode().Get<Animator>()) animator->SetEnabled(false);
}

}  // namespace qb::Replay
