/*
 * Builds the stamps that players send each other during a match: a row of buttons to send them,
 * and the places where they pop up. A click on a button goes to that button's own
 * StampButtonController, not to the hud. The pop-ups are made later from BuildStampPopUp, which
 * the hud holds as a template; the player's own has a fixed area, while those of others stack in a
 * column.
 */
#include "game/core/widgets/ui_object_fader.h"
#include "game/core/widgets/ui_object_move_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/stamp_controllers.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud/hud.h"

namespace qb {
namespace {

constexpr int STAMP_BUTTON_COUNT = 5;
const Vec2 POP_UP_SIZE{350, 176};

// As the player's own, whose hunter speaks from the right.
void BuildStampPopUp(Node& root) {
  root.SetName("StampPopUp");
  // The card is a box of its own inside the root, so that the move controller can shift it without
  // disturbing the root's place in the column.
  auto& card = Area(ui::Box::On(root).Sized(POP_UP_SIZE).Hidden(), "Card", POP_UP_SIZE);
  auto& popUp = root.Add<StampIconController>();
  popUp.uIObjectFader = root.Add<UIObjectFader>();
  popUp.uIObjectFader->duration = 0.2f;
  popUp.uIObjectMoveController = card.Attach<UIObjectMoveController>();
  popUp.uIObjectMoveController->baseTime = 0.01f;
  popUp.moveDistance = 30;

  // With the 164-unit bubble at the other end, 344 of the 350 units are taken, so the two sit side
  // by side without overlapping.
  auto& speaker = Area(card, "Speaker", {180, POP_UP_SIZE.y}).At(Anchor::Right);
  popUp.moxtarIcon = Icon(speaker, "Portrait", "", 150).At({0, 10});
  auto& tag = Pill(speaker, "Tag").Dock(Anchor::Bottom, 42);
  popUp.userNameText = Text(tag, "Name", "", styles::CAPTION).FontSize(32).Fill({10, 0, 10, 4});

  auto& bubble = Area(card, "Bubble", {164, 164}).At(Anchor::Left).With(PopIn());
  // Only the bubble is turned. The stamp is its sibling, not its child, and so stays upright.
  Icon(bubble, "Back", "Sprites/Stamps/bubble", 164).Turned(90);
  popUp.stampImage = Icon(bubble, "Stamp", "", 116).At({-8, 0});
}

StampButtonController& StampButton(ui::Box& row, int index) {
  auto& button = IconButton(row, "Stamp" + std::to_string(index), "", Hue::Cream, 136);
  auto& stamp = button.Attach<StampButtonController>();
  stamp.stampImage = button.icon->Sized({104, 104});
  button.OnClick(stamp, &StampButtonController::OnClickStampButton);
  return stamp;
}

}  // namespace

void BuildStamps(ui::Box& screen, InGameUIManager& hud) {
  auto& buttons = Row(screen, "Stamps", Anchor::TopRight, {-SCREEN_MARGIN, -28}).Gap(12).Hidden();
  hud.stampButtonGroup = buttons.With(SlideIn({0, 160}));
  for (int index = 0; index < STAMP_BUTTON_COUNT; ++index) hud.stampButtons.emplace_back(StampButton(buttons, index));

  hud.myStampContainer = Area(screen, "MyStamp", POP_UP_SIZE).At(Anchor::TopRight, {-460, -210});
  hud.stampContainer = Column(screen, "OtherStamps", Anchor::TopLeft, {SCREEN_MARGIN, -316}).Gap(8);
  hud.stampTemplate = BuildStampPopUp;
}

}  // namespace qb
