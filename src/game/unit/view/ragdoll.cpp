#include "game/unit/view/ragdoll.h"

#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layers.h"

namespace qb {
namespace {

constexpr float TOSS_SPEED = 17;  // About that of the lunge, so that the hunter does not run over it.
constexpr float TOSS_LIFT = 13;
constexpr float TOSS_TUMBLE = 7;  // Radians a second, head over heels.
constexpr float HUNTER_SEARCH_RADIUS = 15;
constexpr LayerMask HUNTER_LAYERS = MaskOf({layer::ENEMY_MOXTAR, layer::MY_MOXTAR});

}  // namespace

void RagdollHelper::SetRagdolled(bool ragdolled) {
  if (!ragdolled) return;
  // The animator goes first: stopping brings its pose up to date, and the joints take their limits from that pose.
  anim->SetEnabled(false);
  SetKinematic(false);
  for (const BodyPart& part : bodyParts) {
    if (auto* collider = part.transform ? part.transform->Peek<Collider>() : nullptr) collider->SetTrigger(false);
  }
}

void RagdollHelper::OnStart() {
  SetKinematic(true);
  Record(GetNode());
}

void RagdollHelper::Record(Node& node) {
  bodyParts.push_back({node});
  for (Node* child : node.Children()) Record(*child);
}

void RagdollHelper::SetKinematic(bool isKinematic) {
  for (const auto& body : GetNode().GetAllInChildren<RigidBody>()) body->SetKinematic(isKinematic);
}

void StairDismount::ChangeRagdoll() {
  shadowProjector->SetActive(false);
  ragdollHelper->SetRagdolled(true);
}

void RagdollSwitcher::ActiveRagdoll() {
  for (const auto& part : body) part->SetKinematic(false);
}

void RagdollSwitcher::InactiveRagdoll() {
  for (const auto& part : body) part->SetKinematic(true);
}

void RagdollToss::OnStep() {
  if (spine->IsKinematic()) return;
  SetEnabled(false);

  const Vec3 away = AwayFromHunter();
  const Vec3 tumble = Cross(UP, away) * TOSS_TUMBLE;
  for (const auto& body : GetNode().GetAllInChildren<RigidBody>()) {
    Node& bone = body->GetNode();
    const Vec3 lever = bone.Get<Collider>()->Placed().position - spine->GetNode().Position();
    body->SetVelocity(body->Velocity() + away * TOSS_SPEED + UP * TOSS_LIFT + Cross(tumble, lever));
    // A clip may have been stopped in the middle of a squash.
    bone.SetLocalScale(1);
    bone.Parent()->SetLocalScale(1);
  }
}

Vec3 RagdollToss::AwayFromHunter() const {
  const Vec3 here = GetNode().Position();
  const auto hunters = Physics::OverlapSphere(here, HUNTER_SEARCH_RADIUS, HUNTER_LAYERS);
  const Vec3 away = hunters.empty() ? Vec3{0} : Normalized(Flat(here - hunters.front()->GetNode().Position()));
  return IsZero(away) ? GetNode().Forward() : away;
}

}  // namespace qb
