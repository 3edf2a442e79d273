// Questions to the physical world. They see every live collider where it is now, triggers included, and leave out
// those whose node is doomed.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"

namespace qb {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

namespace Physics {

// Until this is called, every layer meets every layer.
void SetLayerMatrix(const LayerMatrix& matrix);

// The nearest hit. A collider that contains the start is skipped.
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = ALL_LAYERS);
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = ALL_LAYERS);
// As Linecast, but only for scenery: solid colliders that belong to no rigid body.
std::optional<RayHit> LinecastScenery(Vec3 from, Vec3 to, LayerMask layers = ALL_LAYERS);

// Every collider that reaches into the sphere, nearest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = ALL_LAYERS);

}  // namespace Physics
}  // namespace qb
