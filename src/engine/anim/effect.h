#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/world/node.h"

namespace qb {

// Emitters and sounds that play together, from a file under assets/effects:
// `Resources::Load<Effect>("Particles/HomeRun")`.
struct Effect {
  struct Sound {
    std::string clip;
    bool loops = false;
  };

  static std::shared_ptr<Effect> Load(const std::string& path);

  // Puts the first emitter and the sounds on `node`, and each further emitter on a child. Gives the first.
  ParticleEmitter& BuildOn(Node& node) const;

  std::string name;  // the file's; the node takes it
  std::vector<std::shared_ptr<const ParticleStyle>> styles;
  std::vector<Sound> sounds;
  std::optional<Color> tint;  // the start colour of the tintable emitters
  bool playsWhenShown = false;
};

// Builds an effect on a new child of `parent`. Throws when there is no such file.
ParticleEmitter& AddEffect(Node& parent, const std::string& path);

}  // namespace qb
