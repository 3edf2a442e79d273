/*
 * Builds the reveal of a draw under one hidden panel and hands its parts to the reveal's manager.
 * A single clip, timed by the constants below, runs on the stage: it drops, rattles and opens the
 * capsule, and ends in white, from which the result panel can take over. The clip finds its nodes
 * by name, so a node renamed in a builder must be renamed in the clip too. The prize's model and
 * icon hang on the panel itself, outside the stage and the result.
 */
#include "scenes/home/lottery_reveal.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/effect.h"
#include "engine/audio/audio_source.h"
#include "game/home/lottery/gacha_anime_panel_manager.h"
#include "game/home/lottery/gacha_panel_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

using Reveal = GachaAnimePanelManager;

// The moments of the show, in seconds. The drum roll ends on the burst.
constexpr float LANDED = 0.6f;
constexpr float GRADE_HINTED = 1.3f;
constexpr float BURST = 2;
constexpr float HALVES_GONE = BURST + 0.5f;
constexpr float UNVEILED = 3.3f;

const Vec2 CENTER{0, 90};  // Of the capsule, and of the prize.
constexpr float FLOOR = -190;
constexpr float MODEL_SCALE = 1750;
constexpr float ITEM_SIZE = 400;
constexpr int MOST_STARS = 4;
constexpr float RESULT_BUTTON_GAP = 40;

// To and fro, ever faster and wider.
Curve Rattle() {
  // Starts upright as the capsule lands. The swings grow from 6 towards 20 degrees while the gaps
  // shrink from 0.17 towards 0.05 s: the first key is at 0.72 with about 7.2 degrees, the next at
  // about 0.88 with about -8.8.
  Curve degrees{{LANDED, 0}};
  float side = 1;
  // Stops short of the burst, so that the upright key after the loop stays the last in time.
  for (float time = LANDED + 0.12f; time < BURST - 0.05f; side = -side) {
    const float excitement = InverseLerp(LANDED, BURST, time);
    degrees.AddKey(time, side * Lerp(6.f, 20.f, excitement));
    time += Lerp(0.17f, 0.05f, excitement);
  }
  degrees.AddKey(BURST, 0);
  return degrees;
}

// Lasts until UNVEILED. Lid and Cup are children of Capsule, so their flight apart adds to its
// roll and swelling, and its fade takes them along.
Clip ShowClip() {
  const auto opacity = &ui::Box::SetOpacity;
  Clip clip(UNVEILED);
  clip.Move("Capsule", {{0, {0, 1100, 0}}, {LANDED, {0, 0, 0}, Ease::OutBounce}})
      .Roll("Capsule", Rattle())
      .Scale("Capsule", {{GRADE_HINTED, 1}, {BURST - 0.15f, 1.25f}, {BURST, 0.9f, Ease::In}, {HALVES_GONE, 1.5f}})
      .Drive("Capsule", opacity, {{BURST + 0.2f, 1}, {HALVES_GONE, 0}})
      .Drive("Hint", opacity, {{GRADE_HINTED, 0}, {GRADE_HINTED + 0.3f, 1}})
      .Move("Lid", {{BURST, {0, 0, 0}}, {HALVES_GONE, {-520, 460, 0}, Ease::Out}})
      .Roll("Lid", {{BURST, 0}, {HALVES_GONE, 80, Ease::Out}})
      .Move("Cup", {{BURST, {0, 0, 0}}, {HALVES_GONE, {520, -420, 0}, Ease::Out}})
      .Roll("Cup", {{BURST, 0}, {HALVES_GONE, 60, Ease::Out}});
  // Flash peaks twice: at 0.85 on the burst, and at full white as the clip ends. The key at 3.1
  // holds it at zero after the first peak; without it the white would creep back from 2.2 on.
  clip.Scale("Spotlight", {{0, 0.4f}, {BURST, 1.1f}})
      .Scale("Aura", {{GRADE_HINTED, 0}, {BURST, 0.45f}, {BURST + 0.3f, 1, Ease::OutCubic}})
      .Drive("Flash", opacity,
             {{BURST - 0.08f, 0}, {BURST, 0.85f}, {BURST + 0.2f, 0}, {UNVEILED - 0.2f, 0}, {UNVEILED, 1, Ease::In}});
  return clip;
}

// Grows the node that plays it from a tenth of its size, a little past full, and back by 0.45 s.
// The hidden item and the prize's model share it.
Clip Entrance() { return Clip().Scale("", {{0, 0.1f}, {0.45f, 1, Ease::OutBack}}); }

void BuildItemIcon(Node& root) {
  root.SetName("ItemIcon");
  auto& base = ui::Box::On<ui::Image>(root).Sized(Vec2(ITEM_SIZE + 90)).With(Bob(14));
  base.BorderScale(2.6f).SetSprite(LoadSprite("Kit/card"));
  auto& item = root.Add<ItemIconController>();
  item.iconBase = base;
  item.icon = Icon(base, "Icon", "", ITEM_SIZE).At({0, 8});
}

// Hint is a second picture of the lid laid on the lid itself, so it turns and flies off with it.
// The clip fades it in from 1.3 s.
void BuildCapsule(ui::Box& stage, Reveal& reveal) {
  auto& capsule = Area(stage, "Capsule", {0, 0}).At(CENTER);
  auto& lid = Picture(capsule, "Lid", "Lottery/capsule_top").At({0, 110});
  reveal.gradeLights.push_back(Picture(lid, "Hint", "Lottery/capsule_top"));
  auto& cup = Picture(capsule, "Cup", "Lottery/capsule_bottom").At({0, -100});
  Icon(cup, "Mark", "banana", 130).At({0, -16});
}

ui::Box& BuildStage(ui::Box& panel, Reveal& reveal) {
  auto& stage = Backdrop(panel, "Stage", palette::NIGHT);
  Picture(stage, "Spotlight", "Kit/glow").Sized({1500, 1500}).At(CENTER).Tint(palette::CREAM.WithAlpha(0.45f));
  auto& aura = Area(stage, "Aura", {0, 0}).At(CENTER);
  reveal.gradeLights.push_back(Sunburst(aura, "Rays", 3200).With(Spin(-50)));
  reveal.gradeLights.push_back(Picture(aura, "Glow", "Kit/glow").Sized({2200, 2200}));

  auto& item = Area(stage, "HiddenItem", {0, 0}).At(CENTER);
  // Plays when the node is shown, which the timeline does at the burst, so the item grows out of
  // the opening capsule.
  item.Attach<ClipPlayer>(Entrance(), ClipPlayer::Start::WhenShown);
  reveal.gachaAnimationItemIconContainer = item;
  BuildCapsule(stage, reveal);
  // Comes after the capsule and the item so that it covers them.
  stage.Add<ui::Image>("Flash").Fill();
  reveal.audioSource = stage.Attach<AudioSource>("Audio/Effects/GACHA_REVEAL");
  return stage;
}

// OK stands in the middle, where a tap to go on lands. Sharing and selling keep to its left, since the skip button's
// corner lies down to the right.
void BuildResultButtons(ui::Box& result, Reveal& reveal) {
  auto& buttons = Area(result, "Buttons", {0, 0}).At({0, FLOOR - 302}).With(SlideIn({0, -120}, 0.3f));
  TextButton(buttons, "Close", "COMMON_OK")
      .OnClick(*reveal.gachaPanelManager, &GachaPanelManager::OnClickCloseGachaAnimePanel);
  auto& others = Row(buttons, "Others").Gap(RESULT_BUTTON_GAP);
  // Pinned by its right edge, the row keeps its gap of 40 from OK and grows to the left, whatever
  // its buttons' widths.
  others.Pivot(Anchor::Right).At({-BUTTON_SIZE.x / 2 - RESULT_BUTTON_GAP, 0});
  reveal.shareButton =
      IconTextButton(others, "Share", "share", "GACHA_SHARE", Hue::Sky).OnClick(reveal, &Reveal::OnClickShareButton);
  reveal.sellItemButton = IconTextButton(others, "Sell", "coin", "GACHA_SELL", Hue::Orange, {540, BUTTON_SIZE.y})
                              .OnClick(reveal, &Reveal::OnClickItemSaleButton);
}

void BuildResult(ui::Box& panel, Reveal& reveal) {
  auto& result = Backdrop(panel, "Result", colors::WHITE).Hidden();
  reveal.gachaAnimeResultPanel = result;
  reveal.gachaAnimeResultPanelBg = result;
  reveal.gradeLights.push_back(Sunburst(result, "Rays", 3200, colors::WHITE.WithAlpha(0.6f)).At(CENTER));
  Picture(result, "Glow", "Kit/glow").Sized({1300, 1300}).At(CENTER).Tint(palette::CREAM.WithAlpha(0.8f));
  AddEffect(Area(result, "Confetti", {0, 0}).GetNode(), "Particles/Interface/Confetti");

  auto& stars = Row(result, "Stars", Anchor::Center, {0, 500}).Gap(8);
  for (int star = 1; star <= MOST_STARS; ++star) {
    reveal.rarityStars.push_back(Icon(stars, "Star" + std::to_string(star), "star", 140).With(PopIn(0.16f * star)));
  }
  Ribbon(result, "Name", "", reveal.resultMoxtarName, 1040).At({0, FLOOR - 120}).With(PopIn());

  auto& note = Card(result, "Description", palette::CREAM).Sized({600, 420}).At({750, CENTER.y}).With(PopIn(0.4f));
  reveal.resultDescriptionText = note;
  reveal.resultDescriptionText1 = Paragraph(note, "Text", "").Fill({36, 30, 36, 36});
  BuildResultButtons(result, reveal);
  // Picks up the white in which the stage's clip ends and clears it in a quarter of a second:
  // alpha is 0.6 at 0.1 s, and the clamp holds it at 0 from 0.25 s on.
  result.Add<ui::Image>("Afterglow").Fill().With([](float seconds) {
    return ui::Look{.tint = colors::WHITE.WithAlpha(Clamp01(1 - seconds * 4))};
  });
}

// The model spins in, and then sways to show its sides.
Node& BuildModelContainer(ui::Box& panel) {
  // Three nested nodes divide the turning: a fixed tilt, the looping sway, and the spin of the
  // entrance. On one node they would get in each other's way.
  Node& turntable = Area(panel, "Prize", {0, 0}).At({0, FLOOR}).GetNode().AddChild("Turntable");
  turntable.SetLocalRotation(Euler(-8, 0, 0));
  Node& sway = turntable.AddChild("Sway");
  // Ends as it begins, at -22 degrees, so that the loop of 4 s has no jump.
  const VectorCurve toAndFro{{0, {0, -22, 0}}, {2, {0, 22, 0}, Ease::InOut}, {4, {0, -22, 0}, Ease::InOut}};
  sway.Add<ClipPlayer>(Clip().Turn("", toAndFro).Loop(), ClipPlayer::Start::WhenShown);
  Node& container = sway.AddChild("ModelContainer");
  container.SetLocalScale(MODEL_SCALE);
  container.SetLocalRotation(Euler(0, 180, 0));
  container.Add<ClipPlayer>(Entrance().Turn("", {{0, {0, -360, 0}}, {1, {0, 0, 0}, Ease::OutCubic}}),
                            ClipPlayer::Start::WhenShown);
  return container;
}

}  // namespace

GachaAnimePanelManager& BuildLotteryReveal(ui::Box& screen, GachaPanelManager& lottery) {
  auto& panel = Group(screen, "Reveal").Hidden();
  auto& reveal = panel.Attach<Reveal>();
  // Set before BuildResult, whose close button dereferences it.
  reveal.gachaPanelManager = lottery;
  reveal.ItemIconPrefab = BuildItemIcon;

  auto& stage = BuildStage(panel, reveal);
  BuildResult(panel, reveal);
  reveal.modelContainer = BuildModelContainer(panel);
  reveal.itemIconContainer = Area(panel, "Item", {0, 0}).At(CENTER);
  reveal.gradeBurst = AddEffect(Area(panel, "Burst", {0, 0}).At(CENTER).GetNode(), "Particles/Interface/Reveal");
  reveal.skipButton = IconTextButton(panel, "Skip", "skip", "GACHA_SKIP", Hue::Cream, {380, 120})
                          .At(Anchor::BottomRight, {-SCREEN_MARGIN, SCREEN_MARGIN})
                          .OnClick(reveal, &Reveal::OnClickSkipButton);

  // The effect must exist by now, since the call keeps a copy of its reference. Both additions
  // fall on the burst, together with the flash.
  Clip show = ShowClip().Show("HiddenItem", BURST).Call(BURST, [burst = reveal.gradeBurst] { burst->Play(); });
  reveal.timelinePlayer = stage.Attach<Timeline>(std::move(show));
  // These two lie outside the stage, so they follow the timeline through a component of their own
  // and not by a name in the clip.
  for (const Ref<Node>& container : {reveal.modelContainer, reveal.itemIconContainer}) {
    reveal.timelinePlayer->Control(container->Add<GachaPanelModelContainerControllerOnTimeLine>(), BURST);
  }
  return reveal;
}

}  // namespace qb
