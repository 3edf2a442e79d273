/*
 * Takes a picture of a subject by building it in a booth of its own, with a camera that draws into
 * a texture. `Photograph` returns that texture at once, still unpainted. When the renderer later
 * paints the `Booth` for its camera, that serves as the signal that the picture is taken, and the
 * next `OnFrame` destroys the node with the camera and subject below it.
 */
#include "engine/render/photograph.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/world/screen.h"

namespace qb {
namespace {

// The booths stand in a row, far below anything that another camera can see.
constexpr float STUDIO_HEIGHT = -1000;
constexpr float BOOTH_HALF_DEPTH = 20;

struct Studio : System {
  float usedWidth = 0;
};

// Clears its node away once the camera has drawn it.
class Booth final : public Painter {
 public:
  explicit Booth(const Camera& camera) : camera(&camera) {}

  // Only takes note, because the renderer is still at work on the nodes. Other cameras cannot
  // reset the flag.
  void Paint(DrawList&, const View& view) override { isTaken |= view.camera == camera; }

 private:
  void OnFrame() override {
    if (isTaken) GetNode().Destroy();
  }

  const Camera* camera;
  bool isTaken = false;
};

Camera& AddCamera(Node& booth, float halfSize) {
  Node& node = booth.AddChild("Camera");
  node.SetLocalPosition(-FORWARD * BOOTH_HALF_DEPTH);
  auto& camera = node.Add<Camera>();
  camera.orthographicSize = halfSize;
  camera.farClip = 2 * BOOTH_HALF_DEPTH;
  camera.backdrop = Camera::Backdrop::Color;
  camera.outlineScale = 2;
  camera.ownSky = Sky{.toSun = {-0.4f, 0.6f, -0.7f}};
  return camera;
}

}  // namespace

std::shared_ptr<Texture> Photograph(const Template& subject, float halfSize, int pixels) {
  auto picture = Texture::Target(pixels, pixels);
  // Without a screen no painter is ever painted, so the booth would never be cleared away.
  if (!Screen::IsWatched()) return picture;

  const auto build = [&](Node& booth) {
    booth.SetName("Photograph");
    Camera& camera = AddCamera(booth, halfSize);
    camera.target = picture;
    booth.Add<Booth>(camera);
    subject(booth.AddChild("Subject"));
  };
  float& usedWidth = World::Get<Studio>().usedWidth;
  Node::Instantiate(build, {usedWidth + 2 * halfSize, STUDIO_HEIGHT, 0}, NO_ROTATION).MakePersistent();
  // Each booth takes twice the width it shows: two pictures with a `halfSize` of 1 stand at x 2
  // and 6 and see 1 to 3 and 5 to 7.
  usedWidth += 4 * halfSize;
  return picture;
}

}  // namespace qb
