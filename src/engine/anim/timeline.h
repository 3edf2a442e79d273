#pragma once

#include <vector>

#include "engine/anim/animated.h"

namespace qb {

// A component that a timeline drives for a stretch of its time.
class TimeControl : public Component {
 public:
  virtual void SetTime(float /*secondsIntoStretch*/) {}
  virtual void OnControlStart() {}
  virtual void OnControlStop() {}
};

// A cut-scene: one clip, with its cues, and stretches in which it drives other components.
//
//   auto& reveal = director.Add<Timeline>(Clip(4).Show("Flash", 2, 2.3f).Call(2, [] { ... }));
//   reveal.Control(prize, 2);
class Timeline : public Animated {
 public:
  explicit Timeline(Clip clip);

  // The control may sit on a hidden node. Its stretch ends with the timeline at the latest.
  Timeline& Control(TimeControl& control, float from, float to = std::numeric_limits<float>::infinity());

  void Play();  // from the start; nothing when it is playing already
  // Skips to the end: the last pose is shown and every control has had its turn, but cues that were ahead stay silent.
  // Hiding the node does the same.
  void Stop();
  bool IsPlaying() const { return isPlaying; }

  // Once for each play, whether it ran out or was stopped; never when the timeline is being destroyed.
  Event<Timeline&> onStopped;

 protected:
  void OnDisable() override;
  void Advance(float seconds) override;
  std::span<const Playhead> Playheads() const override { return {&playhead, 1}; }

 private:
  enum class Phase { Ahead, Running, Over };

  struct Stretch {
    Ref<TimeControl> control;
    float from, to;
    Phase phase = Phase::Ahead;
  };

  void DriveControls();
  void Drive(Stretch& stretch) const;

  Playhead playhead;
  std::vector<Stretch> stretches;
  bool isPlaying = false;
};

}  // namespace qb
