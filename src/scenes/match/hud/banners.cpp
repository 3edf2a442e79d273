/*
 * Builds the two announcements of a match: the band for a lost treasure, and the count-down with
 * its start, finish and home-run words. Each builder makes a hidden box without a size, attaches a
 * controller to it, stores that controller in the InGameUIManager, and hands it the sprites,
 * pictures and clip players to work with. The clips describe motion by seconds, and the players
 * attached here run them.
 */
#include "engine/anim/clip_player.h"
#include "game/core/define.h"
#include "game/match/hud/count_down_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/treasure_displays.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud/hud.h"
#include "scenes/match/number_display.h"

namespace qb {
namespace {

// Comes in at twice its size, settles within 0.25 s and is gone by 0.98 s, so one number is over
// inside a second.
Clip NumberLands() {
  return Clip()
      .Scale("", {{0, 2}, {0.25f, 1, Ease::OutBack}, {0.8f, 0.92f}, {0.98f, 0, Ease::In}})
      .Roll("", {{0, -18}, {0.25f, 0, Ease::OutBack}});
}

Clip WordBursts() {
  return Clip()
      .Scale("", {{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {0.7f, 1.05f}, {0.95f, 1.5f, Ease::In}})
      .Drive("", &ui::Image::SetAlpha, {{0.7f, 1}, {0.95f, 0}});
}

// Ends at full size with a 4 degree tilt, so the word stays in view until something hides it. The
// two clips above end out of sight instead.
Clip WordWobbles() {
  return Clip().Scale("", {{0, 0}, {0.9f, 1, Ease::OutElastic}}).Roll("", {{0, 25}, {0.9f, 4, Ease::OutElastic}});
}

void BuildCountDown(ui::Box& screen, InGameUIManager& hud) {
  auto& box = Area(screen, "Banner", {0, 0}).At({0, 280}).Hidden();
  auto& banner = box.Attach<CountDownController>();
  hud.countDownController = banner;

  // The count starts at 1, so number n is stored at index n - 1: the 3 is at index 2.
  for (int number = 1; number <= Define::GAME_START_COUNT_DOWN_SEC; ++number) {
    banner.countDownSprites.push_back(DigitSprite(number));
  }
  banner.countDownImage = Picture(box, "Number", "").Sized({320, 448}).Tint(palette::BANANA).Hidden();
  banner.countDownAnimation = banner.countDownImage->Attach<ClipPlayer>(NumberLands());

  banner.startSprite = LoadSprite("Sprites/Banners/start");
  banner.finishSprite = LoadSprite("Sprites/Banners/finish");
  banner.finishScale = 1.6f;
  banner.startImage = Picture(box, "Word", "").Sized({1000, 300}).KeepAspect().Hidden().With(PopIn());
  banner.startAnimation = banner.startImage->Attach<ClipPlayer>(WordBursts());

  banner.homeRun = Picture(box, "HomeRun", "Sprites/Banners/home_run").Sized({540, 180}).Hidden();
  banner.homeRunAnimation = banner.homeRun->Attach<ClipPlayer>(WordWobbles());
}

// A band that sweeps in from the right, lingers, and leaves to the left.
void BuildLostTreasure(ui::Box& screen, InGameUIManager& hud) {
  auto& box = Area(screen, "LostTreasure", {0, 0}).At(Anchor::Top, {-150, -280}).Hidden();
  auto& band = Card(box, "Band", palette::CORAL).Sized({860, 132}).Turned(2);
  Text(band, "Message", "MATCH_TREASURE_LOST", styles::HEADING).Fill({190, 10, 36, 22});

  auto& cutIn = box.Attach<LostTreasureCutInController>();
  hud.lostTreasureCutIn = cutIn;
  cutIn.gemImage = Icon(band, "Gem", "", 200).At(Anchor::Left, {-20, 14}).With(Wiggle());
  for (int id = 0; id < Define::TREASURE_COUNT; ++id) cutIn.gemSprites.push_back(LoadSprite(GemPath(id)));
  // Far enough out to clear the screen on either side. The band arrives within 0.3 s, rests until
  // 1.8 s and is out at 2.1 s, the moment at which Show ends too; change one and the other must
  // follow.
  const Vec3 offScreen(2000, 0, 0);
  cutIn.cutinAnimation = box.Attach<ClipPlayer>(
      Clip()
          .Move("Band",
                {{0, offScreen}, {0.3f, Vec3(0), Ease::OutCubic}, {1.8f, Vec3(0)}, {2.1f, -offScreen, Ease::In}})
          .Show("Band", 0, 2.1f));
}

}  // namespace

void BuildBanners(ui::Box& screen, InGameUIManager& hud) {
  BuildLostTreasure(screen, hud);
  BuildCountDown(screen, hud);
}

}  // namespace qb
