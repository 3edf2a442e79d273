/*
 * Moves animations on each frame and poses their nodes. Components enlist with the Animations
 * system when enabled; it advances the live ones, and Run moves a playhead, marks the pose stale
 * if its time changed and fires the cues passed. Cosmetic ones wait for PoseForDrawing, and a pose
 * that is not stale is not applied again.
 */
#include "engine/anim/animated.h"

#include "engine/base/guard.h"
#include "engine/world/scenes.h"

namespace qb {

void Animated::OnCue(const Object& owner, std::string name, std::function<void(int)> handler) {
  cues.Add(owner, [name = std::move(name), handler = std::move(handler)](const Clip::Cue& cue) {
    if (cue.name == name) handler(cue.argument);
  });
}

void Animated::OnEnable() {
  // The flag keeps a component that is switched off and on again between frames from being listed
  // twice.
  if (!std::exchange(isEnlisted, true)) World::Get<Animations>().running.emplace_back(*this);
}

void Animated::Run(Playhead& playhead, float seconds) {
  const SharedClip clip = playhead.clip;  // a cue may replace the clip, or the playhead itself
  const float before = playhead.time;
  const std::vector<const Clip::Cue*> passed = playhead.Advance(seconds);
  if (playhead.time != before) MarkPoseStale();
  for (const Clip::Cue* cue : passed) Contain([&] { cue->action ? cue->action() : cues(*cue); }, "a clip's cue");
}

void Animated::PoseUnlessCosmetic() {
  if (!isCosmetic) Pose();
}

void Animated::Pose() {
  if (std::exchange(isPoseStale, false)) poser.Apply(root ? *root : GetNode(), Playheads());
}

bool Animated::IsBeingDestroyed() const { return IsDoomed() || Scenes::IsTearingDown(); }

void Animations::PoseForDrawing() {
  // A copy is walked, so posing may enlist others without upsetting the loop.
  for (const Ref<Animated>& animated : std::vector(World::Get<Animations>().running)) {
    if (animated && animated->IsLive()) Contain([&] { animated->Pose(); }, "an animation");
  }
}

void Animations::Animate(float seconds) {
  // Clearing the flag of those dropped lets OnEnable enlist them again later.
  std::erase_if(
      running, [](const Ref<Animated>& animated) { return !animated || !(animated->isEnlisted = animated->IsLive()); });
  // By index: callbacks enlist more, and those begin with the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    Animated& animated = *running[i];
    const auto update = [&] {
      animated.Advance(seconds);
      if (animated.IsLive()) animated.PoseUnlessCosmetic();
    };
    if (animated.IsLive()) Contain(update, "an animation");
  }
}

}  // namespace qb
