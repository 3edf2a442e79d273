// Every journey leans on the driver's refusing what a player could not do.

#include <gtest/gtest-spi.h>

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/core/general_data_manager.h"
#include "support/game_driver.h"
#include "support/screen_check.h"

namespace qb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

ui::Box& NewScreen() { return ui::Canvas::OnScreen(Node::Create("Screen")).Root(); }

TEST(Driver, TapsOnlyWhatAFingerCanReach) {
  GameDriver game;
  int clicks = 0;
  ui::Box& screen = NewScreen();
  auto& button = screen.Add<ui::Button>("Play").Sized({300, 100}).OnClick([&] { ++clicks; });
  ui::Box& veil = screen.Add("Veil").Fill().Touchable();
  const auto refusal = [&](const char* reason) {
    EXPECT_THAT([&] { game.Tap("Screen/Play"); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  };

  // The veil was added after the button and fills the screen, so it takes the finger, and the
  // refusal has to name it.
  refusal("Veil");
  veil.SetActive(false);
  game.Tap("Screen/Play");
  button.At({5000, 0});
  refusal("off the screen");
  button.SetActive(false);
  refusal("hidden");
  // Only the tap between the refusals may have clicked. A refused tap must not reach the button as
  // well.
  EXPECT_EQ(clicks, 1);
}

TEST(Driver, TypesOverWhatAFieldHolds) {
  GameDriver game;
  auto& field = NewScreen().Add<ui::InputField>("Name").Sized({600, 100});
  field.Showing(field.Add<ui::Label>("Text"), field.Add<ui::Label>("Hint"), field.Add("Caret"));
  field.SetText("Someone");
  game.Type("Name", "バナナ");
  EXPECT_EQ(field.Text(), "バナナ");
  EXPECT_TRUE(game.ShowsText("バナナ"));
}

TEST(Driver, FailsTheTestForAMissingTextOrACaughtFailure) {
  // The driver lives and dies inside the statement, so that a failure it reports as late as in its
  // destructor still counts. The macro wants exactly one failure, with the given text in it.
  EXPECT_NONFATAL_FAILURE(
      {
        GameDriver game;
        GeneralDataManager::Instance()->GetDefineTextData("NO_SUCH_KEY");
      },
      "NO_SUCH_KEY");
  EXPECT_NONFATAL_FAILURE(
      {
        GameDriver game;
        NewScreen().Add<ui::Button>("Trap").Sized({300, 100}).OnClick([] { throw std::runtime_error("sprung"); });
        game.Tap("Trap");
      },
      "sprung");
}

struct Sample {
  ui::Box& screen;
  ui::Button& button;
  ui::Label& caption;
};

TEST(Driver, AScreenshotFailsForWhatAPlayerWouldNotice) {
  // Each entry spoils a sound screen in one way and names the fault to expect. In the last, a
  // caption 280 wide is moved by 200, so it reaches 340 from the middle of a button whose edge is
  // at 150.
  const std::pair<std::function<void(Sample)>, const char*> faults[] = {
      {[](Sample s) { s.button.At(Vec2(1000, 0)); }, "Play lies partly off the screen"},
      {[](Sample s) { s.screen.Add("Badge").Sized(Vec2(160, 100)).At(Vec2(-100, 0)).Touchable(); },
       "covered by Screen/Badge"},
      {[](Sample s) { s.caption.SetText("Play again and again and again"); }, "does not fit Screen/Play/Caption"},
      {[](Sample s) { s.caption.At(Vec2(200, 0)); }, "crosses the edge of Screen/Play"},
  };
  for (const auto& [spoil, fault] : faults) {
    GameDriver game;
    ui::Box& screen = NewScreen();
    auto& button = screen.Add<ui::Button>("Play").Sized({300, 100});
    auto& caption = button.Add<ui::Label>("Caption").Sized({280, 80});
    caption.SetText("Play");
    // An emblem on a button's rim is no fault, nor is a button under a pop-up.
    screen.Add("Emblem").Sized({40, 40}).At({-150, 50}).Touchable();
    // Without this, a fault that was there from the start could pass for the spoiler's work.
    EXPECT_THAT(ScreenFaults(), testing::IsEmpty());
    spoil({screen, button, caption});
    EXPECT_THAT(ScreenFaults(), testing::Contains(HasSubstr(fault)));
    screen.Add("PopUp").Fill().Touchable();
    // The space after the path matters: it limits the check to faults of the button itself and
    // leaves out those of Screen/Play/Caption.
    EXPECT_THAT(ScreenFaults(), testing::Not(testing::Contains(testing::StartsWith("Screen/Play "))));
  }
}

TEST(Driver, ARestartKeepsTheProfile) {
  GameDriver game;
  // Nothing here asks for a save, so the restart itself must not lose the value.
  Prefs().SetInt("unsaved", 7);
  game.Restart();
  EXPECT_EQ(Prefs().GetInt("unsaved"), 7);
}

}  // namespace
}  // namespace qb
