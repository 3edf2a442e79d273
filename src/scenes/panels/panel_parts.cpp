/*
 * Holds parts that panels share: sheets, list rows, scrolling wells and the cells of challenge
 * lists. Both cell builders add their controller to the given node, then BuildChallengeRow turns
 * that same node into the row and fills in the controller's fields. Only BuildChallengeCell goes
 * on to add a claim button and a received mark.
 */
#include "scenes/panels/panel_parts.h"

#include "game/panels/challenges/challenge_cell_controller.h"

namespace qb {
namespace {

// Shared by the button and the mark, which take the same place on the row.
const Vec2 RECEIVE_SIZE{260, 100};
constexpr Color DEEP_LEAF = Color::Hex(0x2E8B3A);

// The goal over a gauge, with the reward beside the gauge. The right `spare` units are left free.
ui::Box& BuildChallengeRow(Node& root, ChallengeRow& cell, float spare) {
  auto& row = ListRow(root, "Challenge", 168);
  Icon(row, "Star", "star_empty", 96).At(Anchor::Left, {32, 4});
  // Covers the empty star: 28 + 52 and 32 + 48 both put the centre 80 from the left.
  cell.clearedImage = Icon(row, "Cleared", "star", 104).At(Anchor::Left, {28, 4}).Hidden();

  auto& middle = Group(row, "Middle").Fill({156, 14, spare, 30});
  cell.challengeText = Text(middle, "Goal", "").Align(Anchor::Left).Dock(Anchor::Top, 66);
  auto& gauge = Gauge(middle, "Gauge", cell.progressBar, {420, 54}).At(Anchor::BottomLeft);
  cell.challengeProgressText = Text(gauge, "Progress", "", styles::CAPTION).FontSize(34).Fill({GAP, 0, GAP, 2});
  // The gauge ends at 420, the gift spans 452 to 506 and the reward starts at 520, so the three do
  // not touch.
  Icon(middle, "Gift", "gift", 54).At(Anchor::BottomLeft, {452, 0});
  cell.rewardText = Text(middle, "Reward", "", styles::NOTE).FontSize(40).Rich().Align(Anchor::Left);
  cell.rewardText->Dock(Anchor::Bottom, 54, {520, 0, 0, 0});
  return row;
}

}  // namespace

ui::Image& Sheet(ui::Box& parent, std::string name) { return Picture(parent, std::move(name), "Kit/window"); }

ui::Image& ListRow(Node& root, std::string name, float height) {
  root.SetName(std::move(name));
  auto& row = ui::Box::On<ui::Image>(root).Sized({1000, height});
  row.SetSprite(LoadSprite("Kit/card"));
  return row;
}

ui::ScrollView& WellList(ui::Box& window, ui::Insets margin, int columns) {
  return ScrollList(Well(window, "Well").Fill(margin), "List", columns).Fill({0, 8, 0, 4});
}

void BuildChallengeCell(Node& root) {
  auto& cell = root.Add<ChallengeCellController>();
  // Reserves the button's 260 and a GAP on both sides of it.
  auto& row = BuildChallengeRow(root, cell, RECEIVE_SIZE.x + 2 * GAP);
  cell.receiveButton = ReceiveButton(row).OnClick(cell, &ChallengeCellController::OnClickReceiveButton);
  cell.receivedText = ReceivedMark(row);
}

void BuildCollaboChallengeCell(Node& root) { BuildChallengeRow(root, root.Add<CollaboChallengeCellController>(), GAP); }

ui::Button& ReceiveButton(ui::Box& row) {
  return TextButton(row, "Receive", "RECEIVE_REWARD", Hue::Leaf, RECEIVE_SIZE)
      .At(Anchor::Right, {-GAP, 4})
      .With(Pulse(0.03f));
}

// Stands where ReceiveButton does, so showing both would overlap them; this one starts hidden.
ui::Label& ReceivedMark(ui::Box& row) {
  auto& mark = Text(row, "Received", "RECEIVED_REWARD").FontSize(42).Tint(DEEP_LEAF);
  return mark.Sized(RECEIVE_SIZE).At(Anchor::Right, {-GAP, 6}).Hidden();
}

}  // namespace qb
