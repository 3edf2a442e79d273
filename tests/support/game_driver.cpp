/*
 * Turns a test's calls into pointer, key and typing events for `Input`, and steps the world by
 * frames of equal length so that the game takes them in. A call that names a widget looks it up by
 * path and, before touching it, hit-tests a few of its points; what fails on the way throws and
 * ends the test. `fingers` keeps where each finger is from its press to its release. The
 * constructor and `Restart` both go through `Launch`, which sets up device, preferences and
 * settings before it boots the game. The log is kept for the whole life of the driver, across
 * restarts, and searched for missing texts at the end.
 */
#include "support/game_driver.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/world/scenes.h"
#include "engine/world/screen.h"
#include "scenes/boot.h"
#include "support/screen_check.h"
#include "support/screenshot.h"

namespace qb {
namespace {

// The log lines that come with each marker text.
constexpr std::string_view MISSING_TEXT_LINES[] = {"invalid DefineText key", "invalid TitleText key"};

// Where a finger tries a widget, as fractions of its rectangle.
const Vec2 TOUCH_POINTS[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> pattern, Args&&... args) {
  throw std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...));
}

bool AnyContains(const std::vector<std::string>& lines, std::string_view part) {
  return std::ranges::any_of(lines, [&](const std::string& line) { return text::Contains(line, part); });
}

// A touch on a button is also one on its icon and its caption.
bool IsTouchOn(const ui::Box& hit, const ui::Box& widget) {
  // The second half holds for buttons only: a plain panel that is hit around the widget does not
  // count as the widget.
  return hit.GetNode().IsWithin(widget.GetNode()) ||
         (dynamic_cast<const ui::Button*>(&hit) && widget.GetNode().IsWithin(hit.GetNode()));
}

// `point` means something only while `obstacle` is empty.
struct Attempt {
  Vec2 point;
  std::string obstacle;  // Empty when the point can be touched.
};

Attempt TryToReach(const ui::Box& widget) {
  if (!IsOnShow(widget)) return {{}, "is hidden"};
  ui::Settle();
  const Rect area = widget.ScreenRect();
  std::string obstacle;
  for (const Vec2 fraction : TOUCH_POINTS) {
    // In a rectangle that starts at (100, 200) and measures 80 by 40, the fraction (0.25, 0.5)
    // gives (120, 220).
    const Vec2 point = area.min + area.Size() * fraction;
    // Points off the screen name no obstacle. A widget that is partly on it can still be touched,
    // and only one with all points outside "is off the screen".
    if (!Rect{{}, Screen::Size()}.Contains(point)) continue;
    const Ref<ui::Box> hit = ui::HitTest(point);
    if (hit && IsTouchOn(*hit, widget)) return {point};
    // Keeps the first obstacle, which is the one at the centre when that is on the screen.
    if (obstacle.empty()) obstacle = hit ? "is covered: a touch goes to " + hit->GetNode().Path() : "takes no touches";
  }
  return {{}, obstacle.empty() ? "is off the screen" : obstacle};
}

}  // namespace

// The clock is fixed here and not in `Launch`, so that a restart does not set the date back.
GameDriver::GameDriver(Options chosen) : options(std::move(chosen)) {
  options.device.dataFolder = folder.path;
  WallClock::Fix(options.date);
  Launch();
}

// The world goes first, while the log still listens, so that texts missed during its end count
// too. An exception on its way out is asked for separately, because the test framework has not yet
// recorded it as a failure.
GameDriver::~GameDriver() {
  world.reset();
  for (const std::string& line : TakeMissingTexts()) ADD_FAILURE() << "Missing text: " << line;
  WallClock::Release();
  Settings::Current() = {};
  if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
  for (const std::string& line : log.Lines()) fmt::print(stderr, "log: {}\n", line);
}

void GameDriver::Launch() {
  Random::Seed(options.seed);
  world = std::make_unique<World>();
  Screen::SetSize(options.screenSize);
  Screen::SetWatched(options.isWatched);
  Platform::Get().device = options.device;
  Prefs().Open(DataFolder());
  Settings::Apply(options.settings);
  // Comes after the preferences are opened, so that it can plant some, and before the boot that
  // reads them. It runs again at each restart.
  if (options.prepare) options.prepare();
  Boot();
  RunFrames();
}

void GameDriver::Open(const std::string& scene) {
  // Shared with the callback, which may still come after a timeout has thrown out of this
  // function. No value means no answer yet, an empty text means success.
  const auto outcome = std::make_shared<std::optional<std::string>>();
  Scenes::Load(scene, [outcome](const std::string& error) { *outcome = error; });
  RunUntil([&] { return outcome->has_value(); });
  if (!(*outcome)->empty()) Refuse("cannot open {}: {}", scene, **outcome);
}

void GameDriver::Restart() {
  // Without this, `Launch` would build the new world while the old one still stands.
  world.reset();
  fingers.clear();
  Launch();
}

void GameDriver::RunFrames(int count) {
  const float seconds = 1.0f / static_cast<float>(options.frameRate);
  for (int i = 0; i < count; ++i) {
    world->RunFrame(seconds);
  }
}

// Rounds to whole frames: at 60 a second, 0.01 s runs one frame and 0.005 s none.
void GameDriver::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * options.frameRate)); }

void GameDriver::RunUntil(const std::function<bool()>& condition, float seconds, const char* file, int line) {
  // The condition is asked before the first frame and again after the last, so one that already
  // holds costs no time.
  for (int left = RoundToInt(seconds * options.frameRate); !condition(); --left) {
    if (left <= 0) Refuse("{}:{}: still waiting after {} s", file, line, seconds);
    RunFrames();
  }
}

void GameDriver::WaitFor(std::string_view path, float seconds) {
  for (int left = RoundToInt(seconds * options.frameRate); left > 0; --left) {
    if (CanReach(path)) return;
    RunFrames();
  }
  // Time is up: this tries once more, and throws with what is in the way.
  Reach(Widget(path));
}

// Takes the lowest finger that is not down, so a tap works while another finger holds something:
// with 0 down, it uses 1.
void GameDriver::TapAt(Vec2 point) {
  int finger = 0;
  while (fingers.contains(finger)) ++finger;
  PressAt(point, finger);
  Release(finger);
}

void GameDriver::Drag(std::string_view path, Vec2 distance, float seconds) {
  Press(path);
  Move(distance, seconds);
  Release();
}

void GameDriver::PressAt(Vec2 point, int finger) {
  if (!fingers.emplace(finger, point).second) Refuse("finger {} is down already", finger);
  Input::PushPointer({PointerEvent::Kind::Down, finger, point});
  RunFrames();
}

void GameDriver::Move(Vec2 distance, float seconds, int finger) {
  // 0.1 s at 60 frames make 6 steps, so 60 pixels go in tens. At least one step is made, so that a
  // move in no time still arrives.
  const int steps = std::max(RoundToInt(seconds * options.frameRate), 1);
  for (int step = 0; step < steps; ++step) {
    fingers.at(finger) += distance / static_cast<float>(steps);
    Input::PushPointer({PointerEvent::Kind::Move, finger, fingers.at(finger)});
    RunFrames();
  }
}

void GameDriver::Release(int finger) {
  // The event needs the finger's last point, so the finger is forgotten only afterwards. `at`
  // throws for one that is not down.
  Input::PushPointer({PointerEvent::Kind::Up, finger, fingers.at(finger)});
  fingers.erase(finger);
  RunFrames();
}

void GameDriver::HitKey(Key key) {
  HoldKey(key);
  HoldKey(key, false);
}

void GameDriver::HoldKey(Key key, bool isDown) {
  Input::PushKey(key, isDown);
  RunFrames();
}

void GameDriver::Type(std::string_view path, std::string typed) {
  const Ref<ui::InputField> field = Widget(path).GetNode().GetInChildren<ui::InputField>();
  if (!field) Refuse("{} is no text field", path);
  Tap(*field);
  if (!field->IsFocused()) Refuse("{} does not take the focus", path);

  const auto edit = [](Key key) { Input::PushTyping({.kind = TypingEvent::Kind::EditKey, .key = key}); };
  // The tap may leave the caret anywhere, so each character gets a key for either side: with 5
  // characters and the caret after the second, two Backspaces and three Deletes clear the field.
  for (int i = text::Length(field->Text()); i > 0; --i) {
    edit(Key::Backspace);
    edit(Key::Delete);
  }
  Input::PushTyping({TypingEvent::Kind::Text, std::move(typed)});
  RunFrames();
  // As a tap beside the field would. Enter will not do, since in some fields it starts a new line.
  if (field) field->SetFocused(false);
  RunFrames();
}

ui::Box& GameDriver::Widget(std::string_view path) const {
  const Ref<ui::Box> widget = ui::Find(path);
  if (!widget) Refuse("there is no widget {}", path);
  return *widget;
}

bool GameDriver::IsShown(std::string_view path) const {
  const Ref<ui::Box> widget = ui::Find(path);
  return widget && IsOnShow(*widget);
}

// Searches the labels in order, and falls back to the first when none is shown.
std::string GameDriver::TextOf(std::string_view path) const {
  const auto labels = Widget(path).GetNode().GetAllInChildren<ui::Label>();
  if (labels.empty()) Refuse("{} has no label", path);
  const auto shown = std::ranges::find_if(labels, [](const Ref<ui::Label>& label) { return IsOnShow(*label); });
  return (shown != labels.end() ? *shown : labels.front())->Text();
}

std::vector<std::string> GameDriver::ShownTexts() const {
  std::vector<std::string> texts;
  for (const Node* root : Scenes::Roots()) {
    for (const Ref<ui::Label>& label : root->GetAllInChildren<ui::Label>()) {
      if (IsOnShow(*label) && !label->Text().empty()) texts.push_back(label->Text());
    }
  }
  return texts;
}

bool GameDriver::ShowsText(std::string_view part) const { return AnyContains(ShownTexts(), part); }

Bitmap GameDriver::Screenshot(std::string_view name) {
  // These failures do not end the test, so the picture is still saved for a look at the fault.
  for (const std::string& fault : ScreenFaults()) ADD_FAILURE() << name << ": " << fault;
  return SaveScreenshot(name);
}

std::vector<std::string> GameDriver::TakeMissingTexts() {
  std::vector<std::string> lines = log.Lines();
  // `std::exchange` gives the old count and stores the new one: with 10 lines taken before and 14
  // now, the first 10 go and 4 are left to filter. The log itself stays whole for `HasLogged`.
  lines.erase(lines.begin(), lines.begin() + std::exchange(linesTaken, std::ssize(lines)));
  std::erase_if(lines, [](const std::string& line) {
    return std::ranges::none_of(MISSING_TEXT_LINES, [&](std::string_view sign) { return text::Contains(line, sign); });
  });
  return lines;
}

bool GameDriver::HasLogged(std::string_view part) const { return AnyContains(log.Lines(), part); }

bool GameDriver::CanReach(const ui::Box& widget) { return TryToReach(widget).obstacle.empty(); }

bool GameDriver::CanReach(std::string_view path) {
  const Ref<ui::Box> widget = ui::Find(path);
  return widget && CanReach(*widget);
}

Vec2 GameDriver::Reach(ui::Box& widget) {
  const Attempt attempt = TryToReach(widget);
  if (!attempt.obstacle.empty()) Refuse("{} {}", widget.GetNode().Path(), attempt.obstacle);
  return attempt.point;
}

}  // namespace qb
