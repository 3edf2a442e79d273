/*
 * Keeps the list of enabled cameras and converts between world space and a camera's picture.
 * `OnEnable` and `OnDisable` maintain the list that `All` and `Main` read. The projection and both
 * point conversions take their proportions from `PictureSize`, so they follow the target when
 * there is one and the screen otherwise.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/world/screen.h"
#include "engine/world/world.h"

namespace qb {
namespace {

// Plain pointers in the order of enabling; a camera must be taken out before it is destroyed.
struct EnabledCameras : System {
  std::vector<Camera*> list;
};

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = World::Get<EnabledCameras>().list;
  // Sorts a copy, so the list itself stays in the order of enabling, which settles ties here and
  // decides which camera `Main` finds first.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : World::Get<EnabledCameras>().list) {
    if (camera->GetNode().HasTag("MainCamera")) return camera;
  }
  return nullptr;
}

View Camera::GetView() const {
  const Node& node = GetNode();
  const Vec2 size = PictureSize();
  const Vec2 half = Vec2(size.x / size.y, 1) * orthographicSize;
  const bool isPerspective = orthographicSize <= 0;
  const Mat4 projection = isPerspective
                              ? glm::perspectiveLH_NO(Radians(fieldOfView), size.x / size.y, nearClip, farClip)
                              : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  const Quat back = Inverse(node.Rotation());
  // Moves a point p to `back * (p - position)`. The node's scale has no part in it.
  return {.worldToClip = projection * Compose(back * -node.Position(), back, Vec3(1)),
          .position = node.Position(),
          .right = node.Right(),
          .up = node.Up(),
          .forward = node.Forward(),
          .camera = this,
          .isPerspective = isPerspective};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const View view = GetView();
  const Vec4 clip = view.worldToClip * Vec4(point, 1);
  // In perspective, w is 0 for a point level with the camera; it is given the picture's centre
  // instead of a division by zero.
  const Vec2 flat = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
  return {(flat + 1.0f) * 0.5f * PictureSize(), Dot(point - view.position, view.forward)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Vec2 size = PictureSize();
  const float halfHeight = orthographicSize > 0 ? orthographicSize : point.z * std::tan(Radians(fieldOfView) / 2);
  // Both axes are divided by the height, as `halfHeight` measures both. In a 1600 by 800 picture
  // with `orthographicSize` 5, the point (1600, 400) lies 10 units to the right and 0 up.
  const Vec2 offset = (2.0f * Vec2(point) - size) / size.y * halfHeight;
  return GetNode().Position() + GetNode().Rotation() * Vec3(offset, point.z);
}

void Camera::OnEnable() { World::Get<EnabledCameras>().list.push_back(this); }

void Camera::OnDisable() { std::erase(World::Get<EnabledCameras>().list, this); }

Vec2 Camera::PictureSize() const { return target ? target->Size() : Screen::Size(); }

}  // namespace qb
