/*
 * Runs the small UI helpers on a bare canvas, one simulated frame at a time, with no game screens
 * behind them. The fixture gives each test a fresh world, a screen at the reference size and a
 * tall box to act on. A test attaches one helper, lets frames or seconds pass, then compares
 * position, scale, opacity and the shared callback counter. Exact values hold because the tests
 * choose how much time passes.
 */
#include "engine/ui/ui.h"
#include "engine/world/screen.h"
#include "game/core/widgets/button_on_scroll.h"
#include "game/core/widgets/scroll_back_ground_controller.h"
#include "game/core/widgets/scroll_snap_selector.h"
#include "game/core/widgets/ui_object_fader.h"
#include "game/core/widgets/ui_object_move_controller.h"
#include "support/world_test.h"

namespace qb {
namespace {

class Widgets : public WorldTest {
 protected:
  Widgets() { Screen::SetSize(ui::REFERENCE_SIZE); }

  // The offset counts from the middle of the screen, not from the last event, and a frame runs so
  // the event is handled before the next check.
  void Send(PointerEvent::Kind kind, float x) {
    Input::PushPointer({kind, 0, ui::REFERENCE_SIZE / 2.f + Vec2(x, 0)});
    RunFrames();
  }

  ui::Box& screen = ui::Canvas::OnScreen(Node::Create("Canvas")).Root();
  ui::Box& box = screen.Add("Box").Sized({100, 1500});
  int calls = 0;
};

TEST_F(Widgets, AFaderStartsAtOnceAndHidesBeforeItCallsBack) {
  auto& fader = box.Hidden().Attach<UIObjectFader>();
  fader.onComplateFadeId = [this] { ++calls; };
  world.RunFrame(0.25f);
  box.SetActive(true);
  // The frame spent hidden already counts as the first step, so the fade shows 0.25 on activation;
  // the third frame in the loop completes it.
  for (const float opacity : {0.25f, 0.5f, 0.75f}) {
    EXPECT_EQ(box.Opacity(), opacity);
    EXPECT_EQ(calls, 0);
    world.RunFrame(0.25f);
  }
  EXPECT_EQ(calls, 1);

  // Adds 100 if the box is still active, so a count of 2 proves it was hidden first.
  fader.FadeOut([this] { calls += box.IsActive() ? 100 : 1; });
  RunSeconds(1);
  EXPECT_EQ(calls, 2);
  fader.ignoreFade = true;
  box.SetOpacity(0.6f);
  box.SetActive(true);
  EXPECT_EQ(box.Opacity(), 0.6f);
}

TEST_F(Widgets, AMoveIsTimedByItsLengthAndSharesItsClockWithAScale) {
  auto& mover = box.Attach<UIObjectMoveController>();
  mover.StartMove({0, 0}, [this] { ++calls; });
  RunFrames(2);
  EXPECT_EQ(calls, 1);

  mover.StartMove({100, 0});
  RunSeconds(12);
  EXPECT_THAT(box.Position().x, testing::AllOf(testing::Gt(50), testing::Lt(99)));
  // The scale hurries the slow move along: 12 seconds left it short of 99, yet 0.3 more finish
  // both.
  mover.StartScale({2, 3}, [this] { ++calls; });
  RunSeconds(0.3f);
  EXPECT_EQ(box.Position(), Vec2(100, 0));
  EXPECT_EQ(box.GetNode().LocalScale(), Vec3(2, 3, 0));
  EXPECT_EQ(calls, 2);
}

TEST_F(Widgets, ABackgroundStripDropsOnlyOnceItIsPastTheTop) {
  box.At({7, 2199.5f}).Attach<ScrollBackGroundController>().rect = box;
  RunFrames();
  EXPECT_EQ(box.Position(), Vec2(7, 2200));
  // One frame climbs 0.5. Exactly 2200 stays; 2200.5 falls by 3000, twice the box's height, to
  // -799.5.
  RunFrames();
  EXPECT_EQ(box.Position(), Vec2(7, -799.5f));
}

TEST_F(Widgets, TheSnapSelectorEnlargesTheCentredModelAndStaysInItsList) {
  using enum PointerEvent::Kind;
  screen.SetActive(false);
  auto& selector = screen.Add<ScrollSnapSelector>("Selector").Sized({230, 300});
  selector.content = selector.Add("Content").At(ui::Anchor::Left).Sized({4 * 230, 300});
  std::vector<Ref<Node>> models;
  for (int i = 0; i < 4; ++i) {
    auto& item = selector.content->Add("Item");
    models.push_back(item.Attach<ScrollMoxtarItemController>().moxtarObj = item.GetNode().AddChild("Model"));
  }
  // The drag begins on a button that only lies over the list.
  auto& button = screen.Add<ui::Button>("Over").Sized({100, 100});
  button.Attach<ButtonOnScroll>().eventTrigger = selector;
  screen.SetActive(true);

  Send(Down, 0);
  // 345 is one and a half cells of 230, which selects index 2.
  Send(Move, -345);
  RunFrames();
  EXPECT_EQ(selector.GetSelectContentIndex(), 2);
  EXPECT_EQ(models[2]->LocalScale(), Vec3(350, 350, 0));

  // Far beyond four cells, so the index stops at the last one.
  Send(Move, -3000);
  EXPECT_EQ(selector.GetSelectContentIndex(), 3);
  EXPECT_EQ(models[2]->LocalScale(), Vec3(1));
  Send(Move, 3000);
  EXPECT_EQ(selector.GetSelectContentIndex(), 0);
}

}  // namespace
}  // namespace qb
