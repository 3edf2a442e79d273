#pragma once

#include "engine/world/node.h"

namespace qb {

class ParticleEmitter;

// One of the five gems that the survivor frees.
class TreasureController : public Component {
 public:
  void Initialize(int id);  // shows it, in the colour of that id
  void ReleaseTreasure();
  Node& GetGemObject() const { return *itemObj; }
  void OpenFuinEffect();  // seals it

  int treasureId = 0;
  bool isReleased = false;
  bool isFuin = false;  // sealed

  // Wired by the template.
  Ref<Node> itemObj;  // the gem, with a MeshRenderer; it spins
  Ref<ParticleEmitter> glowParticle;

 protected:
  void OnStep() override;

 private:
  Ref<Node> fuinEffect;
};

}  // namespace qb
