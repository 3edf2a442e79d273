#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/survey.h"

namespace qb::gl {

// The shadows of everything that stands still, as one depth map seen from the sun. The map is kept from frame to
// frame: only the patch around a caster that has come, gone or moved is drawn again.
class SunShadow {
 public:
  SunShadow();

  // Leaves another framebuffer and viewport bound when it had to draw.
  void Update(Device& device, const Survey& survey);

  bool IsEmpty() const { return casters.empty(); }
  Mat4 WorldToMap() const;

 private:
  using Casters = std::unordered_map<const MeshRenderer*, Extent>;

  void Cover(const Extent& world, Vec3 toSun);
  void Redraw(Device& device, const Survey& survey, const Extent& patch);

  TextureObject map;
  Framebuffer framebuffer;
  Casters casters;
  Vec3 sunDirection{0};
  Mat4 worldToClip{1};
};

}  // namespace qb::gl
