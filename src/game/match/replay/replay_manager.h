#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb::Replay {

// The clock and the controls of the replay on the result screen's map. The ReplayEntities do the recording, which
// stays in memory and goes with the scene.
//
//   idle -> recording -> stopped -> playing <-> paused -> at the end, until "again" or a move of the slider
class ReplayManager final : public Component {
 public:
  static Ref<ReplayManager> Instance() { return Singleton; }

  // ---- Recording
  void StartRecode();  // once in a match
  void StopRecode() { isRecording = false; }
  bool HasStarted() const { return startTime.has_value(); }
  float GetCurrentTime() const;  // seconds since the recording started

  int recordRate = 120;  // samples a second, and at most one a frame
  bool isRecording = false;

  // ---- Playback
  // Shows the first moment, paused. The replay lasts from the start of the recording until now.
  void StartReplay();
  void Play();  // nothing at the very end
  void Pause();
  void ReplayReplay();  // from the start
  // Lets go of the pointer and of every listener, and rewinds.
  void Reset();
  float GetSlideNormalizedValue() const;

  float playSpeedRate = 1;
  bool isPlaying = false;
  Event<float> OnReplayTimeChange;  // the replay time to show
  Event<> OnReplayStart;

  // ---- Wired by the scene. One of the three buttons shows at a time.
  Ref<Node> replayCanvas;
  Ref<ui::Slider> slide;
  Ref<ui::Button> play, pause, replay;
  Ref<ui::Label> timestamp;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void WireControls();
  void SetCursor(float value);
  void RefreshTimer();
  bool IsAtEnd() const;
  static void Swap(ui::Box& out, ui::Box& in);

  static inline Ref<ReplayManager> Singleton;

  std::optional<float> startTime;
  float length = 0;
  Event<const ui::Touch&>::Id pressSubscription = 0, releaseSubscription = 0;
  bool wasPlaying = true;              // when the slider was pressed
  bool replayReplayAvailable = false;  // the end was reached, and the third button shows
};

}  // namespace qb::Replay
