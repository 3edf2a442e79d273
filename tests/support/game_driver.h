#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date.h"
#include "engine/platform/device.h"
#include "engine/render/bitmap.h"
#include "engine/ui/box.h"
#include "engine/world/input.h"
#include "game/core/settings.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace qb {

// Plays the real game as a player would, but with no screen, on a virtual clock, with a fixed seed and a throw-away
// profile. The test fails for any caught failure or missing text that it does not take; a test that fails
// prints the game's log.
//
//   GameDriver game;
//   game.Open("OutGame");
//   game.Tap("Settings/Language");
//   EXPECT_TRUE(game.ShowsText("Korean"));
//
// Widgets are named by path, as for `ui::Find`. Whatever a player could not do throws, and so ends the test.
class GameDriver {
 public:
  struct Options {
    uint64_t seed = 1;
    Settings settings;
    Device device;  // Its data folder is replaced by the temporary one.
    Vec2 screenSize{1280, 720};
    int frameRate = 60;
    DateTime date = std::chrono::sys_days(std::chrono::year(2024) / 6 / 12) + std::chrono::hours(12);
    bool isWatched = true;  // False skips what is only for show: faster, but screenshots then lack it.
    // Runs before the game's services are made: the place to replace a platform service or to plant a preference.
    Action prepare;
  };

  GameDriver() : GameDriver(Options{}) {}
  explicit GameDriver(Options options);
  ~GameDriver();

  // Opens a scene alone, and runs until its start hooks have run.
  void Open(const std::string& scene);
  // Quits, and launches again on the same profile, with no scene open.
  void Restart();

  // Time. The date moves along with it.
  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // Throws when `condition` has not come true after that much game time.
  void RunUntil(const std::function<bool()>& condition, float seconds = 10, const char* file = __builtin_FILE(),
                int line = __builtin_LINE());
  // Runs until a finger could reach the widget: it is shown, and nothing covers it.
  void WaitFor(std::string_view path, float seconds = 10);

  // Fingers. Each call runs the frames that it takes. Points and distances are in screen pixels, y up.
  void Tap(std::string_view path) { TapAt(Reach(Widget(path))); }
  void Tap(ui::Box& widget) { TapAt(Reach(widget)); }
  void TapAt(Vec2 point);
  void Drag(std::string_view path, Vec2 distance, float seconds = 0.25f);
  void Press(std::string_view path, int finger = 0) { PressAt(Reach(Widget(path)), finger); }
  void PressAt(Vec2 point, int finger = 0);
  void Move(Vec2 distance, float seconds = 0.1f, int finger = 0);
  void Release(int finger = 0);

  // Keys.
  void HitKey(Key key);
  void HoldKey(Key key, bool isDown = true);
  // Taps a text field, deletes what it holds, types and confirms.
  void Type(std::string_view path, std::string typed);

  // Looking.
  ui::Box& Widget(std::string_view path) const;  // Shown or not.
  bool IsShown(std::string_view path) const;
  static bool CanReach(const ui::Box& widget);
  static bool CanReach(std::string_view path);
  static Vec2 Reach(ui::Box& widget);  // A point of it that a finger can touch.
  std::string TextOf(
      std::string_view path) const;  // Of the first label at or below the widget, preferring a shown one.
  std::vector<std::string> ShownTexts() const;
  bool ShowsText(std::string_view part) const;
  // Kept as build/screens/<name>.png. Fails the test for whatever a player would notice: see `ScreenFaults`.
  Bitmap Screenshot(std::string_view name);

  // What went wrong since the last call, and then no longer fails the test.
  std::vector<std::string> TakeFailures() { return failures.Take(); }
  std::vector<std::string> TakeMissingTexts();
  bool HasLogged(std::string_view part) const;

  const std::filesystem::path& DataFolder() const { return options.device.dataFolder; }

 private:
  void Launch();

  Options options;
  FailureWatch failures;
  TempFolder folder;
  LogWatch log;
  std::ptrdiff_t linesTaken = 0;
  std::unique_ptr<World> world;
  std::map<int, Vec2> fingers;
};

}  // namespace qb
