#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/particle_run.h"
#include "engine/render/painter.h"

namespace qb {

// Gives off particles of one style, in the world or in the interface. It follows its node's position and scale, but
// always stands upright.
//
// An effect is an emitter with more emitters below it: playing, stopping and `IsAlive` take those in. Hiding the node
// clears its particles. They are only for show, and never draw from the game's random source.
class ParticleEmitter : public Painter {
 public:
  explicit ParticleEmitter(std::shared_ptr<const ParticleStyle> style) : style(std::move(style)) {}

  // A burst that is played again adds to what is still in the air; a running loop just goes on. Nothing when hidden.
  void Play();
  void Stop();             // no more births; the particles in the air live out their time
  bool IsPlaying() const;  // this emitter was played, and is neither stopped nor over
  bool IsAlive() const;

  void SetStartColor(Color color);  // in place of the style's colours, here and in the tintable emitters below
  std::optional<Color> StartColor() const { return startColor; }
  void SetSimulationSpeed(float value);
  const ParticleStyle& Style() const { return *style; }

  std::vector<Particle> Particles() const;  // as they are now
  void Paint(DrawList& list, const View& view) override;

  bool playsWhenShown = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Footprint {
    double time;
    Vec3 position;
  };

  void PlayAlone();
  double Clock() const;
  void LeaveFootprint();
  Vec3 PositionAt(double time) const;

  std::shared_ptr<const ParticleStyle> style;
  std::optional<Color> startColor;
  std::vector<ParticleRun> runs;

  float simulationSpeed = 1;
  double clockOffset = 0;

  std::shared_ptr<Texture> texture;
  std::deque<Footprint> footprints;  // where the node was in recent pictures, for a style that trails
};

}  // namespace qb
