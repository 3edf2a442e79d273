/*
 * Assembles the in-match screen from its groups of widgets and ties it to the match. BuildHud
 * makes the touch controls first, then the map, the ink layer and the remaining groups. That order
 * decides what lies over what, so moving a call changes what the ink or a banner can cover.
 * Widgets are handed to the InGameUIManager as references, while the joystick goes to the match.
 */
#include "scenes/match/hud/hud.h"

#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/unit/joystick2.h"
#include "scenes/kit/kit.h"
#include "scenes/unit/blind_splash.h"
#include "scenes/unit/touch_controls.h"

namespace qb {
namespace {

void BuildSensedDistance(ui::Box& screen, InGameUIManager& hud) {
  auto& plate = Pill(screen, "SensedDistance").Sized({340, 112}).At(Anchor::Top, {0, -196}).Hidden().With(PopIn());
  Icon(plate, "Icon", "person", 80).At(Anchor::Left, {24, 0}).With(Pulse(0.1f, 0.5f));
  hud.distanceNumBase = plate;
  // The icon ends at 24 + 80 = 104, so a margin of 108 keeps the number clear of it.
  hud.distanceNum = Text(plate, "Distance", "", styles::NUMBER).FontSize(72).Fill({108, 0, 28, 6});
}

// The middle is left clear for the flight.
void BuildGameEnd(ui::Box& screen, InGameUIManager& hud) {
  auto& flight = Pill(screen, "Flight").Sized({600, 156}).At(Anchor::Top, {0, -24}).Hidden().With(PopIn());
  hud.humanJumpDistance = flight;
  hud.humanJumpDistanceText = Text(flight, "Distance", "", styles::NUMBER).FontSize(112).Fill({48, 0, 48, 10});

  auto& skip = IconTextButton(screen, "Skip", "skip", "MATCH_SKIP", Hue::Banana).At(Anchor::BottomLeft, {64, 64});
  hud.humanJumpSkipButton = skip.Hidden().With(PopIn()).OnClick(hud, &InGameUIManager::OnClickHumanJumpSkipButton);

  // Hidden apart from the skip button, so the hud can bring in either one alone.
  auto& share = IconButton(screen, "Share", "share", Hue::Sky, BUTTON_SIZE.y).At(Anchor::BottomLeft, {528, 64});
  hud.humanJumpShareButton = share.Hidden().With(PopIn()).OnClick(hud, &InGameUIManager::OnClickHumanJumpShareButton);
  hud.humanJumpShareButtonBlock = Highlight(share, "Block").Swept(ui::Image::Sweep::Rightwards).Hidden();
}

}  // namespace

void BuildHud(ui::Box& screen, InGameUIManager& hud, InGameManager& match) {
  // The follow camera is dereferenced here, so it must be set on the match before BuildHud runs.
  // The controls come first so that the buttons built later lie over their touch areas.
  const TouchControls controls = BuildTouchControls(screen, *match.playerFollowCamera);
  hud.MobileSingleStickControl = controls.stickArea;
  hud.MoveCameraControllerArea = controls.cameraArea;
  match.joystick = controls.joystick;

  // Ink blinds a player to the stage and the map, but leaves the clock and the buttons.
  BuildMinimap(screen, hud);
  // An empty layer at this depth. Splashes made from the template belong in it, and so end up over
  // the map but under the clock.
  hud.uiEffectContainer = Group(screen, "Ink");
  hud.blindEffectTemplate = BuildBlindSplash;

  BuildClockAndTreasures(screen, hud);
  BuildSensedDistance(screen, hud);
  BuildGauges(screen, hud);
  BuildActionButtons(screen, hud);
  BuildStamps(screen, hud);
  BuildBanners(screen, hud);
  BuildGameEnd(screen, hud);
}

}  // namespace qb
