#pragma once

#include <string>

#include "engine/world/node.h"

namespace qb {

class ParticleController;

// Makes each file under assets/effects/Particles a template, with a ParticleController at its root.
void RegisterEffectTemplates();

// Builds such an effect on a new child of `parent`. Throws when there is no such file.
ParticleController& AddControlledEffect(Node& parent, const std::string& path);

// The effect sets of the two roles, each with a ParticleSetController at its root. They stand at the unit's feet.
void BuildParticleSetMoxtar(Node& root);
void BuildParticleSetHuman(Node& root);

}  // namespace qb
