#include "support/screenshot.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "engine/platform/window.h"
#include "engine/world/screen.h"

// The leak checker asks for this. Mesa's driver keeps a little memory that it has no pointer to.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this very name
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\n"; }

namespace qb {
namespace {

// The window lasts as long as the process, and is never closed: unloading the graphics driver strands its memory,
// which the leak checker would hold against us. For the same reason a new window opens before the old one closes.
Renderer& CurrentRenderer() {
  static Window* window = nullptr;
  static Renderer* renderer = nullptr;
  if (!window || window->PixelSize() != Screen::Size()) {
    delete std::exchange(renderer, nullptr);
    const glm::ivec2 size(Screen::Size());
    delete std::exchange(window, new Window({.width = size.x, .height = size.y, .isOffscreen = true}));
    renderer = new Renderer();
  }
  return *renderer;
}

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
