/*
 * Builds the collaboration panel: three numbered steps on the left, which end with entering an id
 * from the other game, the reward buttons on the right, and a hidden popup with challenges.
 * BuildCollaboPanel attaches the controller to the screen, then each builder stores in it the
 * parts it works on and binds their clicks. No challenge cells are made here; the controller gets
 * the list's content node and a function that builds a cell.
 */
#include "scenes/panels/collabo_panel.h"

#include "game/panels/collabo/collabo_panel_manager.h"
#include "scenes/panels/panel_parts.h"

namespace qb {
namespace {

using Collabo = CollaboPanelManager;

constexpr float REWARDS_WIDTH = 660;
const Vec2 STEP_BUTTON_SIZE{320, 120};

// A numbered instruction, with room for a control and its button below.
ui::Box& Step(ui::Box& steps, int number, std::string key) {
  // Of the 240 in height, the instruction takes 84 at the top and a control 120 at the bottom,
  // which leaves 36 for the GAP below it and the space between.
  auto& step = Area(steps, "Step" + std::to_string(number), {1200, 240});
  auto& disc = Disc(step, "Number", 84, palette::CORAL).At(Anchor::TopLeft);
  PlainText(disc, "Label", std::to_string(number), styles::HEADING).At({0, 3});
  Text(step, "Instruction", std::move(key)).Align(Anchor::Left).Dock(Anchor::Top, 84, {108, 0, 0, 0});
  return step;
}

ui::Box& BesideButton(ui::Box& control) {
  // The same height and bottom margin as in StepButton put the two in one line. The left 108
  // matches the instruction, and the right inset leaves room for the button's 320 and a GAP.
  return control.Dock(Anchor::Bottom, STEP_BUTTON_SIZE.y, {108, 0, STEP_BUTTON_SIZE.x + GAP, GAP});
}

ui::Button& StepButton(ui::Box& step, std::string name, std::string key, Hue hue) {
  return TextButton(step, std::move(name), std::move(key), hue, STEP_BUTTON_SIZE).At(Anchor::BottomRight, {0, GAP});
}

void BuildSteps(ui::Box& body, Collabo& collabo) {
  auto& sheet = Sheet(body, "Link").Fill({0, 0, REWARDS_WIDTH + GAP / 2, 0});
  auto& steps = Column(sheet, "Steps").Fill({80, WINDOW_MARGIN}).Gap(48).Even();

  IconTextButton(Step(steps, 1, "COLLABO_STEP_GET"), "Download", "arrow_down", "COLLABO_DOWNLOAD", Hue::Sky, {620, 120})
      .At(Anchor::BottomLeft, {108, GAP})
      .OnClick(collabo, &Collabo::OnClickDLLinkButton);

  auto& give = Step(steps, 2, "COLLABO_STEP_GIVE");
  auto& ownId = BesideButton(Plate(give, "OwnId", palette::SAND));
  collabo.myGamePlayerIdText = Text(ownId, "Text", "").FontSize(42).Fill({GAP, 8});
  StepButton(give, "Copy", "COLLABO_COPY", Hue::Sky).OnClick(collabo, &Collabo::OnClickCopyButton);

  auto& take = Step(steps, 3, "COLLABO_STEP_REGISTER");
  auto& field = TextField(take, "PartnerId", "COLLABO_PARTNER_ID");
  // Called only to place the field: it returns a plain Box, while the controller below is given
  // the field itself.
  BesideButton(field);
  collabo.otherGamePlayerIdInput = field;
  collabo.otherGamePlayerIdInputSubmitButton = StepButton(take, "Register", "COLLABO_REGISTER", Hue::Leaf)
                                                   .OnClick(collabo, &Collabo::OnClickSubmitOtherPlayerIdButton);
}

void BuildRewards(ui::Box& body, Collabo& collabo) {
  auto& sheet = Sheet(body, "Rewards").Dock(Anchor::Right, REWARDS_WIDTH);
  // The four entries take 380 + 170 + 140 + 124 and three gaps of 20, so 874 in height.
  auto& column = Column(sheet, "Column").Gap(20);
  auto& prize = Area(column, "Prize", {520, 380});
  Sunburst(prize, "Rays", 500);
  Icon(prize, "Gift", "gift", 280).With(Bob());
  Text(column, "Note", "COLLABO_REWARD_NOTE").FontSize(40).Wrapped().Sized({520, 170});
  collabo.receiveRewardButton = TextButton(column, "Claim", "RECEIVE_REWARD", Hue::Banana, {520, 140})
                                    .OnClick(collabo, &Collabo::OnClickReceiveCollaboReward);
  collabo.challengeButton = IconTextButton(column, "Challenges", "medal", "CHALLENGES_TITLE", Hue::Grape, {520, 124})
                                .OnClick(collabo, &Collabo::OnClickChallengeButton);
}

void BuildChallenges(ui::Box& panel, Collabo& collabo) {
  auto& dimmer = Dimmer(panel, "CollaboChallenges").Hidden();
  auto& window = Window(dimmer, "Window", {1500, LOW_WINDOW_HEIGHT}, "CHALLENGES_TITLE").At(LOW_WINDOW_PLACE);
  collabo.challengePopup = dimmer;
  collabo.challengeScrollContent = *WellList(window, {WINDOW_MARGIN, 116, WINDOW_MARGIN, WINDOW_MARGIN + 6}).content;
  // A function and not a node: run on a bare node, it turns that node into a row.
  collabo.collaboChallengeCellPrefab = BuildCollaboChallengeCell;
  CloseButton(window).OnClick(collabo, &Collabo::OnClickCloseChallengeButton);
}

}  // namespace

CollaboPanelManager& BuildCollaboPanel(ui::Box& screen) {
  auto& panel = Panel(screen.Hidden(), "Panel", "COLLABO_TITLE", palette::CORAL);
  auto& collabo = screen.Attach<Collabo>();
  collabo.canvas = screen.FindCanvas();
  BackButton(panel).OnClick(collabo, &Collabo::OnClickReturnTopButton);

  auto& body = PanelBody(panel);
  BuildSteps(body, collabo);
  BuildRewards(body, collabo);
  // Goes on the panel and not on the body, so that the dimmer can cover the header too.
  BuildChallenges(panel, collabo);
  return collabo;
}

}  // namespace qb
