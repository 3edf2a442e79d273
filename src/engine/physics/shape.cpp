/*
 * Compares two shapes field by field: kind and mesh pointer exactly, sizes within a thousandth, so
 * equal meshes held separately differ.
 */
#include "engine/physics/shape.h"

namespace qb {

bool Shape::Resembles(const Shape& other) const {
  constexpr float TOLERANCE = 1e-3f;
  return kind == other.kind && mesh == other.mesh && Distance(halfSize, other.halfSize) < TOLERANCE &&
         std::abs(radius - other.radius) < TOLERANCE && std::abs(halfLength - other.halfLength) < TOLERANCE &&
         Distance(meshScale, other.meshScale) < TOLERANCE;
}

}  // namespace qb
