#pragma once

#include "engine/world/node.h"
#include "game/core/data/kinds.h"

namespace qb {

class AudioSource;
class ParticleController;
class ParticleEmitter;
class Seat;
class SpriteRenderer;

// A trap on the stage, or the marker on which a jumping unit lands. Its node carries the trigger, a SphereCollider.
class TrapController : public Component {
 public:
  // Builds the trap's model. Called once, right after the object is made.
  void SetUpTrap(TrapType createTrapType, int trapCount, bool isMoxtar);
  // Has the match remove the trap, with its effect on the trap or, when homing, on the unit.
  void HitPlayer(const Seat& hitPlayerData, bool isHomingEffect);
  void ForceRemoveTrap();
  void PlayJumpFallEffect(bool isPlayHumanFallDownSe);

  int trapId = 0;  // its place in the match's list
  TrapType trapType = TrapType::slow;
  bool isNotTrap = false;     // a landing marker: a hit neither removes it nor is reported
  bool isNotHit = false;      // touching it does nothing
  bool isMoxtarTrap = false;  // only the other side is hit
  Ref<Node> trapObj;          // the model

  // Wired by the template.
  Ref<SpriteRenderer> jumpPointerSprite;
  Template slowTemplate, stunTemplate, sensTemplate, pointTemplate, randomWarpTemplate;
  Template fowardWallTemplate, fireTemplate, blindTemplate, bananaTemplate;
  Ref<ParticleEmitter> circleParticle;  // shows a trap to its own side
  Ref<ParticleController> jumpFallEffect;
  Ref<AudioSource> humanJumpFallSound;

 protected:
  void OnCreate() override;
  void OnStep() override;
};

}  // namespace qb
