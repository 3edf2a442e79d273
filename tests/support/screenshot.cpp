#include "support/screenshot.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "engine/platform/window.h"
#include "engine/world/screen.h"

namespace qb {
namespace {

// An off-screen window and its renderer, which last as long as the world.
class Studio : public System {
 public:
  Renderer& RendererFor(Vec2 size) {
    if (!window || window->PixelSize() != size) {
      renderer.reset();
      window.reset();
      window = std::make_unique<Window>(
          Window::Options{.width = RoundToInt(size.x), .height = RoundToInt(size.y), .isOffscreen = true});
      renderer = std::make_unique<Renderer>();
    }
    return *renderer;
  }

 private:
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

Renderer& CurrentRenderer() { return World::Get<Studio>().RendererFor(Screen::Size()); }

}  // namespace

Bitmap TakeScreenshot() {
  CurrentRenderer().Draw();
  return CurrentRenderer().ReadPicture();
}

Bitmap SaveScreenshot(std::string_view name) {
  const std::filesystem::path presetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  Bitmap picture = TakeScreenshot();
  EXPECT_TRUE(SavePng(picture, presetFolder.parent_path() / "screens" / fmt::format("{}.png", name)));
  return picture;
}

Renderer::Statistics ScreenshotStatistics() { return CurrentRenderer().LastStatistics(); }

PictureTest::PictureTest() { Screen::SetWatched(true); }

}  // namespace qb
