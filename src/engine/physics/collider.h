#pragma once

#include <memory>

#include "engine/physics/shape.h"
#include "engine/world/node.h"

namespace qb {

class RigidBody;
namespace physics {
struct Proxy;
}

// A volume on a node. It moves, turns and scales with the node, and is on the node's layer. Sizes and centres are in
// the node's own space; everything may be changed at any time. A collider costs nothing while it stays where it is.
//
//   node.Add<BoxCollider>(Vec3(4, 2, 4)).SetCenter({0, 1, 0}).SetTrigger(true);
class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports what is in it and blocks nothing.
  bool IsTrigger() const { return isTrigger; }
  Collider& SetTrigger(bool value) { return Change(isTrigger, value); }

  // While it is a trigger, a quiet collider is found by Physics::OverlapSphere and by nothing else, and moves for free.
  // Meant for the bones of a ragdoll that is still being animated.
  bool IsQuiet() const { return isQuiet; }
  Collider& SetQuiet(bool value) { return Change(isQuiet, value); }

  Vec3 Center() const { return center; }
  Collider& SetCenter(Vec3 value) { return Change(center, value); }

  // The rigid body on this node or on the nearest ancestor that has one.
  Ref<RigidBody> AttachedBody() const;

  // What it is and where it stands in the world.
  PlacedShape Placed() const;

 protected:
  Collider();

  template <class T>
  Collider& Change(T& field, const T& value) {
    if (field == value) return *this;
    field = value;
    NoteChange();
    return *this;
  }
  void NoteChange();

  // The shape at the node's world scale.
  virtual Shape ShapeAt(Vec3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnLayerChanged() override { NoteChange(); }

  std::unique_ptr<physics::Proxy> proxy;  // while it is live

 private:
  friend class RigidBody;

  Vec3 center;
  bool isTrigger = false;
  bool isQuiet = false;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : size(size) {}

  Vec3 Size() const { return size; }
  void SetSize(Vec3 value) { Change(size, value); }

 private:
  Shape ShapeAt(Vec3 scale) const override;

  Vec3 size;
};

// It stays round: the largest of the node's three scales counts.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }

 private:
  Shape ShapeAt(Vec3 scale) const override;

  float radius;
};

// It stands along the node's y axis. The height includes both caps; one that is wider than it is high is a sphere.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2) : radius(radius), height(height) {}

  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }
  float Height() const { return height; }
  void SetHeight(float value) { Change(height, value); }

 private:
  Shape ShapeAt(Vec3 scale) const override;

  float radius;
  float height;
};

// Either the triangles themselves, a hollow surface for scenery that never turns dynamic, or the hull around them.
class MeshCollider : public Collider {
 public:
  enum class Fit { Triangles, Hull };

  // Throws for a mesh without a triangle.
  explicit MeshCollider(TriangleMesh mesh, Fit fit = Fit::Triangles);

 private:
  Shape ShapeAt(Vec3 scale) const override;

  std::shared_ptr<const TriangleMesh> mesh;
  Fit fit;
};

}  // namespace qb
