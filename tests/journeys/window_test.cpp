// The real program in a real window, used from outside with a mouse and a keyboard.
//
// Nothing reaches into that program. A twin of the game, in the test's own process, takes the same steps and shows
// where each widget is and what it looks like; a room peer tells what the player does in the match.
#include <fmt/format.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/platform/platform.h"
#include "game/core/settings.h"
#include "game/core/text/localize.h"
#include "game/profile/crypto.h"
#include "game/profile/crypto_prefs.h"
#include "game/profile/player_data_manager.h"
#include "support/full_disk.h"
#include "support/room_peer.h"
#include "support/screenshot.h"
#include "support/small_disk.h"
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

// Whether what is drawn on a black screen keeps off its left and right edges.
bool IsWithinTheEdges(const Bitmap& screen) {
  for (int y = 0; y < screen.height; ++y) {
    for (const int x : {0, screen.width - 1}) {
      const Pixel pixel = screen.At(x, y);
      if (pixel.r + pixel.g + pixel.b > 0) return false;
    }
  }
  return true;
}

class RealWindow : public testing::Test {
 protected:
  // Makes the same change to the program's profile and to the twin's.
  void Prepare(const std::function<void(PlayerDataManager&)>& change) {
    for (const std::filesystem::path& folder : {profileFolder, twin.DataFolder()}) {
      Prefs().Open(folder);
      change(*PlayerDataManager::Instance());
      Prefs().Flush();
    }
  }

  void Launch() {
    // The twin goes first: a process that is just starting holds our files, its profile's lock among them.
    twin.Restart();
    twin.Open("OutGame");
    const std::string port = std::to_string(peer.Port());
    program.emplace(display.Showing({"LANGUAGE=en", "ALSOFT_DRIVERS=null", NO_LEAK_CHECK,
                                     ChildProcess::Sibling("quellbrook"), "--seed", "1", "--data-dir", profileFolder,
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
    Compare(path);
    return twin.Reach(twin.Widget(path));
  }

  // The same for a widget that takes no touch, such as a label.
  void Compare(const std::string& path) {
    twin.RunSeconds(SETTLING_SECONDS);
    const Bitmap expected = TakeScreenshot();
    const Rect area = twin.Widget(path).ScreenRect();
    Await(path, [&] { return LookAlike(display.Look(), expected, area); });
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
  std::filesystem::path profileFolder = profile.path;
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

// The disk fills while the game runs. The draw is not made, the screen says why, and after a restart the balances are
// what the screen showed.
TEST_F(RealWindow, ADrawOnAFullDiskSaysSoAndIsNotMade) {
  const SmallDisk disk(size_t{4} * 1024 * 1024);
  if (!disk.IsMounted()) GTEST_SKIP() << "this machine does not allow mounting; the lottery's tests inject the failure";
  profileFolder = disk.Path();
  Prepare([](PlayerDataManager& player) {
    player.AddUserName("Ada");
    player.SetNotFirstMoveGachaPanel(true);
    player.IncrementCoin(5000);
    player.IncrementStone(40);
  });
  Launch();
  Click("TopPanel/Lottery");
  See("Normal/Draw");
  disk.Fill();
  display.Click(See("Normal/Draw"));
  {
    const FullDisk fullDisk;  // for the twin, whose disk is another
    twin.Tap("Normal/Draw");
  }
  EXPECT_EQ(twin.TextOf("CommonPopUp/Message"), Localized("SAVE_FAILED_NO_ROOM"));
  const Vec2 ok = See("CommonPopUp/Ok");
  SavePng(display.Look(), ChildProcess::Sibling("../screens/full_disk_draw.png"));
  display.Click(ok);
  twin.Tap("CommonPopUp/Ok");
  Compare("Coins/Amount");
  Compare("Stones/Amount");
  EXPECT_EQ(twin.TextOf("Coins/Amount"), "5000");
  EXPECT_EQ(twin.TextOf("Stones/Amount"), "40");
  program->Signal(SIGTERM);
  EXPECT_EQ(program->Wait(), 0);

  disk.Free();
  Launch();
  See("TopPanel/Play");
  Compare("Coins/Amount");
  Compare("Stones/Amount");
  QuitByTheBackKey();
  Prefs().Open(disk.Path());
  EXPECT_EQ(PlayerDataManager::Instance()->GetHoldCoin(), 5000);
  EXPECT_EQ(PlayerDataManager::Instance()->GetHoldStone(), 40);
}

// Started from a menu, a player sees no standard error.
TEST_F(RealWindow, ARefusalAtStartIsShownInAMessageBox) {
  Prefs().Open(profile.path);
  std::string otherKey = Settings::Current().profileKey;
  otherKey.front() ^= 1;
  Crypto::Init(ToBytes(otherKey));
  CryptoPrefs::SetInt("COIN2", 5);
  Prefs().Flush();
  Prefs().Open(twin.DataFolder());
  program.emplace(display.Showing({NO_LEAK_CHECK, "sh", "-c", R"(exec "$0" "$@" 2>&1)",
                                   ChildProcess::Sibling("quellbrook"), "--data-dir", profile.path}));
  EXPECT_THAT(program->ReadLine(), testing::HasSubstr("another profile key"));
  // It is the only window beside the root, and it names itself in a way that xdotool's search by name misses.
  std::string box;
  display.Await("the message box", [&] {
    ChildProcess search(display.Showing({"xdotool", "search", "--maxdepth", "1", "--onlyvisible", "--classname", ""}));
    std::vector<std::string> windows;
    try {
      for (;;) windows.push_back(search.ReadLine());
    } catch (const std::runtime_error&) {
    }
    if (windows.size() < 2) return false;
    box = windows.back();
    return true;
  });
  display.Await("the message box to be drawn", [&] {
    const Bitmap screen = display.Look();
    return std::ranges::any_of(screen.pixels, [](const Pixel& pixel) { return pixel.r + pixel.g + pixel.b > 0; });
  });
  SavePng(display.Look(), ChildProcess::Sibling("../screens/refusal_message_box.png"));
  EXPECT_TRUE(IsWithinTheEdges(display.Look())) << "even on a small screen";
  EXPECT_FALSE(program->HasEnded());
  display.Use({"windowfocus", "--sync", box, "key", "Return"});
  display.Await("the program to end", [&] { return program->HasEnded(); });
  EXPECT_EQ(program->Wait(), 1);
}

// The processes that `parent` started, and theirs, that have not yet ended.
std::vector<pid_t> LiveDescendantsOf(pid_t parent) {
  std::multimap<pid_t, pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t parentId = 0;
    if (rest >> state >> parentId && state != 'Z') children.emplace(parentId, std::atoi(line.c_str()));
  }
  std::vector<pid_t> found;
  std::vector<pid_t> next{parent};
  while (!next.empty()) {
    const pid_t id = next.back();
    next.pop_back();
    for (auto [child, end] = children.equal_range(id); child != end; ++child) {
      found.push_back(child->second);
      next.push_back(child->second);
    }
  }
  return found;
}

bool HaveEnded(const std::vector<pid_t>& processes) {
  return std::ranges::all_of(processes, [](pid_t id) {
    std::ifstream stat(fmt::format("/proc/{}/stat", id));
    std::string line;
    return !std::getline(stat, line) || line.substr(line.rfind(')') + 2, 1) == "Z";
  });
}

// A refusal as long as a deep data folder makes it: the whole of it shows on a small screen, and whatever ends the game
// ends the box.
TEST(RefusalBox, FitsTheScreenAndEndsWithTheGame) {
  const glm::ivec2 screenSize{1280, 720};
  const VirtualDisplay display{screenSize};
  const TempFolder folder;
  std::ofstream(folder.path / "saves").put(0);  // a file where the game would want a folder
  const std::string deepFolder =
      (folder.path / "saves" / "the games of Ada Lovelace, kept in a folder with a long name" /
       "ゲームのセーブデータをしまっておくためのとても長い名前のフォルダ" / "사용자 데이터 보관함" / "quellbrook")
          .string();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    ChildProcess program(display.Showing({NO_LEAK_CHECK, "ALSOFT_DRIVERS=null", "sh", "-c", R"(exec "$0" "$@" 2>&1)",
                                          ChildProcess::Sibling("quellbrook"), "--data-dir", deepFolder}));
    EXPECT_THAT(program.ReadLine(), testing::HasSubstr("Not a directory"));
    Bitmap screen = display.Look();
    display.Await("the message box to be drawn whole", [&] {
      std::this_thread::sleep_for(100ms);
      Bitmap again = display.Look();
      const bool isStill = again.pixels == screen.pixels;
      screen = std::move(again);
      return isStill &&
             std::ranges::any_of(screen.pixels, [](const Pixel& pixel) { return pixel.r + pixel.g + pixel.b > 0; });
    });
    const std::vector<pid_t> box = LiveDescendantsOf(program.Id());
    EXPECT_FALSE(box.empty());
    if (signal == SIGTERM) SavePng(screen, ChildProcess::Sibling("../screens/refusal_box_1280.png"));
    EXPECT_TRUE(IsWithinTheEdges(screen));

    program.Signal(signal);
    EXPECT_EQ(program.Wait(), 128 + signal);
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (!HaveEnded(box) && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(HaveEnded(box)) << box.size() << " processes of the box are left";
  }
}

}  // namespace
}  // namespace qb
