/*
 * Ties colliders to the shared physics::Space: enabling one obtains its proxy, and moves and
 * changed settings are reported through that until it is disabled. Each kind of collider turns its
 * own size and the node's world scale into a Shape, where a sphere is a capsule of no length.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/physics/detail/space.h"
#include "engine/physics/rigid_body.h"

namespace qb {

Collider::Collider() = default;
Collider::~Collider() = default;

Ref<RigidBody> Collider::AttachedBody() const { return GetNode().GetInParents<RigidBody>(); }

PlacedShape Collider::Placed() const {
  const Node& owner = GetNode();
  return {ShapeAt(owner.WorldScale()), owner.PointToWorld(center), owner.Rotation()};
}

void Collider::OnEnable() { proxy = World::Get<physics::Space>().Add(*this); }

void Collider::OnDisable() {
  // The space needs the proxy to find what to remove, so it goes first.
  World::Get<physics::Space>().Remove(*proxy);
  proxy.reset();
}

void Collider::OnMoved() {
  if (proxy) World::Get<physics::Space>().NoteMove(*proxy);
}

void Collider::NoteChange() {
  if (proxy) World::Get<physics::Space>().NoteChange(*proxy);
}

Shape BoxCollider::ShapeAt(Vec3 scale) const {
  return {.kind = Shape::Kind::Box, .halfSize = glm::abs(size * scale) / 2.0f};
}

Shape SphereCollider::ShapeAt(Vec3 scale) const {
  const Vec3 radii = glm::abs(radius * scale);
  // A radius of 0.5 at scale (1, -3, 2) becomes 1.5.
  return {.kind = Shape::Kind::Capsule, .radius = std::max({radii.x, radii.y, radii.z})};
}

Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
  const Vec3 radii = glm::abs(radius * scale);
  const float scaledRadius = std::max(radii.x, radii.z);
  // The half length leaves out the caps: height 2 and radius 0.5 give 0.5. With x scaled by 4 the
  // radius is 2, more than half the height, and the length stops at 0.
  return {.kind = Shape::Kind::Capsule,
          .radius = scaledRadius,
          .halfLength = std::max(std::abs(height * scale.y) / 2 - scaledRadius, 0.0f)};
}

MeshCollider::MeshCollider(TriangleMesh triangles, Fit fit)
    : mesh(std::make_shared<TriangleMesh>(std::move(triangles))), fit(fit) {
  const auto isPoint = [&](int index) { return index >= 0 && index < std::ssize(mesh->points); };
  // ShapeAt hands the mesh on unchecked, so each index must name a point from here on.
  if (mesh->indices.empty() || mesh->indices.size() % 3 != 0 || !std::ranges::all_of(mesh->indices, isPoint)) {
    throw std::invalid_argument("a mesh collider needs whole triangles");
  }
}

Shape MeshCollider::ShapeAt(Vec3 scale) const {
  return {.kind = fit == Fit::Hull ? Shape::Kind::Hull : Shape::Kind::Mesh, .mesh = mesh, .meshScale = scale};
}

}  // namespace qb
