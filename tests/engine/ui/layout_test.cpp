/*
 * Checks where boxes land when the screen changes shape, a node moves or gets a new parent, and
 * stacks lose or reorder children. The fixture's canvas spans -1104 to 1104 by -621 to 621, and
 * edges are compared in those units. Layout settles late, so sizes are read only after Edges,
 * Settle or RunFrames has run.
 */
#include "interface_test.h"

namespace qb::ui {
namespace {

using testing::ElementsAre;
using Layout = InterfaceTest;

TEST_F(Layout, AnchorsTakeUpWhatAScreenOfAnotherShapeAdds) {
  auto& corner = screen.Add("Corner").At(Anchor::TopRight, {-4, -21}).Sized({100, 50});
  auto& bar = screen.Add("Bar").Dock(Anchor::Bottom, 80, {4, 0, 104, 21});
  auto& inner = bar.Add("Inner").Fill(10);
  EXPECT_THAT(Edges(corner), ElementsAre(1000, 550, 1100, 600));
  EXPECT_THAT(Edges(inner), ElementsAre(-1090, -590, 990, -530));

  // At two units to the pixel the canvas is now 2608 wide, so its right edge is at 1304 and the
  // corner, 4 units in, ends at 1300.
  Screen::SetSize({1304, 621});
  EXPECT_THAT(Edges(corner), ElementsAre(1200, 550, 1300, 600));
  EXPECT_THAT(Edges(inner), ElementsAre(-1290, -590, 1190, -530));
  EXPECT_NEAR(corner.ScreenRect().max.x, 1302, 0.01f);

  Screen::SetSize({1104, 821});
  EXPECT_THAT(Edges(corner), ElementsAre(1000, 750, 1100, 800));
}

TEST_F(Layout, ABoxFollowsItsNodeAndItsNewParent) {
  auto& small = screen.Add("Small").Sized({200, 200});
  auto& large = screen.Add("Large").Sized({600, 600});
  auto& box = small.Add("Box").At(Anchor::Right).Sized({20, 20});
  box.GetNode().SetLocalPosition({90, 5, 0});
  EXPECT_EQ(box.Position(), Vec2(-10, 5));

  box.SetPosition({-10, 0});
  // The offset from the anchor survives the move, not the node's raw 90: ten units in from the
  // large box's right edge at 300 gives 290.
  box.GetNode().SetParent(&large.GetNode(), Keep::LocalPose);
  EXPECT_THAT(Edges(box), ElementsAre(270, -10, 290, 10));
}

TEST_F(Layout, StacksHugTheirChildrenAndCloseUpWhenOneGoes) {
  auto& column = screen.Add<Stack>("Column").Columns(1).Padded(5).At(Anchor::Center).Pivot(Anchor::TopLeft);
  auto& row = column.Add<Stack>("Row").Gap(10);
  auto& first = row.Add("First").Sized({100, 40});
  auto& second = row.Add("Second").Sized({50, 80});
  auto& third = row.Add("Third").Sized({100, 40});
  row.Add("Backing").Fill().Loose();
  // The row is 100 + 10 + 50 + 10 + 100 = 270 by 80, and the padding makes the column 280 by 90.
  // The loose backing adds nothing.
  EXPECT_THAT(Edges(column), ElementsAre(0, -90, 280, 0));
  EXPECT_THAT(Edges(third), ElementsAre(175, -65, 275, -25));

  second.SetActive(false);
  EXPECT_THAT(Edges(third), ElementsAre(115, -45, 215, -5));
  third.GetNode().SetSiblingIndex(0);
  EXPECT_THAT(Edges(first), ElementsAre(115, -45, 215, -5));
  third.GetNode().Destroy();
  RunFrames();
  EXPECT_EQ(column.Size(), Vec2(110, 50));
}

TEST_F(Layout, AnEvenGridSharesItsWidthAndWrappedTextGrowsItsRow) {
  auto& grid = screen.Add<Stack>("Grid").Columns(2).Gap(20).Even().Sized({620, AUTO});
  auto& label = grid.Add<Label>("Label").Wrapped();
  grid.Add("Second").Sized({AUTO, 10});
  auto& third = grid.Add("Third").Sized({AUTO, 10});
  label.SetText("Bananas");
  Settle();
  const float oneLine = grid.Size().y;
  EXPECT_EQ(Edges(third)[0], -310);
  // The gap comes off first: (620 - 20) / 2 = 300.
  EXPECT_EQ(third.Size().x, 300);

  label.SetText("Bananas make a Moxtar grow");
  Settle();
  EXPECT_GT(grid.Size().y, oneLine + 44);
}

}  // namespace
}  // namespace qb::ui
