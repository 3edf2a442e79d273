/*
 * Takes scenery apart in three unrelated ways. In the wall, pieces sign up with their controller
 * when they are created, Break sets them all loose, and each one reports back when it is gone,
 * until the last report destroys the wall. The block replaces itself with smaller copies, and the
 * shell frees its pieces on contact.
 */
#include "game/match/stage/collapsing_objects.h"

#include "engine/base/lists.h"
#include "engine/nav/nav_volume.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/core/layers.h"

namespace qb {
namespace {

constexpr float LYING_TIME = 3;
constexpr float SINKING_TIME = 1;

}  // namespace

void BreakWallController::SetPiece(BreakWallPieceController& piece) { pieces.emplace_back(piece); }

void BreakWallController::Break() {
  DisableNavMeshObstacles();
  for (const auto& piece : pieces) piece->ChangeKinematic(false);
}

void BreakWallController::EndFadeOutPieces() {
  // Counts reports, not pieces, so each piece must report exactly once. Running both SinkAway and
  // FadeOutPiece on one piece would remove the wall too early.
  if (++fadeoutCount >= Count(pieces)) GetNode().Destroy();
}

void BreakWallController::SwitchObstacles(bool isOn) {
  for (const auto& obstacle : navMeshObstacles) obstacle->SetEnabled(isOn);
}

void BreakWallPieceController::ChangeKinematic(bool isKinematic) {
  GetNode().SetTag(tag::UNTAGGED);
  rigidbody->SetKinematic(isKinematic);
  StartRoutine(SinkAway());
}

Routine BreakWallPieceController::SinkAway() {
  co_await Seconds(LYING_TIME);
  // Without its collider the piece falls through the ground. It reports a second later, 4 seconds
  // after it was set loose.
  collider->SetEnabled(false);
  co_await Seconds(SINKING_TIME);
  breakWallController->EndFadeOutPieces();
}

Routine BreakWallPieceController::FadeOutPiece() {
  // With the default values, an opaque piece waits 1 second and then loses a third of its alpha
  // per second, so it reports after about 4.
  co_await Seconds(startFadeOutDelayTime);
  const Ref<MeshRenderer> render = GetNode().Get<MeshRenderer>();
  while ((render->OwnMaterial().color.a -= Time::Delta() / duration) > 0) co_await NextFrame();
  breakWallController->EndFadeOutPieces();
}

void BreakWallPieceController::OnCollisionEnter(Collider& other) {
  if (other.GetNode().HasTag(tag::STAGE)) GetNode().SetLayer(layer::NON_COLLISION);
}

void BreakBrock::Division() {
  Node& block = GetNode();
  for (const float z : {0.0f, 1.0f}) {
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
      // The parts hang under the block's parent, as they would be destroyed along with the block
      // otherwise.
      Node& part = Node::Instantiate(little, block.Parent().Get());
      // Only the x scale counts, so the parts come out as even cubes: a block of scale 2 gives
      // parts of scale 1.
      part.SetLocalScale(block.LocalScale().x / 2);
      part.SetPosition(block.PointToWorld(Vec3(corner, z) / 4.0f));
    }
  }
  block.Destroy();
}

void TestBreakObj::OnCollisionEnter(Collider& other) {
  boxcol->SetEnabled(false);
  if (!other.GetNode().HasTag(tag::TRACKER)) return;
  for (const auto& piece : peaces) piece->SetKinematic(false);
}

}  // namespace qb
