#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/platform/window_events.h"
#include "engine/world/input.h"
#include "engine/world/screen.h"

namespace qb {
namespace {

constexpr int SMOOTH_EDGE_SAMPLES = 4;

void StartVideo(bool isOffscreen) {
  // Fingers and the mouse are separate pointers: neither is to pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("cannot open a window: no display ({})", SDL_GetError()));
  }
  // With no display SDL falls back on a driver that shows nothing. That will do only when it was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: no display was found");
  }
}

bool IsDrawnInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

Window::Window(const Options& options) {
  StartVideo(options.isOffscreen);
  // Multisampling is nearly free on a graphics card. In software it is dear, and cannot be dropped when time is short.
  const bool isSmooth = !options.isOffscreen && Open(options, SMOOTH_EDGE_SAMPLES) && !IsDrawnInSoftware();
  if (!isSmooth && !Open(options, 0)) {
    const std::string reason = SDL_GetError();
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("cannot draw: OpenGL ES 3.0 is not available ({})", reason));
  }
  SDL_GL_SetSwapInterval(0);  // The frame loop sets the pace.
  SDL_StopTextInput();
  if (options.isOffscreen) return;
  SDL_SetWindowMinimumSize(window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
  SDL_ShowWindow(window);
}

Window::~Window() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
  Screen::SetSize(PixelSize());
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  for (SDL_Event event; SDL_PollEvent(&event);) DeliverEvent(event, size);
  FollowTypingArea();
}

void Window::Present() { SDL_GL_SwapWindow(window); }

Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

bool Window::Open(const Options& options, int samples) {
  Close();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window) context = SDL_GL_CreateContext(window);
  return context != nullptr;
}

void Window::Close() {
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

// The input method is on only while a text field has the focus, or it would swallow the keys that steer.
void Window::FollowTypingArea() {
  const std::optional<Rect> area = Input::TypingArea();
  if (!area) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  int height = 0;
  SDL_GetWindowSize(window, nullptr, &height);
  const float unitsPerPixel = static_cast<float>(height) / Screen::Size().y;
  const glm::ivec2 corner = Vec2(area->min.x, Screen::Size().y - area->max.y) * unitsPerPixel;
  const glm::ivec2 size = area->Size() * unitsPerPixel;
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace qb
