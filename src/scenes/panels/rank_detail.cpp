/*
 * Builds the widgets of the battle rank window and stores references to them in
 * RankDetailController, which is attached to the window. The texts and the reward icon are built
 * empty, so what they show has to come from the controllers. The list of titles is a second pop-up
 * beside the window, and it works on the same three title labels. That fixes the order: the title
 * strip must exist before BuildTitleList copies its labels. Help and closing go to
 * TopPanelManager, while a press on a title part goes to RankDetailController with the index of
 * that part.
 */
#include "scenes/panels/rank_detail.h"

#include "game/home/top/top_panel_manager.h"
#include "game/panels/rank/rank_detail_controller.h"
#include "game/panels/rank/rank_detail_scroll_cell_controller.h"
#include "scenes/common/list_pop_up.h"
#include "scenes/panels/panel_parts.h"
#include "scenes/panels/rank_emblem.h"

namespace qb {
namespace {

// The list of titles is built with this size too, and at the same place, so it covers the window
// exactly.
const Vec2 WINDOW_SIZE{1700, LOW_WINDOW_HEIGHT};
constexpr float STANDING_WIDTH = 540;
constexpr float TOP_MARGIN = 116;
// The strip is 124 high and stands 72 above the window's edge, so it reaches 196 and leaves 24
// free below the columns.
constexpr float BOTTOM_MARGIN = 220;  // Holds the title.
constexpr float TITLE_HEIGHT = 124;
constexpr float TITLE_PART_WIDTH = 590;

// Template of a reward row. The list keeps the function itself, which fills whatever root it is
// given, so it must not rely on anything outside that root.
void BuildRewardRow(Node& root) {
  auto& cell = root.Add<RankDetailScrollCellController>();
  auto& row = ListRow(root, "Section", 140);
  cell.rankColorBar = Pill(row, "RankColor").Dock(Anchor::Left, 18, {22, 22, 0, 32});
  cell.RankSectionText = Text(row, "Number", "", styles::NUMBER).Sized({100, 90}).At(Anchor::Left, {46, 7});
  cell.rewardIcon = Icon(row, "Icon", "", 80).At(Anchor::Left, {156, 5});
  cell.RewardText = Text(row, "Reward", "").FontSize(44).Rich().Align(Anchor::Left).Fill({254, 12, 296, 24});
  // The button and the mark share one place, and nothing here hides either of them. Which one
  // shows is left to the cell's controller.
  cell.receiveButton = ReceiveButton(row).OnClick(cell, &RankDetailScrollCellController::OnClickReceiveChallengeReward);
  cell.receivedText = ReceivedMark(row);

  // A half-transparent sheet over the whole row, added last, after the parts that it covers.
  auto& cover = Card(row, "Locked", palette::COCOA.WithAlpha(0.4f)).Fill();
  Icon(cover, "Lock", "lock", 76).At(Anchor::Right, {-116, 5});
  cell.notCleared = cover;
}

void BuildStanding(ui::Box& window, RankDetailController& detail) {
  auto& standing =
      Group(window, "Standing").Dock(Anchor::Left, STANDING_WIDTH, {WINDOW_MARGIN, TOP_MARGIN, 0, BOTTOM_MARGIN});
  auto& stage = Area(standing, "Stage", Vec2(440)).At(Anchor::Top);
  Sunburst(stage, "Rays", 520);
  RankEmblem(stage, "Emblem", detail.rankEmblemController, 400);
  detail.rankNameText = Text(standing, "RankName", "", styles::STRONG).Dock(Anchor::Bottom, 84, {GAP, 130});

  Ref<ui::Image> bar;
  auto& gauge = Gauge(standing, "Points", bar, {500, 80}, palette::SKY).At(Anchor::Bottom, {0, 32});
  // The size is read before the bar is placed anew, and set again afterwards. The bar then hangs
  // from its left edge, at the x that keeps it centred: a bar 480 wide in this gauge of 500 would
  // start at (500 - 480) / 2 = 10. A change of width therefore moves its right end.
  const Vec2 fullSize = bar->Size();
  detail.battleRankProgressBar = bar->At(Anchor::Left, {(gauge.Size().x - fullSize.x) / 2, 0}).Sized(fullSize);
  detail.maxBattleRankText = Text(gauge, "Text", "", styles::CAPTION).FontSize(46).Fill({GAP, 0, GAP, 2});
}

// One part of the title, as a button that opens the list of choices.
ui::Button& TitlePart(ui::Box& strip, RankDetailController& detail, int equipId, float x, float width) {
  // The index counts from 0 and the node's name from 1, so index 0 gives "Part1".
  auto& button =
      CardButton(strip, "Part" + std::to_string(equipId + 1), {width, TITLE_HEIGHT}).At(Anchor::Left, {x, 0});
  // Comparing floats for equality works because the callers pass this very constant. The narrow
  // joint, 170 wide, gets no pencil and keeps the smaller right margin.
  const bool isWide = width == TITLE_PART_WIDTH;
  button.label = Text(button, "Label", "").Rich().Fill({16, 8, isWide ? 84.f : 16.f, 20});
  if (isWide) Icon(button, "Pencil", "pencil", 56).At(Anchor::Right, {-GAP, 5});
  return button.OnClick(detail, &RankDetailController::OnClickTitleButton, equipId);
}

// The caption ends at 130, the first part runs from 145 to 735 and the joint from 745 to 915. The
// last part takes its x from the controller's own constant, so the two agree on its place. The
// joint and the last part are also handed over as buttons, the first one just as a label.
void BuildTitle(ui::Box& window, RankDetailController& detail) {
  auto& strip = Group(window, "OwnTitle").Dock(Anchor::Bottom, TITLE_HEIGHT, {WINDOW_MARGIN + GAP, 72});
  Text(strip, "Caption", "TITLE_NAME").Sized({130, 80}).At(Anchor::Left, {0, 6});
  auto& joint = TitlePart(strip, detail, 1, 745, 170);
  auto& last = TitlePart(strip, detail, 2, RankDetailController::titleNameObj3PositionXJP, TITLE_PART_WIDTH);
  detail.titleName1 = TitlePart(strip, detail, 0, 145, TITLE_PART_WIDTH).label;
  detail.titleName2 = joint.label;
  detail.titleName3 = last.label;
  detail.titleNameObj2 = joint;
  detail.titleNameObj3 = last;
}

// Has to run after BuildTitle, or the three labels copied here would still be unset.
void BuildTitleList(ui::Box& popUps, RankDetailController& detail, ui::Button& close) {
  const ListPopUp list = BuildListPopUp(popUps, "TitleList", "RANK_PICK_TITLE", WINDOW_SIZE, 2);
  list.window.At(LOW_WINDOW_PLACE);
  CommonScrollPopUpController& titles = list.controller;
  list.close.OnClick(titles, &CommonScrollPopUpController::CloseTitlePanel);
  // The callback holds a reference to the detail controller, which must therefore live as long as
  // the list can call it.
  titles.rankDetailController.CloseTitlePopup = [&detail] { detail.CloseTitlePopup(); };
  titles.titleName1 = detail.titleName1;
  titles.titleName2 = detail.titleName2;
  titles.titleName3 = detail.titleName3;
  // This is the close button of the rank window behind, not the list's own, which was bound above.
  titles.canselButton = close;
  detail.commonScrollPopUpPanel = titles;
}

}  // namespace

void BuildRankDetail(ui::Box& popUps, TopPanelManager& top) {
  auto& window = Window(popUps, "RankDetail", WINDOW_SIZE, "RANK_DETAIL_TITLE").At(LOW_WINDOW_PLACE).Hidden();
  auto& detail = window.Attach<RankDetailController>();
  top.RankDetailPopup = detail;

  BuildStanding(window, detail);
  // The left margin skips the standing column, so the list starts one GAP to the right of it.
  auto& list = WellList(window, {WINDOW_MARGIN + STANDING_WIDTH + GAP, TOP_MARGIN, WINDOW_MARGIN, BOTTOM_MARGIN});
  detail.scrollviewContent = list.content;
  detail.rankDetailCellPrefab = BuildRewardRow;
  BuildTitle(window, detail);

  IconButton(window, "Help", "help", Hue::Sky, 104)
      .At(Anchor::TopLeft, {WINDOW_MARGIN, -WINDOW_MARGIN})
      .OnClick(top, &TopPanelManager::OnClickRankDescription);
  BuildTitleList(popUps, detail, CloseButton(window).OnClick(top, &TopPanelManager::OnClickCanselInputPopup));
}

}  // namespace qb
