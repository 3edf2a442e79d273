/*
 * Draws one picture from a survey of the scene's nodes. `DrawFrame` updates the sun's shadow, then
 * draws cameras with a texture target, then those on the screen, each followed by its canvases,
 * and last the canvases that belong to no camera. Within a camera the order is solid meshes, sky,
 * edge smoothing and then all that is blended. Canvases go through a list of their own, which
 * calls back into the mesh drawing wherever it holds models. GL state carries over from step to
 * step, so moving one can change the next.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/anim/animated.h"
#include "engine/base/guard.h"
#include "engine/render/camera.h"
#include "engine/render/gl/edge_smoother.h"
#include "engine/render/gl/list_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sun_shadow.h"
#include "engine/render/screen_capture.h"
#include "engine/world/scenes.h"
#include "engine/world/screen.h"

namespace qb {
namespace {

// Models inside the interface are lit from the upper left front, whatever the weather in the world.
const Sky STUDIO{.toSun = {-0.5f, 0.6f, -0.62f}, .shade = {0.72f, 0.68f, 0.84f}};

// A canvas shows what lies within this many of its own heights in front of and behind it.
constexpr float CANVAS_DEPTH = 4;

View FlatView(const Painter& canvas, const Painter::Placement& placement) {
  const float z = canvas.GetNode().Position().z;
  // Wide enough to hold the canvas wherever it stands, with its margin on both sides: at z 10 and
  // with a height of 2, the view spans -18 to 18 and so covers 10 - 8 to 10 + 8.
  const float reach = std::abs(z) + CANVAS_DEPTH * (placement.max.y - placement.min.y);
  return {
      .worldToClip = glm::orthoLH_NO(placement.min.x, placement.max.x, placement.min.y, placement.max.y, -reach, reach),
      .position = {(placement.min + placement.max) * 0.5f, -reach}};
}

void Clear(GLbitfield buffers, Pixel color = {}) {
  // `glClear` leaves depth alone while depth writes are off, as `DrawSky` leaves them.
  glDepthMask(GL_TRUE);
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(buffers);
}

void Aim(GLuint framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace

class Renderer::Passes {
 public:
  void DrawFrame();

  // Stands before the passes that are built from it, so that it is made first and destroyed last.
  gl::Device device;
  bool smoothsEdges = true;

 private:
  void DrawCamera(const Camera& camera, const Survey& survey);
  void DrawSky();
  void SmoothEdges(const gl::MeshPass& meshes, const View& view);
  void DrawBlended(gl::MeshPass& meshes, std::vector<Painter*> painters, const View& view, float opacity);
  void DrawCanvases(const Survey& survey, const Camera* camera);
  void DrawCanvasModels(const DrawList::Entry& entry, const View& view);

  gl::SunShadow sunShadow;
  gl::EdgeSmoother smoother;
  // Two passes and two lists, because models inside a canvas fill and draw the world's list while
  // the canvas's own list is still being drawn.
  gl::ListPass worldPass{device}, canvasPass{device};
  DrawList worldList, canvasList;
  gl::VertexArray noVertices;
};

void Renderer::Passes::DrawFrame() {
  device.statistics = {};
  device.textures.Tidy();
  device.meshes.DropDead();

  Survey survey;
  for (Node* root : Scenes::Roots()) survey.Add(*root);
  std::ranges::stable_sort(survey.canvases, {}, [](const Survey::Canvas& c) { return c.painter->sortingOrder; });
  sunShadow.Update(device, survey);

  std::vector<const Camera*> onScreen;
  for (const Camera* camera : Camera::All()) {
    // These are drawn at once, ahead of every camera on the screen, so that their textures are
    // ready when meshes or canvases show them.
    if (camera->target) {
      Aim(device.textures.FramebufferOf(camera->target), camera->target->Size());
      DrawCamera(*camera, survey);
      continue;
    }
    if (camera->backdrop != Camera::Backdrop::None) onScreen.clear();  // It covers all that came before.
    onScreen.push_back(camera);
  }

  // Drawing into textures has moved the framebuffer and viewport; this returns to the window.
  Aim(0, Screen::Size());
  Clear(GL_COLOR_BUFFER_BIT, colors::BLACK);
  for (const Camera* camera : onScreen) {
    DrawCamera(*camera, survey);
    DrawCanvases(survey, camera);
  }
  DrawCanvases(survey, nullptr);
}

void Renderer::Passes::DrawCamera(const Camera& camera, const Survey& survey) {
  // Without a color backdrop the earlier picture stays, so that one camera can draw over another.
  // Depth starts afresh for each.
  const GLbitfield color = camera.backdrop == Camera::Backdrop::Color ? GL_COLOR_BUFFER_BIT : 0;
  Clear(color | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, Pixel(camera.background).Premultiplied());

  const View view = camera.GetView();
  device.programs.SetScene(view, camera.ownSky.value_or(survey.sky), sunShadow.WorldToMap());
  gl::MeshPass meshes(device, view, !sunShadow.IsEmpty());
  for (const Survey::Model& model : survey.models) {
    if (camera.Sees(model.renderer->GetNode().Layer())) meshes.Add(model);
  }
  meshes.DrawSolid();
  if (camera.backdrop == Camera::Backdrop::Sky) DrawSky();
  // `SmoothEdges` measures in pixels of the screen, whose size a target need not share.
  if (!camera.target) SmoothEdges(meshes, view);

  // A copy, since each camera filters and sorts the painters for itself.
  std::vector<Painter*> painters = survey.painters;
  std::erase_if(painters, [&](const Painter* painter) { return !camera.Sees(painter->GetNode().Layer()); });
  DrawBlended(meshes, std::move(painters), view, 1);
}

// After the solid meshes, so that only the pixels they have left free are shaded.
void Renderer::Passes::DrawSky() {
  device.programs.Use(gl::Shader::Sky);
  glBindVertexArray(noVertices);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Before anything blended, since sprites and text are smooth already.
void Renderer::Passes::SmoothEdges(const gl::MeshPass& meshes, const View& view) {
  if (!smoothsEdges || meshes.SolidExtent().IsEmpty()) return;
  // Without perspective, the box around the solid meshes bounds the area to smooth. With it, parts
  // of that box may lie behind the viewer, so the whole screen is taken.
  const Extent clip =
      view.isPerspective ? Extent{Vec3(-1), Vec3(1)} : meshes.SolidExtent().Transformed(view.worldToClip);
  // Maps -1 to 1 onto pixels: on a screen 1920 wide, -0.5 becomes 480.
  const Vec2 half = Screen::Size() * 0.5f;
  smoother.Smooth(device, {(Vec2(clip.min) + 1.0f) * half, (Vec2(clip.max) + 1.0f) * half});
}

void Renderer::Passes::DrawBlended(gl::MeshPass& meshes, std::vector<Painter*> painters, const View& view,
                                   float opacity) {
  // Sorts painters on top last, then by order, then from far to near. The three runs below share
  // `next` and rely on this sorting: orders -1, 0 and 5 and one on top with -3 give -1, the
  // blended meshes, 0 and 5, and then -3.
  std::ranges::stable_sort(painters, {}, [&](const Painter* painter) {
    const float distance = view.camera ? Dot(painter->GetNode().Position(), view.forward) : 0;
    return std::tuple(painter->isOnTop, painter->sortingOrder, -distance);
  });
  auto next = painters.begin();
  const auto paintWhile = [&](auto holds, bool isOnTop) {
    worldList.Clear();
    for (; next != painters.end() && holds(**next); ++next) Contain([&] { (*next)->Paint(worldList, view); });
    // Without meshes there is nothing to hide behind, and inside a canvas the depth buffer was
    // then not cleared and still holds older values.
    worldPass.DrawInWorld(worldList, isOnTop || meshes.IsEmpty(), opacity);
  };
  paintWhile([](const Painter& painter) { return !painter.isOnTop && painter.sortingOrder < 0; }, false);
  meshes.DrawBlended();
  paintWhile([](const Painter& painter) { return !painter.isOnTop; }, false);
  paintWhile([](const Painter&) { return true; }, true);
}

void Renderer::Passes::DrawCanvases(const Survey& survey, const Camera* camera) {
  for (const auto& [painter, placement] : survey.canvases) {
    if (placement.camera != camera) continue;
    const View view = FlatView(*painter, placement);
    canvasList.Clear();
    if (!Contain([&, canvas = painter] { canvas->Paint(canvasList, view); })) continue;
    // Replaces the view and light of the camera before; `DrawCamera` sets its own again.
    device.programs.SetScene(view, STUDIO);
    canvasPass.DrawOnScreen(canvasList, view, Screen::Size(),
                            [&](const DrawList::Entry& entry) { DrawCanvasModels(entry, view); });
  }
}

void Renderer::Passes::DrawCanvasModels(const DrawList::Entry& entry, const View& view) {
  Survey survey;
  // Gathers only what hangs below the entry's root. No layers are checked here, as no camera is
  // involved.
  survey.Add(*entry.root);
  gl::MeshPass meshes(device, view, false);
  for (const Survey::Model& model : survey.models) meshes.Add(model, entry.opacity);
  // Depth is cleared only where there are meshes; particles alone have nothing to hide behind.
  if (!meshes.IsEmpty()) Clear(GL_DEPTH_BUFFER_BIT);
  meshes.DrawSolid();
  SmoothEdges(meshes, view);
  DrawBlended(meshes, std::move(survey.painters), view, entry.opacity);
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {
  // Colors are expected to be multiplied by their alpha already, which is why the camera's
  // background is converted before clearing.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

// Stands here because `Passes` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
  // Comes before the survey, so that the frame shows the poses of this moment.
  Animations::PoseForDrawing();
  passes->DrawFrame();
  for (const std::filesystem::path& file : ScreenCapture::TakeRequests()) SavePng(ReadPicture(), file);
}

void Renderer::SetSmoothEdges(bool value) { passes->smoothsEdges = value; }

Bitmap Renderer::ReadPicture() const {
  const glm::ivec2 size(Screen::Size());
  Bitmap picture(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL delivers the bottom row first, so rows trade places from the outside in. With a height
  // of 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
  }
  // Blending leaves its own alpha behind in the window, which would make parts of a saved picture
  // transparent.
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Renderer::Statistics Renderer::LastStatistics() const { return passes->device.statistics; }

}  // namespace qb
