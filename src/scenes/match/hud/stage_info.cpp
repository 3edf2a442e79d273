/*
 * Builds what tells a player about the stage: the clock and the row of treasures in the top left
 * corner, and the map in the top right. Both builders store their widgets in the InGameUIManager.
 * Treasure icons and map markers are added in order of treasure id, so an id is also the index
 * into either list. The map carries a hidden layer of static that can cover it while it is jammed.
 */
#include "game/core/define.h"
#include "game/core/widgets/ui_object_move_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/number_display_controller.h"
#include "game/match/hud/treasure_displays.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/treasure_icon_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud/hud.h"
#include "scenes/match/number_display.h"

namespace qb {
namespace {

constexpr float MAP_SCALE = 0.8f;  // screen units to a unit of the stage's picture

TreasureIconController& TreasureIcon(ui::Box& row, int treasureId) {
  auto& gem = Icon(row, "Gem" + std::to_string(treasureId), GemPath(treasureId), 76);
  // As wide as the gem, so that it darkens the whole of it. The tick drops from three times its
  // size whenever this disc is shown, since its player starts then.
  auto& mark = Disc(gem, "Freed", 76, palette::NIGHT.WithAlpha(0.75f)).Hidden();
  Icon(mark, "Check", "check", 60);
  auto& icon = gem.Attach<TreasureIconController>();
  icon.checkMarkAnimation =
      mark.Attach<ClipPlayer>(Clip().Scale("", {{0, 3}, {0.4f, 1, Ease::OutBounce}}), ClipPlayer::Start::WhenShown);
  return icon;
}

// Jumps about, as a picture with bad reception does.
ui::Look Flicker(float seconds) {
  // Holds one position for a fourteenth of a second, which gives jumps in place of a smooth slide.
  const float beat = std::floor(seconds * 14);
  // Wraps into -100 up to 100: beats 0, 1, 2 and 3 give -100, -27, 46 and -81. As 73 and 200 share
  // no factor, all 200 positions come up before the pattern repeats, after about 14 s.
  return {.offset = {0, Repeat(beat * 73, 200) - 100}};
}

// The picture reaches 100 units beyond the window above and below, the most that Flicker moves it,
// so no bare edge comes into sight. The window has to mask what sticks out.
void Static(ui::Box& window) { Picture(window, "Static", "Sprites/Hud/static").Tiled().Fill({0, -100}).With(Flicker); }

void BuildJamming(ui::Box& frame, InGameUIManager& hud) {
  auto& jamming = Group(frame, "Jamming").Hidden();
  Static(Disc(jamming, "Round", 384).Masking());
  // Larger than the 384-unit disc and built after it, so showing the square is enough to cover the
  // round one.
  auto& square = Plate(jamming, "Square", colors::WHITE).Sized({412, 396}).Masking().Hidden();
  Static(square);
  Icon(jamming, "Blocked", "Sprites/Hud/blocked", 150).With(Pulse(0.08f, 0.5f));
  hud.glitchImage = jamming;
  hud.glitchMaskSquare = square;
}

}  // namespace

void BuildClockAndTreasures(ui::Box& screen, InGameUIManager& hud) {
  auto& corner = Area(screen, "Corner", {432, 236}).At(Anchor::TopLeft, {SCREEN_MARGIN, -28}).With(SlideIn({-200, 0}));
  hud.leftUpperInfoGroup = corner;

  auto& clock = Pill(corner, "Clock").Sized({372, 132}).At(Anchor::TopLeft);
  Icon(clock, "Icon", "clock", 104).At(Anchor::Left, {16, 0});
  NumberDisplay(clock, "Seconds", hud.numberDisplay, 116).At({50, 0});

  auto& treasures = Row(Pill(corner, "Treasures").Dock(Anchor::Bottom, 92), "Gems").Gap(4);
  for (int id = 0; id < Define::TREASURE_COUNT; ++id) hud.treasureIcons.emplace_back(TreasureIcon(treasures, id));
}

void BuildMinimap(ui::Box& screen, InGameUIManager& hud) {
  auto& frame = Picture(screen, "Minimap", "Sprites/Hud/map_frame").At(Anchor::TopRight).Hidden();
  hud.miniMapBase = frame.Attach<UIObjectMoveController>();

  // Everything inside is laid out in units of the stage's picture and shrunk together: a 58-unit
  // marker takes 46.4 units of the screen.
  auto& map = Area(frame, "Map", Vec2(MINIMAP_VIEW_SIZE)).Scaled(MAP_SCALE);
  hud.miniMapBg = Picture(map, "Stage", "");
  auto& markers = map.Attach<MinimapTreasureIconsController>();
  for (int id = 0; id < Define::TREASURE_COUNT; ++id) {
    markers.treasureIcons.emplace_back(Icon(map, "Marker" + std::to_string(id), GemPath(id), 58));
  }
  hud.minimapTreasureIconsController = markers;
  // Comes after the markers, so that units are drawn over treasures.
  hud.miniMap = Picture(map, "Units", "").Fill();
  BuildJamming(frame, hud);
}

}  // namespace qb
