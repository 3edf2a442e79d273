/*
 * Builds the gauges along the bottom of the screen: the buff timer, the level panel with its
 * bananas and skills, and the banana gauge. BuildGauges creates them and leaves references in the
 * InGameUIManager, which drives them during play. Banana icons are not made here: the hud gets
 * BuildBananaIcon as a template, and a row to put them in. The skill pictures are made at once,
 * each with a hidden burst on top.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/effect.h"
#include "game/match/hud/banana_level_up_icon_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud/hud.h"

namespace qb {
namespace {

constexpr char BANANA[] = "Sprites/Hud/banana";
constexpr float SKILL_SIZE = 104;
constexpr float SKILL_PITCH = 128;

void BuildBananaIcon(Node& root) {
  root.SetName("Banana");
  // Both pictures share this slot. The eaten banana is larger, 84 against 72, so it covers the
  // dark one beneath once it shows.
  auto& slot = ui::Box::On(root).Sized({76, 76});
  Icon(slot, "Missing", BANANA, 72).Tint(colors::BLACK.WithAlpha(0.55f));
  auto& icon = root.Add<BananaLevelUpIconController>();
  icon.bananaIcon = Icon(slot, "Eaten", BANANA, 84).Hidden().With(PopIn());
  icon.particle = AddEffect(root, "Particles/Interface/BananaGet");
}

// A new skill's picture bursts out above the panel, then drops into its slot, which is `x` from the middle.
ui::Image& SkillBurst(ui::Box& slot, float x) {
  auto& burst = Icon(slot, "Burst", "", SKILL_SIZE).Hidden();
  Icon(burst, "Star_01_Start", "", SKILL_SIZE);
  Picture(burst, "LevelUp", "Sprites/Banners/level_up").Sized({280, 84}).At({0, 92});
  // The burst is a child of its slot, so -x cancels the slot's own offset: the slot at -128 starts
  // its burst at +128, which is the panel's middle. All bursts thus open at the same point, and
  // zero brings them home.
  const Vec3 aloft(-x, 250, 0);
  // The picture swells to 1.7 by 0.3 s, waits aloft until 0.9 s and lands at 1.2 s. The level-up
  // words are gone by 1 s, before the landing; from then on the star spreads while the burst fades
  // to reveal the slot's own picture.
  burst.Attach<ClipPlayer>(Clip()
                               .Move("", {{0.9f, aloft}, {1.2f, Vec3(0), Ease::In}})
                               .Scale("", {{0, 0}, {0.3f, 1.7f, Ease::OutBack}, {0.9f, 1.7f}, {1.2f, 1, Ease::In}})
                               .Scale("LevelUp", {{0.8f, 1}, {1, 0, Ease::InBack}})
                               .Scale("Star_01_Start", {{1.2f, 1}, {1.6f, 2.4f, Ease::Out}})
                               .Drive("", &ui::Box::SetOpacity, {{1.2f, 1}, {1.6f, 0, Ease::Out}}),
                           ClipPlayer::Start::WhenShown);
  return burst;
}

void BuildLevelPanel(ui::Box& screen, InGameUIManager& hud) {
  auto& panel = Area(screen, "Level", {460, 216}).At(Anchor::Bottom, {0, 52}).Hidden().With(SlideIn({0, -200}));
  hud.moxtarLevelUpInfo = panel;

  auto& bananas = Row(panel, "Bananas", Anchor::Top).Gap(4).Padded({20, 8});
  // Loose, so that it can fill the row behind the bananas without taking a place among them.
  Pill(bananas, "Back").Fill().Loose();
  hud.bananaIconGroup = bananas;
  hud.bananaLevelIconTemplate = BuildBananaIcon;

  for (int index = 0; index < std::ssize(hud.moxtarSkillIcons); ++index) {
    // Index 1 is the middle: indices 0, 1 and 2 give -128, 0 and 128. With 104-unit pictures that
    // spans 360 of the panel's 460.
    const float x = static_cast<float>(index - 1) * SKILL_PITCH;
    auto& slot = Icon(panel, "Skill" + std::to_string(index + 1), "", SKILL_SIZE).At(Anchor::Bottom, {x, 8});
    // Mind the two arrays: this one holds the picture that stays in the slot, the next one the
    // burst over it.
    hud.moxtarSkillIconImages[index] = slot;
    hud.moxtarSkillIcons[index] = SkillBurst(slot, x);
  }
  hud.bananaMaxParticles =
      AddEffect(Area(panel, "Full", {0, 0}).At({0, 60}).GetNode(), "Particles/Interface/BananaMax");
}

void BuildBananaGauge(ui::Box& screen, InGameUIManager& hud) {
  auto& frame = Picture(screen, "BananaGauge", "Kit/badge").Sized({600, 92}).At(Anchor::Bottom, {24, 64}).Hidden();
  hud.bananaIndicator = frame.With(SlideIn({0, -200}));
  // Less these margins, the 600 by 92 frame leaves a track of 528 by 56, as tall as the size
  // given. The wide margin of 56 makes room for the banana at the left end.
  Gauge(frame, "Track", hud.bananaIndicatorImage, {0, 56}, palette::BANANA).Fill({56, 15, 16, 21});
  Icon(frame, "Icon", BANANA, 144).At(Anchor::Left, {-64, 10}).With(Wiggle());
}

}  // namespace

void BuildGauges(ui::Box& screen, InGameUIManager& hud) {
  hud.buffTimer =
      Picture(screen, "BuffTimer", "Kit/badge").Sized({440, 36}).At(Anchor::Bottom, {0, 16}).Tint(palette::TEAL);
  BuildLevelPanel(screen, hud);
  BuildBananaGauge(screen, hud);
}

}  // namespace qb
