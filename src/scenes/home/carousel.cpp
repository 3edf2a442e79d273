/*
 * Builds the carousel of units on the home screen, with a halo, a lock and a name plate around it.
 * The view receives a cell template, and each cell's clip places its stand by scroll position, so
 * scrolling alone moves and scales podium, button and model together. The top panel's manager gets
 * references to the view, the lock, the name and the stars, which it can then show and fill for
 * the chosen unit.
 */
#include "engine/anim/animator.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/top/moxtar_scroll_view.h"
#include "game/home/top/top_panel_manager.h"
#include "scenes/home/top_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/unit/unit_animators.h"

namespace qb {
namespace {

constexpr float FOOT_HEIGHT = -178;  // Of the unit in the centre, from the middle of the screen.
// 0.3 * 1750 makes a hunter about 525 units tall, a little less than the 580 of the cell's button.
constexpr float MODEL_SCALE = 1750;  // A hunter's model is about 0.3 tall.
constexpr float CELL_INTERVAL = 0.2f;
constexpr float DRAG_PER_CELL = 480;
constexpr float HALO_HEIGHT = 70;

// Cells follow the meadow's trail: they grow as they come forward to the centre.
Clip ScrollClip() {
  struct Stop {
    float distance;  // From the centre, in positions.
    Vec2 offset;
    float scale;
  };
  // The scale reaches 0 at the ends, so cells shrink away there and do not pop in or out.
  constexpr Stop STOPS[] = {{0, {0, 0}, 1}, {0.2f, {540, 0}, 0.58f}, {0.4f, {900, 44}, 0.4f}, {0.5f, {1060, 60}, 0}};
  VectorCurve way;
  Curve size;
  for (const Stop& stop : STOPS) {
    // Each stop is mirrored: 0.2 gives a key at 0.3 with x = -540 and one at 0.7 with x = 540. The
    // centre gets the same key twice. Keys are added from the centre outwards, so the curves have
    // to order them by time.
    for (const float side : {-1.f, 1.f}) {
      way.AddKey(0.5f + side * stop.distance, {side * stop.offset.x, stop.offset.y, 0}, Ease::Linear);
      size.AddKey(0.5f + side * stop.distance, stop.scale, Ease::Linear);
    }
  }
  return Clip(1).Move("Stand", way).Scale("Stand", size);
}

void BuildCell(Node& root) {
  root.SetName("UnitCell");
  auto& cell = root.Add<MoxtarScrollViewCell>();
  // The clip overwrites the stand's position, so the foot height is set on the cell's root, where
  // scrolling leaves it alone.
  auto& stand = Area(ui::Box::On(root).Sized({0, 0}).At({0, FOOT_HEIGHT}), "Stand", {0, 0});
  Picture(stand, "Podium", "Sprites/Home/podium").At(Anchor::Top, {0, 70});
  cell.button = stand.Add<ui::Button>("Unit").Sized({500, 580}).At(Anchor::Bottom, {0, -30}).Still();

  // Seen a little from above and from the side. The turntable's x axis points into the screen, so the cell's shift of a
  // survivor along it leaves the model in the middle of its podium.
  Node& turntable = stand.GetNode().AddChild("Turntable");
  // The right-hand turn applies first, so the tilt is about the screen's own x axis. Swapped, the
  // model would lean sideways.
  turntable.SetLocalRotation(Euler(-10, 0, 0) * Euler(0, 90, 0));
  Node& container = turntable.AddChild("Model");
  // With the turntable's 90 degrees this makes 196 about the upright axis, 16 past a half turn,
  // which shows the model slightly from the side.
  container.SetLocalRotation(Euler(0, 106, 0));
  container.SetLocalScale(MODEL_SCALE);
  cell.ThreeDObjectContainer = container;

  auto machine = std::make_shared<StateMachine>();
  machine->Add("scroll", ScrollClip());
  cell.animator = root.Add<Animator>(machine);
}

Animator& BuildHalo(ui::Box& carousel) {
  auto& halo = Area(carousel, "Halo", {0, 0}).At({0, HALO_HEIGHT});
  Sunburst(halo, "Rays", 1250, Color::Hex(0xFFFBE0, 0.85f));
  Picture(halo, "Glow", "Kit/glow").Sized({860, 860}).Tint(Color::Hex(0xFFF6C0, 0.8f));

  auto machine = std::make_shared<StateMachine>();
  // The flag isPull drives both ways: while set, the halo shrinks to nothing in 0.15 seconds; once
  // cleared, it springs back from 0.3 of its size.
  machine->Add("Open", Clip().Scale("", {{0, 0.3f}, {0.4f, 1, Ease::OutBack}})).To("Pull", {If("isPull")});
  machine->Add("Pull", Clip().Scale("", {{0, 1}, {0.15f, 0}})).To("Open", {Unless("isPull")});
  return halo.Attach<Animator>(machine);
}

void BuildLock(ui::Box& screen, TopPanelManager& top) {
  auto& lock = Area(screen, "Lock", {0, 0}).At({0, 10}).With(PopIn()).Hidden();
  Icon(lock, "Icon", "lock", 170).At({0, 30}).With(Wiggle());
  auto& hint = Pill(lock, "Hint", palette::GRAPE).Sized({260, 68}).At({0, -106});
  Text(hint, "Text", "HOME_LOCKED", styles::CAPTION).FontSize(36).Fill({24, 6});
  top.lockPanel = lock;
}

void BuildNamePlate(ui::Box& screen, TopPanelManager& top) {
  auto& ribbon = Ribbon(screen, "UnitName", "", top.moxtarName, 640).At({0, FOOT_HEIGHT - 146});
  RoundButton(ribbon, "Info", "info", palette::SKY, 104)
      .At(Anchor::Right, {22, 16})
      .OnClick(top, &TopPanelManager::OnClickMoxtarInfoButton);

  auto& stars = Row(screen, "Rarity", Anchor::Center, {0, FOOT_HEIGHT - 228}).Gap(0);
  // Star i stands for rarity i + 1 and pops in 0.06 seconds after the one before it. The secret
  // star is pushed after the loop, so its index is SECRET_RARITY; the manager's list relies on
  // this order.
  for (int i = 0; i < MoxtarCellDto::SECRET_RARITY; ++i) {
    const float delay = 0.06f * static_cast<float>(i);
    top.rarityStarImages.push_back(Icon(stars, "Star", "star", 84).With(PopIn(delay)).Hidden());
  }
  top.rarityStarImages.push_back(Icon(stars, "SecretStar", "star_empty", 84).With(PopIn()).Hidden());
}

}  // namespace

void BuildCarousel(ui::Box& screen, TopPanelManager& top, OutGameUIManager& switcher) {
  auto& scroller = screen.Add<ui::Scroller>("Carousel").Fill().ItemWidth(DRAG_PER_CELL);
  auto& view = scroller.Attach<MoxtarScrollView>();
  view.haloAnimationController = BuildHalo(scroller);
  view.topPanelManager = top;
  view.outGameUIManager = switcher;
  view.scroller = scroller;
  view.cellPrefab = BuildCell;
  view.cellInterval = CELL_INTERVAL;

  top.scrollView = view;
  top.topAnimationController = HunterMachine();
  top.topHumanAnimationController = SurvivorMachine();
  // Built after the scroller, so that the lock and the name plate lie over the cells.
  BuildLock(screen, top);
  BuildNamePlate(screen, top);
}

}  // namespace qb
