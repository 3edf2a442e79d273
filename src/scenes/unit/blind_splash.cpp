/*
 * Builds a set of ink blots and the state machine that makes them land and later run off.
 * BuildBlindSplash adds one image per row of BLOTS, and the clips of SplashMachine address these
 * images by name, so the names must match. BlindEffectController is given the images and the
 * animator.
 */
#include "scenes/unit/blind_splash.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/world/resources.h"
#include "game/unit/effects/blind_effect_controller.h"

namespace qb {
namespace {

struct Blot {
  const char* name;
  const char* sprite;
  Vec2 place;
  float size;
  float degrees;
};

constexpr Blot BLOTS[] = {
    {"Ink0", "Sprites/Hud/ink_0", {0, 40}, 1100, 0},     {"Ink1", "Sprites/Hud/ink_1", {-620, 260}, 900, 20},
    {"Ink2", "Sprites/Hud/ink_2", {600, 240}, 950, -15}, {"Ink3", "Sprites/Hud/ink_1", {-460, -300}, 800, -30},
    {"Ink4", "Sprites/Hud/ink_0", {480, -290}, 850, 25},
};

// The blots smack onto the glass one after another; later they all run down it and fade.
SharedMachine SplashMachine() {
  constexpr float STAGGER = 0.05f;
  constexpr float SMACK = 0.22f;
  // Taken from the controller's constant, so the fade changes along with it.
  constexpr float FADE = BlindEffectController::DestoryTime;

  Clip land;
  float start = 0;
  // start carries over from call to call, so each blot begins 0.05 after the last and overlaps it:
  // Ink0 runs from 0 to 0.22, MapInk from 0.25 to 0.47.
  const auto smack = [&](const char* name) {
    land.Scale(name, {{start, 0}, {start + SMACK, 1, Ease::OutBack}});
    start += STAGGER;
  };
  for (const Blot& blot : BLOTS) smack(blot.name);
  smack("MapInk");

  Clip fade;
  fade.Move("Blots", {{0, {0, 0, 0}}, {FADE, {0, -260, 0}, Ease::In}})
      .Drive("", &ui::Box::SetOpacity, {{0, 1}, {FADE, 0, Ease::In}});

  auto machine = std::make_shared<StateMachine>();
  // The states run one way: Dry keeps the blots at scale 0 until "in" fires, and Out can be
  // reached just from In.
  machine->Add("Dry", Clip().Scale("Blots", {{0, 0}})).To("In", {Fired("in")});
  machine->Add("In", land).To("Out", {Fired("out")});
  machine->Add("Out", fade);
  return machine;
}

}  // namespace

void BuildBlindSplash(Node& root) {
  root.SetName("BlindSplash");
  auto& blots = ui::Box::On(root).Fill().Add<ui::Box>("Blots").Fill();
  auto& splash = root.Add<BlindEffectController>();
  for (const Blot& blot : BLOTS) {
    auto& ink = blots.Add<ui::Image>(blot.name).Sized(Vec2(blot.size)).At(blot.place).Turned(blot.degrees);
    ink.SetSprite(Resources::Load<Sprite>(blot.sprite));
    splash.inks.emplace_back(ink);
  }
  splash.mapInk =
      blots.Add<ui::Image>("MapInk").Sized({640, 640}).At(ui::Anchor::TopRight, {60, 60}).Pivot(ui::Anchor::TopRight);
  splash.animationController = root.Add<Animator>(SplashMachine());
}

}  // namespace qb
