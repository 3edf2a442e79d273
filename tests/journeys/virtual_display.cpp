/*
 * Starts an X server, works its mouse and keyboard by running xdotool, and sees by reading the
 * file in which the server keeps its screen. Await polls such looks, or another condition, in real
 * time.
 */
#include "virtual_display.h"

#include <fmt/format.h>

#include <fstream>
#include <thread>

namespace qb {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 120s;
constexpr auto PAUSE_BETWEEN_LOOKS = 20ms;
constexpr int CHANGES_FOR_FRAMES = 6;  // A look can catch a frame half drawn, and so count it twice.

}  // namespace

// The members are made in the order of their declaration: the folder before the server that writes
// to it, and the number last. Through -displayfd the server picks a free display and prints its
// number once it is ready.
VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : size(size),
      server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir", folder.path, "-screen",
              "0", fmt::format("{}x{}x24", size.x, size.y)}),
      number(server.ReadLine()) {}

std::vector<std::string> VirtualDisplay::Showing(std::vector<std::string> command) const {
  command.insert(command.begin(), {"env", "DISPLAY=:" + number, "SDL_VIDEODRIVER=x11"});
  return command;
}

void VirtualDisplay::Use(std::vector<std::string> xdotoolCommand) const {
  xdotoolCommand.insert(xdotoolCommand.begin(), "xdotool");
  if (ChildProcess(Showing(xdotoolCommand)).Wait() != 0) {
    throw std::runtime_error(fmt::format("failed: {}", fmt::join(xdotoolCommand, " ")));
  }
}

void VirtualDisplay::Click(Vec2 point) const {
  const glm::ivec2 pixel = point;
  // X counts rows from the top: at a height of 600, y 0 becomes row 599.
  Use({"mousemove", std::to_string(pixel.x), std::to_string(size.y - 1 - pixel.y), "click", "1"});
}

// The file ends with the pixels, each as blue, green, red and a spare byte.
Bitmap VirtualDisplay::Look() const {
  Bitmap screen(size.x, size.y);
  const auto bytes = static_cast<std::streamsize>(screen.pixels.size() * sizeof(Pixel));
  std::ifstream file(folder.path / "Xvfb_screen0", std::ios::binary);
  // Measured from the end, so the length of the header doesn't matter.
  file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(screen.pixels.data()), bytes);
  // Read raw, blue lies in the field for red, so the two change places.
  for (Pixel& pixel : screen.pixels) pixel = {pixel.b, pixel.g, pixel.r};
  return screen;
}

void VirtualDisplay::Await(const std::string& what, const std::function<bool()>& condition) const {
  for (const auto limit = std::chrono::steady_clock::now() + PATIENCE; !condition();) {
    if (std::chrono::steady_clock::now() > limit) {
      SavePng(Look(), ChildProcess::Sibling("../screens/waited_in_vain.png"));
      throw std::runtime_error("waited in vain for " + what);
    }
    std::this_thread::sleep_for(PAUSE_BETWEEN_LOOKS);
  }
}

// Needs a picture that keeps moving; a still one makes Await throw. Six changes are at least three
// frames if each is counted twice.
void VirtualDisplay::AwaitFrames() const {
  for (int change = 0; change < CHANGES_FOR_FRAMES; ++change) {
    const Bitmap last = Look();
    Await("a new frame", [&] { return Look().pixels != last.pixels; });
  }
}

}  // namespace qb
