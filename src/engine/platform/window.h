#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace qb {

// The game's window and its OpenGL ES 3 context, which becomes the current one.
class Window {
 public:
  static constexpr int SMALLEST_WIDTH = 320;
  static constexpr int SMALLEST_HEIGHT = 180;

  struct Options {
    std::string title;
    int width = 1280;  // In the desktop's units; a dense display has more pixels than that.
    int height = 720;
    bool isOffscreen = false;  // Needs no display, and shows on none.
  };

  // Throws, with a message fit for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows `text` in a message box of the desktop's own, wrapped to fit any screen, and waits until the player closes
  // it. Without a display it shows nothing, and returns at once. A signal that ends the game ends the box with it.
  // For failures that leave no window of the game's own to show them in.
  static void ShowFailure(const std::string& title, const std::string& text);

  // Hands what has happened since the last call to the current world: input, size, pausing and the wish to quit.
  void PumpEvents();
  void Present();

  Vec2 PixelSize() const;
  bool IsMinimized() const;

 private:
  bool Open(const Options& options, int samples);
  void Close();
  void FollowTypingArea();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace qb
