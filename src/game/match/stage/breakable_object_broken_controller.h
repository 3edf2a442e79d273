#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/world/node.h"

namespace qb {

class AudioSource;
class Collider;
class MeshRenderer;
struct Material;

// One piece of a crushed object. Its node carries a rigid body.
class BreakableObjectPieceController : public Component {
 public:
  void SetMaterial(const std::shared_ptr<Material>& material);
  void SetMaterialColor(Color color);
  void Spawn();       // it tumbles for a while, then sinks through the ground
  void Initialize();  // back to its place in the whole

  Ref<Collider> collider;
  Ref<MeshRenderer> render;

 protected:
  void OnCreate() override;

 private:
  Vec3 defaultLocalPosition;
  Quat defaultLocalRotation;
  int defaultLayerId = 0;
};

// The pieces that take a crushed object's place. The stage keeps them for the next object of that kind.
class BreakableObjectBrokenController : public Component {
 public:
  void Spawn(const std::shared_ptr<Material>& setMaterial, bool isSetSpecialMaterial, Color color);
  void SetScale(Vec3 scale);
  void Initialize();  // returns it to the pool

  bool isSpawned = false;
  std::vector<Ref<BreakableObjectPieceController>> breakableObjectPieces;
  Ref<AudioSource> breakSound;  // may be empty

 protected:
  void OnCreate() override;

 private:
  bool isSettingSpecialMaterial = false;
};

}  // namespace qb
