// A caught survivor goes limp and flies. There is no way back within a match.
#pragma once

#include <vector>

#include "engine/world/node.h"

namespace qb {

class Animator;
class RigidBody;

// Holds the bodies below its node still while the model is animated, and lets them go.
class RagdollHelper final : public Component {
 public:
  struct BodyPart {
    Ref<Node> transform;
  };

  // False does nothing.
  void SetRagdolled(bool ragdolled);

  Ref<Animator> anim;

 private:
  void OnStart() override;

  void Record(Node& node);
  void SetKinematic(bool isKinematic);

  std::vector<BodyPart> bodyParts;
};

// What a unit knows of its model's ragdoll. Only a survivor's has bodies.
class StairDismount final : public Component {
 public:
  void ChangeRagdoll();

  Ref<RigidBody> spine;  // The camera follows it, and the flight is measured by it.
  Ref<RagdollHelper> ragdollHelper;
  Ref<Node> shadowProjector;
};

// Leads from a limb back to the whole.
class RagdollPartScript final : public Component {
 public:
  Ref<StairDismount> mainScript;
};

// Switches chosen bodies, and leaves animator and colliders alone.
class RagdollSwitcher final : public Component {
 public:
  void ActiveRagdoll();
  void InactiveRagdoll();

  std::vector<Ref<RigidBody>> body;
};

// The knock of the catch: in the step in which the spine goes limp, it tosses the ragdoll up and away from the nearest
// hunter. The lunge's blast comes a moment later, and so finds it in the air and not flat on the ground.
class RagdollToss final : public Component {
 public:
  Ref<RigidBody> spine;

 private:
  void OnStep() override;

  Vec3 AwayFromHunter() const;
};

}  // namespace qb
