#pragma once

#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "support/temp_folder.h"

namespace qb {

// An X server of the test's own (Xvfb), with eyes on its screen and hands (xdotool) on its mouse and keyboard.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(glm::ivec2 size);

  // `command`, made to run on this display.
  std::vector<std::string> Showing(std::vector<std::string> command) const;

  void Use(std::vector<std::string> xdotoolCommand) const;
  void Click(Vec2 point) const;  // in pixels, y up

  Bitmap Look() const;
  // Waits in real time, and throws with a picture of the screen in build/screens when that is in vain.
  void Await(const std::string& what, const std::function<bool()>& condition) const;
  // Until whoever draws a moving picture here has surely seen the input so far.
  void AwaitFrames() const;

 private:
  glm::ivec2 size;
  TempFolder folder;  // for the file in which the server keeps its screen
  ChildProcess server;
  std::string number;
};

}  // namespace qb
