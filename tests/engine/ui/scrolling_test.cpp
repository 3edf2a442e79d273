/*
 * Drives a free scrolling list and a pager that snaps to items with swipes, a wheel and direct
 * calls. The list tests read the content's offset and the rows clicked. In the pager, the
 * scroller's moved event drives the view, which places and fills a few reused cells, while the
 * selected and movedAway events are noted for the tests to compare.
 */
#include "interface_test.h"

namespace qb::ui {
namespace {

using testing::ElementsAre;

// Frames to hold still before lifting, enough for the drag's speed to die away so that nothing
// coasts.
constexpr int RESTING = 30;
constexpr int FLICK = 0;

class List : public InterfaceTest {
 protected:
  List() {
    // Thirty rows of 100 make 3000 units in a view of 600, so the offset runs from 0 to 2400.
    view.content = view.Add<Stack>("Content").Columns(1).Even().Dock(Anchor::Top, AUTO);
    for (int i = 0; i < 30; ++i) {
      view.content->Add<Button>("Row").Sized({AUTO, 100}).OnClick([this, i] { clicks.push_back(i); });
    }
    RunFrames();
  }

  float Scrolled() const { return view.content->Position().y; }

  ScrollView& view = screen.Add<ScrollView>("List").Sized({600, 600});
  std::vector<int> clicks;
};

TEST_F(List, ADragOnARowScrollsInsteadOfClicking) {
  Tap({0, 250});
  Swipe({0, -150}, {0, 150}, RESTING);
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 300, 1);
  Tap({0, 250});
  // This point is 50 above the view's top edge. The row scrolled out to there must not be clicked.
  Tap({0, 350});
  EXPECT_THAT(clicks, ElementsAre(0, 3));
}

TEST_F(List, AFlickCoastsAndThenStandsQuiteStill) {
  Swipe({0, -150}, {0, 150}, FLICK);
  EXPECT_GT(view.Velocity().y, 1000);
  RunSeconds(4);
  EXPECT_GT(Scrolled(), 700);
  EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(List, ItComesBackFromBeyondEitherEnd) {
  Swipe({0, 200}, {0, -200}, FLICK);
  // The content follows the finger past its start, and only springs back after the lift.
  EXPECT_LT(Scrolled(), -50);
  RunSeconds(2);
  EXPECT_EQ(Scrolled(), 0);

  Input::PushPointer({PointerEvent::Kind::Wheel, PointerEvent::MOUSE, ToPixels({0, 0}), -100});
  RunFrames();
  EXPECT_EQ(Scrolled(), 2400);
  // Content that shrinks under the current offset must bring the view back too.
  view.content->GetNode().DestroyChildren();
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), 0);
}

struct NumberCell : Cell<int, int> {
  void UpdateContent(const int& number) override {
    shown = number;
    // The view's cells share this counter through their context, so it shows how often cells were
    // filled.
    ++*context;
  }
  void UpdatePosition(float value) override { position = value; }

  int shown = -1;
  float position = 0;
};

struct NumberView : CellView<int, int> {
  using CellView::context;  // Counts the fillings.
  using CellView::UpdateContents;
  using CellView::UpdatePosition;
  const Template& CellPrefab() const override { return prefab; }

  Template prefab = [](Node& root) { root.Add<NumberCell>(); };
};

class Pager : public InterfaceTest {
 protected:
  Pager() {
    scroller.SetTotalCount(10);
    scroller.selected.Add([this](int index) { selections.push_back(index); });
    scroller.movedAway.Add([this](float) { ++departures; });
    scroller.moved.Add(view, &NumberView::UpdatePosition);
    view.UpdateContents({0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
  }

  // Cell by cell; -1 for a hidden one.
  std::vector<int> Shown() const {
    std::vector<int> numbers;
    for (const auto& cell : view.GetNode().GetAllInChildren<NumberCell>()) {
      numbers.push_back(cell->IsLive() ? cell->shown : -1);
    }
    return numbers;
  }

  Scroller& scroller = screen.Add<Scroller>("Scroller").Fill().ItemWidth(500);
  // Declared after the scroller because its initializer attaches it there.
  NumberView& view = scroller.Attach<NumberView>();
  std::vector<int> selections;
  int departures = 0;
};

TEST_F(Pager, ComingToRestReportsTheSelectionEvenWhenItIsUnchanged) {
  // 60 of 500 units is 0.12 of an item: it falls back to item 0, is reported, and doesn't count as
  // moving away.
  Swipe({0, 0}, {-60, 0}, RESTING);
  RunSeconds(1);
  EXPECT_THAT(selections, ElementsAre(0));
  EXPECT_EQ(departures, 0);

  Swipe({0, 0}, {-900, 0}, RESTING);
  EXPECT_GT(departures, 0);
  RunSeconds(1);
  // 200 units are only 0.4 of an item, so it is the flick's speed that carries it from 2 to 3.
  Swipe({0, 0}, {-200, 0}, FLICK);
  RunSeconds(1);
  EXPECT_THAT(selections, ElementsAre(0, 2, 3));
  EXPECT_EQ(scroller.ScrollPosition(), 3);
}

TEST_F(Pager, AJumpReportsAtOnceAScrollOnArrivalAndBothStayInTheRow) {
  scroller.JumpTo(99);
  EXPECT_THAT(selections, ElementsAre(9));
  scroller.ScrollTo(-1, 0.5f);
  RunSeconds(0.4f);
  EXPECT_THAT(selections, ElementsAre(9));
  RunSeconds(0.2f);
  EXPECT_THAT(selections, ElementsAre(9, 0));
}

TEST_F(Pager, EachItemHasItsOwnCellWhichIsFilledOnlyWhenItComesIntoView) {
  EXPECT_THAT(Shown(), ElementsAre(0, 10, 20, -1, -1));
  scroller.ScrollTo(6, 1);
  RunSeconds(1.1f);
  // Items 4 to 8 are in view, and each uses the cell given by its index modulo 5, so item 5 is in
  // cell 0 and item 4 in cell 4.
  EXPECT_THAT(Shown(), ElementsAre(50, 60, 70, 80, 40));
  EXPECT_EQ(view.GetNode().Child(1).Get<NumberCell>()->position, 0.5f);
  EXPECT_EQ(view.GetNode().Child(2).Get<NumberCell>()->position, 0.75f);
  // Three fillings at the start and one for each of items 3 to 8 on the way.
  EXPECT_EQ(*view.context, 9);

  view.UpdateContents({});
  EXPECT_THAT(Shown(), testing::Each(-1));
}

}  // namespace
}  // namespace qb::ui
