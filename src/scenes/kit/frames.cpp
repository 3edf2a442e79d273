/*
 * Builds the large surfaces that a screen is made of: dimmers, windows, title ribbons and whole
 * panels. Panel lays a header over a Backdrop, and PanelBody then adds the room for content, so it
 * must be called after Panel for the content to lie on top. Window and TitleRibbon share Ribbon,
 * which does the fitting of the title.
 */
#include "scenes/kit/frames.h"

#include "game/core/widgets/scroll_back_ground_controller.h"
#include "scenes/kit/basics.h"
#include "scenes/kit/motion.h"

namespace qb {
namespace {

constexpr float STRIP_HEIGHT = 2240;  // Seven tiles of the pattern.
constexpr float RIBBON_HEIGHT = 150;

void PatternStrip(ui::Box& backdrop, std::string name, float y) {
  auto& strip = Picture(backdrop, std::move(name), "Kit/pattern").Tiled().Tint(colors::WHITE.WithAlpha(0.1f));
  // The anchors stretch the strip across the backdrop, so the width of 0 given to Sized means no
  // extra width. The height stays fixed, measured from the backdrop's middle line.
  strip.SetAnchors({0, 0.5f}, {1, 0.5f});
  strip.Sized({0, STRIP_HEIGHT}).At({0, y}).Attach<ScrollBackGroundController>().rect = strip;
}

}  // namespace

ui::Image& Dimmer(ui::Box& parent, std::string name) {
  return parent.Add<ui::Image>(std::move(name)).Fill().Tint(Color::Hex(0x181030, 0.72f)).Touchable().With(FadeIn());
}

ui::Image& Window(ui::Box& parent, std::string name, Vec2 size, std::string titleKey) {
  auto& window = Picture(parent, std::move(name), "Kit/window").Sized(size).Touchable().With(PopIn());
  // The ribbon takes 78% of the window's width up to 900: a window 680 wide gets 530.4, and one
  // 1200 wide would get 936 and is held at 900.
  if (!titleKey.empty()) TitleRibbon(window, std::move(titleKey), std::min(900.f, size.x * 0.78f));
  return window;
}

ui::Label& TitleRibbon(ui::Box& parent, std::string key, float width) {
  // Only carries the label out of Ribbon. The label itself belongs to the ribbon's node, so the
  // reference returned outlives this local.
  Ref<ui::Label> label;
  Ribbon(parent, "Ribbon", std::move(key), label, width).At(Anchor::Top, {0, 56}).Loose();
  return *label;
}

ui::Image& Ribbon(ui::Box& parent, std::string name, std::string key, Ref<ui::Label>& label, float width) {
  auto& ribbon = Picture(parent, std::move(name), "Kit/ribbon").Sized({width, RIBBON_HEIGHT});
  // The uneven insets leave 150 - 14 - 46 = 90 units for the title and set it 16 above the
  // ribbon's middle.
  label = Text(ribbon, "Title", std::move(key), styles::TITLE).FontSize(62).BestFit(30).Fill({100, 14, 100, 46});
  return ribbon;
}

ui::Image& Backdrop(ui::Box& parent, std::string name, Color color) {
  auto& backdrop = Picture(parent, std::move(name), "Kit/backdrop").Fill().Tint(color).Touchable();
  auto& pattern = Group(backdrop, "Pattern").Clipped();
  // With their middles at 1120 and -1120 the two strips meet without a gap and cover 4480 units in
  // all; the clipped group cuts off what reaches past the backdrop.
  PatternStrip(pattern, "UpperStrip", STRIP_HEIGHT / 2);
  PatternStrip(pattern, "LowerStrip", -STRIP_HEIGHT / 2);
  return backdrop;
}

ui::Image& Panel(ui::Box& parent, std::string name, std::string titleKey, Color color) {
  auto& panel = Backdrop(parent, std::move(name), color);
  auto& header = Picture(panel, "Header", "Kit/header").Dock(Anchor::Top, HEADER_HEIGHT);
  Text(header, "Title", std::move(titleKey), styles::TITLE).Align(Anchor::Left).Fill({256, 10, 780, 40});
  return panel;
}

ui::Box& PanelBody(ui::Box& panel) {
  const ui::Insets margin(SCREEN_MARGIN, HEADER_HEIGHT + GAP, SCREEN_MARGIN, SCREEN_MARGIN);
  // With y pointing up, the body starts 70 units too low and rises into place.
  return Group(panel, "Body").Fill(margin).With(SlideIn({0, -70}));
}

}  // namespace qb
