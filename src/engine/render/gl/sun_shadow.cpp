/*
 * Keeps a depth map of the shadow casters up to date at the least cost. Update compares the
 * survey's extents with those of the last call and gathers the differences in the map's clip
 * space. If the old projection no longer serves, Cover fits a new one and the whole map counts as
 * changed; Redraw then clears and draws that area. The projection and the depths in the map belong
 * together, so Cover must be followed by a full Redraw.
 */
#include "engine/render/gl/sun_shadow.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/gl/mesh_pass.h"

namespace qb::gl {
namespace {

constexpr int MAP_SIZE = 2048;
constexpr float MARGIN = 2;  // World units kept clear all round, since what lies outside the map reads its edge.
const Extent WHOLE_MAP{Vec3(-1), Vec3(1)};

}  // namespace

SunShadow::SunShadow() {
  glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
  SetSampling(map, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // With comparison on, a sampler2DShadow lookup yields how far a point is lit instead of a raw
  // depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, MAP_SIZE, MAP_SIZE);
  // Later texture binds would otherwise displace the map from its unit.
  glActiveTexture(GL_TEXTURE0 + PICTURE_UNIT);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

void SunShadow::Update(Device& device, const Survey& survey) {
  // Unchanged casters are taken out of the old list below, so what remains in it has gone or
  // moved.
  Casters previous = std::exchange(casters, {});
  Extent all, changed;  // In the world; in the map.
  bool isAnyKept = false;
  for (const Survey::Model& model : survey.models) {
    if (!model.renderer->castsShadow) continue;
    casters[model.renderer] = model.extent;
    all.Include(model.extent);
    const auto known = previous.find(model.renderer);
    if (known != previous.end() && known->second == model.extent) {
      previous.erase(known);
      isAnyKept = true;
    } else {
      changed.Include(model.extent.Transformed(worldToClip));
    }
  }
  // The map may go stale here: the next caster to appear finds none kept, which forces a full
  // redraw.
  if (casters.empty()) return;

  Extent reach = WHOLE_MAP;
  reach.Include(changed);
  // Including the changes leaves reach equal to WHOLE_MAP only if they all fit: a caster that
  // extends to x = 1.2 forces a new projection.
  if (!isAnyKept || reach != WHOLE_MAP || sunDirection != survey.sky.toSun) {
    Cover(all, survey.sky.toSun);
    changed = WHOLE_MAP;
  } else {
    // A moved caster's old place needs redrawing as well as its new one.
    for (const auto& [renderer, extent] : previous) changed.Include(extent.Transformed(worldToClip));
  }
  if (!changed.IsEmpty()) Redraw(device, survey, changed);
}

Mat4 SunShadow::WorldToMap() const { return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip; }

void SunShadow::Cover(const Extent& world, Vec3 toSun) {
  sunDirection = toSun;
  // The eye can sit at the origin, as the fitted bounds absorb any offset.
  const Mat4 worldToSun = glm::lookAtLH(Vec3(0), -toSun, Vec3(0, 0, 1));
  const Extent seen = world.Transformed(worldToSun);
  const Vec3 low = seen.min - MARGIN, high = seen.max + MARGIN;
  worldToClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * worldToSun;
}

void SunShadow::Redraw(Device& device, const Survey& survey, const Extent& patch) {
  // Rounds outwards to whole texels: a patch from -0.5 to 0.5 covers 512 up to 1537.
  const glm::ivec2 low(glm::floor((Vec2(patch.min) + 1.0f) * (MAP_SIZE / 2.0f)));
  const glm::ivec2 high = glm::ivec2((Vec2(patch.max) + 1.0f) * (MAP_SIZE / 2.0f)) + 1;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  // glClear ignores the viewport but respects the scissor, so the rest of the map survives.
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);

  // Looks at the patch alone, so that casters elsewhere are culled.
  const Vec2 from = Vec2(low) / (MAP_SIZE / 2.0f) - 1.0f, to = Vec2(high) / (MAP_SIZE / 2.0f) - 1.0f;
  const View view{.worldToClip = glm::orthoLH_NO(from.x, to.x, from.y, to.y, -1.0f, 1.0f) * worldToClip};
  device.programs.SetScene(view, survey.sky);
  MeshPass pass(device, view, false);
  // Unchanged casters are drawn too, because the clear has wiped their depths within the patch.
  for (const Survey::Model& model : survey.models) {
    if (model.renderer->castsShadow) pass.DrawShadowCaster(model);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace qb::gl
