#pragma once

#include "engine/anim/animated.h"

namespace qb {

// Plays one clip at a time: a pulsing button, a banner that drops in.
//
//   auto& pulse = button.Add<ClipPlayer>(Clip().Scale("", {{0, 1}, {0.3f, 1.15f}, {0.6f, 1}}).Loop());
//   pulse.Play();
//
// A clip that ends holds its last pose. Hiding the node ends the play.
class ClipPlayer : public Animated {
 public:
  enum class Start { OnRequest, WhenShown };

  explicit ClipPlayer(Clip clip = Clip(), Start start = Start::OnRequest);
  explicit ClipPlayer(SharedClip clip, Start start = Start::OnRequest);

  void Play();           // from the start; nothing when it is playing already
  void Restart();        // from the start in any case
  void Play(Clip clip);  // in place of the clip it has
  void Stop();           // puts the nodes back in their rest pose
  bool IsPlaying() const { return isPlaying; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;
  std::span<const Playhead> Playheads() const override;

 private:
  Playhead playhead;
  Start start;
  bool isPlaying = false;
  bool isAtRest = true;
};

}  // namespace qb
