#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/base/color.h"
#include "engine/world/node.h"

namespace qb {

class Collider;
class MeshRenderer;
class NavObstacle;
class RigidBody;
struct Material;

// A crate, a car or a skill's wall: cover until somebody strong enough runs into it. It blushes while the local unit is
// near. Its node carries the rigid body.
class BreakableObjectController : public Component {
 public:
  enum class BreakType {
    None,       // topples, and sinks away
    Crush,      // falls to pieces
    Exprosive,  // is thrown, and blows up
  };

  bool Break();  // false when it was broken already
  Ref<RigidBody> GetRigidbody() const;
  // The disguise that looks like it, counted from the stage's first breakable one.
  int GetChangeObjectId(int stageId) const;
  void SetMaterial(std::shared_ptr<Material> material);
  void SetDefaultColor();
  void EnableNavMeshObstacle();

  bool isBroken = false;

  // Wired by the template.
  int breakableObjectId = 0;  // objects of one kind share their broken copies
  Template breakableObjectBrokenTemplate;
  Ref<MeshRenderer> render;
  std::vector<Ref<Collider>> colliders;
  BreakType breakType = BreakType::None;
  Curve intensity0;  // of the blush, over the seconds of one pulse
  Ref<NavObstacle> navMeshObstacle;
  std::vector<int> changeObjectIds;  // by stage id
  Color defaultColor = colors::WHITE;
  float showBreakableMarkDistance = 10;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Crush();
  Routine SinkAway();
  Routine Explode();

  Color settingDefaultColor = colors::WHITE;  // `defaultColor` in the stage's light
  bool isSettingSpecialMaterial = false;
  std::optional<Color> restColor;  // what the pulse starts from
  float startTime = 0;
  float t = 0;  // seconds into the pulse
};

// On each collider of a breakable object, where contacts find it.
class BreakableObjectColliderController : public Component {
 public:
  bool Break() { return breakableObjectController->Break(); }
  Ref<RigidBody> GetParentRigidbody() const { return breakableObjectController->GetRigidbody(); }
  int GetChangeObjectId(int stageId) const { return breakableObjectController->GetChangeObjectId(stageId); }

  Ref<BreakableObjectController> breakableObjectController;
};

}  // namespace qb
