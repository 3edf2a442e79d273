#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/world/node.h"

namespace qb {

// Looks along its node's forward axis while it is enabled. Screen points are in pixels from the bottom left.
class Camera final : public Component {
 public:
  enum class Backdrop {
    Sky,
    Color,  // `background`, which may be transparent in a target.
    None,   // Draws over what earlier cameras have left.
  };

  // The enabled cameras, in the order in which they draw.
  static std::vector<Camera*> All();
  // The first enabled camera whose node is tagged "MainCamera"; empty when there is none.
  static Ref<Camera> Main();

  bool Sees(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }
  View GetView() const;

  // In both, z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;

  float fieldOfView = 60;      // Degrees from the bottom of the picture to its top.
  float orthographicSize = 0;  // Above 0 there is no perspective, and this is half the height shown, in world units.
  float nearClip = 0.3f;
  float farClip = 400;
  LayerMask cullingMask = ALL_LAYERS;
  int order = 0;  // Higher is drawn later; of equals, the one enabled last.
  Backdrop backdrop = Backdrop::Sky;
  Color background{0, 0, 0, 0};
  float outlineScale = 1;           // Outlines are sized for a whole screen; a picture that is shown small needs more.
  std::optional<Sky> ownSky;        // Its light and air, in place of the world's.
  std::shared_ptr<Texture> target;  // A `Texture::Target` to draw into, instead of the screen.

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec2 PictureSize() const;
};

}  // namespace qb
