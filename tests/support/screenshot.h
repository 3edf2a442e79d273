#pragma once

#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace qb {

// Draws the current world as it stands, off screen, at `Screen::Size`.
Bitmap TakeScreenshot();
// The same, and keeps the picture as build/screens/<name>.png for a person to look at.
Bitmap SaveScreenshot(std::string_view name);
// What the latest screenshot took to draw.
Renderer::Statistics ScreenshotStatistics();

// An empty world that knows it is being watched, so that nothing which is only for show is skipped.
class PictureTest : public WorldTest {
 protected:
  PictureTest();
};

}  // namespace qb
