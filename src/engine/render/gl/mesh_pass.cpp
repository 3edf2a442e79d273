/*
 * Sorts the surfaces, outlines and ghosts of one view's meshes into solid and blended jobs, then
 * draws them. Add fills both lists; DrawSolid should run before DrawBlended, which tests against
 * the depth it leaves. Draw binds a job's mesh and picks the surface, outline or ghost path, and
 * each of these sets its program and bones through UsePosed. Shadow casters skip the lists and are
 * drawn at once.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/render/camera.h"

namespace qb::gl {
namespace {

// Between these distances outlines thin out, and beyond them they are not drawn.
constexpr float OUTLINE_FADE_START = 30;
constexpr float OUTLINE_FADE_END = 44;

void Cull(GLenum side) {
  glEnable(GL_CULL_FACE);
  glCullFace(side);
}

void SetTint(const Program& program, const Color& color, float opacity) {
  glUniform4f(program.tint, color.r, color.g, color.b, color.a * opacity);
}

}  // namespace

void MeshPass::Add(const Survey::Model& model, float opacity) {
  if (!frustum.Touches(model.extent)) return;
  const float middle = glm::dot(model.extent.Center() - view.position, view.forward);
  // Half the size, measured along the view, leads from the middle to the nearest corner: a middle
  // at 50 and a depth of 20 give 40, which still shows outlines.
  const float nearest = middle - glm::dot(model.extent.Size() * 0.5f, glm::abs(view.forward));
  // The eye clamped into the box is the box's nearest point to it, so the distance is 0 from
  // inside.
  const float distance = Distance(view.position, glm::clamp(view.position, model.extent.min, model.extent.max));
  if (view.isPerspective && distance > model.renderer->drawDistance) return;
  const bool showsOutline = !view.isPerspective || nearest < OUTLINE_FADE_END;

  float bodyOpacity = opacity;  // An outline with a material of its own fades with the body before it.
  for (const auto& material : model.renderer->materials) {
    if (!material) continue;
    Job job{model.renderer, material.get(), Shader::Ghost, material->renderQueue, middle, opacity};
    if (material->shading == Shading::SeeThrough) {
      // A ghost blends, yet it joins the solid jobs, so that its queue puts it after the lower
      // queues whose depth it must lie behind.
      if (view.camera && job.queue > SCENERY_QUEUE) solid.push_back(job);
      continue;
    }

    if (material->shading != Shading::Outline) bodyOpacity = opacity * material->Opacity();
    job.opacity = bodyOpacity;
    if (job.opacity <= 0) continue;
    const bool blends = material->blend != Blend::Opaque || job.opacity < 1;
    // A solid material that has been faded moves up too, to be drawn among the transparent ones.
    if (blends) job.queue = std::max(job.queue, TRANSPARENT_QUEUE);
    // Only what hides its background counts here; a faded mesh leaves the extent as it was.
    if (!blends) solidExtent.Include(model.extent);
    std::vector<Job>& jobs = blends ? blended : solid;
    if (material->shading != Shading::Outline) {
      job.shader = material->shading == Shading::Toon ? Shader::Toon : Shader::Unlit;
      jobs.push_back(job);
    }
    if (material->outlineWidth > 0 && showsOutline) {
      job.shader = Shader::Outline;
      jobs.push_back(job);
    }
  }
}

void MeshPass::DrawSolid() {
  // Near things first and outlines last, so that the depth test spares as many pixels as it can.
  std::ranges::stable_sort(
      solid, {}, [](const Job& job) { return std::tuple(job.queue, job.shader == Shader::Outline, job.distance); });
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const Job& job : solid) Draw(job);
}

void MeshPass::DrawBlended() {
  // An outline needs the depth of its body, whatever their queues, or its inside would show.
  std::ranges::stable_sort(
      blended, {}, [](const Job& job) { return std::tuple(job.shader == Shader::Outline, job.queue, -job.distance); });
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  for (const Job& job : blended) {
    // Bodies with an outline write depth so that the outline's far faces fail behind them, and
    // faded opaque bodies write it as they would when solid. Other materials leave depth alone, so
    // that things drawn later behind them still show.
    glDepthMask(job.material->blend == Blend::Opaque || job.material->outlineWidth > 0);
    Draw(job);
  }
}

void MeshPass::DrawShadowCaster(const Survey::Model& model) {
  if (!frustum.Touches(model.extent)) return;
  const MeshBuffers& buffers = Bind(*model.renderer);
  UsePosed(Shader::Depth, 0, *model.renderer);
  Cull(GL_FRONT);  // The far side is in shade anyway, so no surface can speckle itself.
  device.DrawTriangles(0, buffers.indexCount);
}

void MeshPass::Draw(const Job& job) {
  const MeshBuffers& buffers = Bind(*job.renderer);
  switch (job.shader) {
    case Shader::Outline: return DrawOutline(job, buffers);
    case Shader::Ghost: return DrawGhost(job, buffers);
    default: return DrawSurface(job, buffers);
  }
}

void MeshPass::DrawSurface(const Job& job, const MeshBuffers& buffers) {
  const Material& material = *job.material;
  unsigned features = 0;
  if (material.texture) {
    features |= TEXTURED;
    glBindTexture(GL_TEXTURE_2D, device.textures.Whole(material.texture).id);
  }
  // Of the surface shaders only Toon asks for the sun's shadow and for gloss, so Unlit needs no
  // variants for them.
  if (job.shader == Shader::Toon && hasSunShadow) features |= SHADOWED;
  if (job.shader == Shader::Toon && material.gloss > 0) features |= GLOSSY;

  const Program& program = UsePosed(job.shader, features, *job.renderer);
  const Vec3 tint = Vec3(material.color.r, material.color.g, material.color.b) * material.brightness *
                    Vec3(material.silhouette.r, material.silhouette.g, material.silhouette.b);
  glUniform4f(program.tint, tint.x, tint.y, tint.z, job.opacity);
  glUniform4f(program.style, material.rim, material.gloss * material.silhouette.g, 0,
              material.blend == Blend::Additive ? 0 : 1);
  material.isDoubleSided ? glDisable(GL_CULL_FACE) : Cull(GL_BACK);
  device.DrawTriangles(0, buffers.indexCount);
}

void MeshPass::DrawOutline(const Job& job, const MeshBuffers& buffers) {
  if (buffers.outlinedIndexCount == 0) return;
  const Program& program = UsePosed(Shader::Outline, 0, *job.renderer);
  SetTint(program, job.material->outlineColor, job.opacity);
  const float scale = view.camera ? view.camera->outlineScale : 1;
  glUniform4f(program.style, job.material->outlineWidth, OUTLINE_FADE_START, OUTLINE_FADE_END, scale);
  // Only the far side of the widened shell is drawn, so it shows as a rim around the body and does
  // not cover it.
  Cull(GL_FRONT);
  // MeshBuffers puts the outlined triangles first, so a count from index 0 picks out just those.
  device.DrawTriangles(0, buffers.outlinedIndexCount);
}

void MeshPass::DrawGhost(const Job& job, const MeshBuffers& buffers) {
  const Material& material = *job.material;
  const Program& program = UsePosed(Shader::Ghost, 0, *job.renderer);
  SetTint(program, material.ghostColor, job.opacity);
  glUniform4f(program.style, material.ghostSize, material.ghostGap, material.ghostSoftness, 0);
  Cull(GL_BACK);

  // Only where it is hidden, and each pixel once, so that limbs do not show through the trunk.
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glEnable(GL_STENCIL_TEST);
  // The first triangle on a pixel raises it from 0 to 1 and later ones fail, even those of another
  // ghost. The stencil must hold 0 wherever ghosts are to appear.
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  device.DrawTriangles(0, buffers.indexCount);
  // DrawSolid sets its state once for all jobs, so everything changed here must be put back before
  // the next one.
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
}

const MeshBuffers& MeshPass::Bind(const MeshRenderer& renderer) {
  const MeshBuffers& buffers = device.meshes.Get(renderer.mesh, [&] { return MeshBuffers(*renderer.mesh); });
  glBindVertexArray(buffers.array);
  return buffers;
}

const Program& MeshPass::UsePosed(Shader shader, unsigned features, const MeshRenderer& renderer) {
  const bool hasBones = !renderer.bones.empty();
  const Program& program = device.programs.Use(shader, features | (hasBones ? BONED : 0u));

  std::array<glm::mat3x4, MAX_BONES> rows;
  const int count = hasBones ? static_cast<int>(renderer.mesh->BoneExtents().size()) : 1;
  for (int bone = 0; bone < count; ++bone) {
    // A bone without a matrix gets zeroes, which shrink whatever hangs on it to a point, so its
    // triangles vanish. A mesh without bones uses the first slot alone, and no mesh may have more
    // than MAX_BONES.
    rows[bone] = glm::mat3x4(glm::transpose(renderer.BoneMatrix(bone).value_or(Mat4(0))));
  }
  // The last row of such a matrix is 0 0 0 1 and is left out, so 20 bones take 60 vectors.
  glUniform4fv(program.bones, 3 * count, &rows[0][0].x);
  // Front faces run clockwise here, and mirroring turns that round; without the switch, culling
  // would drop the wrong side.
  glFrontFace(IsMirroring(renderer.GetNode().WorldMatrix()) ? GL_CCW : GL_CW);
  return program;
}

}  // namespace qb::gl
