// The real program in a real window, used from outside with a mouse and a keyboard.
//
// Nothing reaches into that program. A twin of the game, in the test's own process, takes the same steps and shows
// where each widget is and what it looks like; a room peer tells what the player does in the match.
#include <fmt/format.h>

#include <csignal>

#include "engine/platform/platform.h"
#include "game/profile/player_data_manager.h"
#include "support/room_peer.h"
#include "support/screenshot.h"
#include "virtual_display.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

const glm::ivec2 WINDOW_SIZE{480, 270};
constexpr float SETTLING_SECONDS = 0.6f;
// The desktop's libraries leak, and the graphics driver is unloaded before a suppression could name it.
constexpr char NO_LEAK_CHECK[] = "ASAN_OPTIONS=detect_leaks=0";

// Nearly all of the area has nearly the same colours in both.
bool LookAlike(const Bitmap& one, const Bitmap& other, Rect area) {
  constexpr int NEAR_COLOR = 48;
  constexpr float NEARLY_ALL = 0.7f;
  int alike = 0, all = 0;
  for (int y = one.height - static_cast<int>(area.max.y); y < one.height - static_cast<int>(area.min.y); ++y) {
    for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x, ++all) {
      const Pixel a = one.At(x, y), b = other.At(x, y);
      alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < NEAR_COLOR;
    }
  }
  return static_cast<float>(alike) >= NEARLY_ALL * static_cast<float>(all);
}

class RealWindow : public testing::Test {
 protected:
  void Launch() {
    // The twin goes first: a process that is just starting holds our files, its profile's lock among them.
    twin.Restart();
    twin.Open("OutGame");
    const std::string port = std::to_string(peer.Port());
    program.emplace(display.Showing({"LANGUAGE=en", "ALSOFT_DRIVERS=null", NO_LEAK_CHECK,
                                     ChildProcess::Sibling("quellbrook"), "--seed", "1", "--data-dir", profile.path,
                                     "--window", fmt::format("{}x{}", WINDOW_SIZE.x, WINDOW_SIZE.y), "--room-host",
                                     "127.0.0.1", "--room-port", port}));
  }

  void Await(const std::string& what, const std::function<bool()>& condition) {
    display.Await(what, [&] {
      if (program->HasEnded()) throw std::runtime_error("the program ended before " + what);
      return condition();
    });
  }

  // Waits until the window shows the widget as the twin does, and gives its place.
  Vec2 See(const std::string& path) {
    twin.WaitFor(path);
    twin.RunSeconds(SETTLING_SECONDS);
    const Bitmap expected = TakeScreenshot();
    const Rect area = twin.Widget(path).ScreenRect();
    Await(path, [&] { return LookAlike(display.Look(), expected, area); });
    return twin.Reach(twin.Widget(path));
  }

  void Click(const std::string& path) {
    display.Click(See(path));
    twin.Tap(path);
  }

  // With no window manager, nobody else gives it the keyboard.
  void Focus() { display.Use({"search", "--onlyvisible", "--name", "Quellbrook", "windowfocus", "--sync"}); }

  void EnterName(const std::string& name) {
    const Vec2 field = See("TextPage/Field");
    Focus();
    display.Click(field);
    display.AwaitFrames();
    display.Use({"key", "--repeat", std::to_string(twin.TextOf("TextPage/Field").size()), "BackSpace"});
    display.Use({"type", name});
    display.AwaitFrames();
    twin.Type("TextPage/Field", name);
    Click("TextPage/Submit");
  }

  // Its last page leads into the match, where more clicks do no harm.
  void PageThroughTheTutorial() {
    const Vec2 next = See("HelpViewer/Next");
    Await("the waiting room", [&] {
      if (peer.web.Requests("index.html").empty()) display.Click(next);
      return !peer.Members().empty();
    });
  }

  void RunAsTheSurvivor() {
    for (const char* bot : {"11", "12", "13"}) peer.AddBot(bot);
    display.Use({"keydown", "w"});
    Await("the survivor to run", [&] {
      const std::vector<RoomPeer::Heard> moves = peer.HeardOf("move");
      return !moves.empty() && Distance(moves.front().body[0].get<Vec3>(), moves.back().body[0].get<Vec3>()) > 5;
    });
    display.Use({"keyup", "w"});
  }

  void QuitByTheBackKey() {
    See("TopPanel/Play");
    Focus();
    display.Use({"key", "Escape"});
    twin.HitKey(Key::Back);
    const Vec2 ok = See("CommonPopUp/Ok");
    display.Click(ok);
    display.Await("the program to end", [&] { return program->HasEnded(); });
  }

  RoomPeer peer{{.secondLength = 1s}};
  VirtualDisplay display{WINDOW_SIZE};
  TempFolder profile;
  std::optional<ChildProcess> program;
  GameDriver twin{{.screenSize = WINDOW_SIZE}};
};

TEST_F(RealWindow, ANewPlayerGetsIntoAMatchAndIsRememberedNextTime) {
  Launch();
  EnterName("Ada");
  Click("TopPanel/Play");
  PageThroughTheTutorial();
  RunAsTheSurvivor();
  EXPECT_EQ(peer.HeardOf("join").at(0).body[0], "Ada");
  program->Signal(SIGTERM);  // as at the end of a desktop session
  EXPECT_EQ(program->Wait(), 0);

  Launch();
  QuitByTheBackKey();  // It asks for no name first.
  EXPECT_EQ(program->Wait(), 0);

  Prefs().Open(profile.path);
  EXPECT_EQ(PlayerDataManager::Instance()->GetUserName(), "Ada");
  EXPECT_TRUE(PlayerDataManager::Instance()->IsNotFirstPlay());
}

}  // namespace
}  // namespace qb
