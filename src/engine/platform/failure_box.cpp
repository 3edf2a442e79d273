// The box that tells the player why the game cannot go on. It is shown by a process of its own, which ends with the
// game's: the desktop's box is a process too, and would otherwise stay on the screen with no game behind it.
#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "engine/base/text.h"
#include "engine/platform/window.h"

namespace qb {
namespace {

// The box breaks lines only where the text does. Its small fixed font takes about 7 pixels a column, and its kana
// about 9.5, since they are drawn from a larger font.
constexpr int MOST_COLUMNS = 72;
constexpr int FEWEST_COLUMNS = 24;
constexpr int PIXELS_PER_COLUMN = 10;
constexpr int BOX_MARGINS = 80;  // in pixels, on both sides together
constexpr const char* DISPLAY_VARIABLES[] = {"DISPLAY", "WAYLAND_DISPLAY"};

bool HasADisplay() {
  return std::any_of(std::begin(DISPLAY_VARIABLES), std::end(DISPLAY_VARIABLES), [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  });
}

// Without a display, asking for one would only put the video library's complaints on standard error.
int ColumnsThatFit() {
  if (!HasADisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return MOST_COLUMNS;
  SDL_Rect screen{};
  const bool isKnown = SDL_GetDisplayBounds(0, &screen) == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!isKnown) return MOST_COLUMNS;
  return std::clamp((screen.w - BOX_MARGINS) / PIXELS_PER_COLUMN, FEWEST_COLUMNS, MOST_COLUMNS);
}

// In the box's own process, which leads a group of its own: whatever the box starts belongs to that group too.
void EndTheGroup(int) { kill(0, SIGKILL); }

// The box draws text in the desktop's language, and shows nothing past the first letter that its encoding lacks:
// a path in kana under a plain or missing locale would be cut short.
void ChooseALanguageThatSpellsEverything() {
  if (!std::setlocale(LC_ALL, "") || std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
    setenv("LC_ALL", "C.UTF-8", 1);
  }
}

[[noreturn]] void ShowBox(pid_t game, const std::string& title, const std::string& text) {
  setpgid(0, 0);
  struct sigaction ending = {};
  ending.sa_handler = EndTheGroup;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &ending, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != game) _exit(EXIT_SUCCESS);  // The game ended before this process could ask to hear of it.
  ChooseALanguageThatSpellsEverything();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text::Wrap(text, ColumnsThatFit()).c_str(), nullptr);
  _exit(EXIT_SUCCESS);
}

}  // namespace

void Window::ShowFailure(const std::string& title, const std::string& text) {
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box == 0) ShowBox(game, title, text);
  if (box < 0) return;  // The line on standard error has to do.
  while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace qb
