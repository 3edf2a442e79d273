/*
 * Assembles toggles, a slider, a text field, a scrolling list and a gauge out of kit pictures and
 * labels. Each builder adds the parts as children and then hands them to the engine's control,
 * through Showing, Moving or a member, and the control works them from there. Parts added later
 * are drawn over earlier ones, so the order of the calls matters.
 */
#include "scenes/kit/controls.h"

#include "scenes/kit/basics.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"

namespace qb {
namespace {

// Border scales are relative to this height, and a bar takes the scale of its track so that their
// ends match: a track 48 high gives both 0.75.
constexpr float TRACK_SPRITE_HEIGHT = 64;
constexpr float TRACK_RIM = 6;
constexpr float KNOB_SIZE = 96;

ui::Image& Track(ui::Box& parent, std::string name, float height) {
  return Picture(parent, std::move(name), "Kit/track").BorderScale(height / TRACK_SPRITE_HEIGHT);
}

ui::Image& Bar(ui::Box& parent, Color color, float trackHeight) {
  return Picture(parent, "Fill", "Kit/bar").Tint(color).BorderScale(trackHeight / TRACK_SPRITE_HEIGHT);
}

}  // namespace

ui::Toggle& Tab(ui::Box& parent, std::string name, std::string key, Vec2 size) {
  auto& tab = parent.Add<ui::Toggle>(std::move(name)).Sized(size).Grouped();
  tab.BorderScale(0.85f).SetSprite(ButtonSprite(Hue::Cream));
  // Added before the label, or the lit face would hide the tab's text when it is on.
  auto& lit = Picture(tab, "Lit", "Kit/button_banana").Fill().BorderScale(0.85f);
  tab.label = Text(tab, "Label", std::move(key)).Fill({GAP, 8, GAP, 8 + BUTTON_LIP});
  return tab.Showing(lit);
}

ui::Toggle& IconToggle(ui::Box& parent, std::string name, const std::string& onIcon, const std::string& offIcon,
                       float size) {
  auto& toggle = parent.Add<ui::Toggle>(std::move(name)).Sized(Vec2(size));
  // Made in a statement of its own so that it is surely added before the "On" icon: C++ does not
  // fix the order in which a call's arguments are evaluated.
  auto& off = Icon(toggle, "Off", offIcon, size);
  return toggle.Showing(Icon(toggle, "On", onIcon, size).With(PopIn()), off);
}

ui::Toggle& CheckBox(ui::Box& parent, std::string name) {
  // Sized changes the toggle alone. The tick keeps its 104 units and so reaches a little beyond
  // the 92-unit box.
  auto& box = IconToggle(parent, std::move(name), "check", "", 104).Sized({92, 92});
  box.SetSprite(LoadSprite("Kit/field"));
  return box;
}

ui::Slider& SliderBar(ui::Box& parent, std::string name, float width, Color color) {
  constexpr float HEIGHT = 48;
  auto& slider = parent.Add<ui::Slider>(std::move(name)).Sized({width, KNOB_SIZE});
  // The slider is as high as the knob, 96, so an inset of 24 above and below leaves a track 48
  // high.
  auto& track = Track(slider, "Track", HEIGHT).Fill({GAP / 2, (KNOB_SIZE - HEIGHT) / 2});
  auto& rail = Group(track, "Rail").Fill({KNOB_SIZE / 3, TRACK_RIM - 1});
  // The rail starts 32 units inside the track. The left inset of 5 - 32 = -27 takes the bar back
  // to 5 units from the track's end, and the negative right inset carries it on under the knob.
  auto& fill = Bar(rail, color, HEIGHT).Fill({TRACK_RIM - 1 - KNOB_SIZE / 3, 0, -GAP / 2, 0});
  return slider.Moving(fill, Picture(rail, "Handle", "Kit/knob"));
}

ui::InputField& TextField(ui::Box& parent, std::string name, std::string hintKey, Vec2 size) {
  const ui::Insets margin(36, 28);
  auto& field = parent.Add<ui::InputField>(std::move(name)).Sized(size);
  field.SetSprite(LoadSprite("Kit/field"));
  auto& hint = Text(field, "Hint", std::move(hintKey)).Fill(margin).Tint(palette::COCOA.WithAlpha(0.6f));
  auto& label = PlainText(field, "Text", "", styles::STRONG).Fill(margin);
  // The caret is a child of the text label, not of the field, so its position is relative to the
  // text's own box.
  return field.Showing(label, hint, Plate(label, "Caret", palette::ORANGE).Sized({6, 64}).With(Blink()));
}

ui::ScrollView& ScrollList(ui::Box& parent, std::string name, int columns, float gap) {
  auto& list = parent.Add<ui::ScrollView>(std::move(name)).Fill();
  auto& content = Grid(list, "Content", columns).Dock(Anchor::Top, AUTO).Align(Anchor::Top).Gap(gap).Even();
  list.content = content.Padded({GAP + 6, 16});
  // The rail hangs on the list and not on the content, so it stays put while the rows scroll.
  auto& rail = list.Add("Rail").Dock(Anchor::Right, 12, {9, GAP});
  list.thumb = Pill(rail, "Thumb", palette::COCOA.WithAlpha(0.7f)).Fill().Hidden();
  return list;
}

ui::Image& Gauge(ui::Box& parent, std::string name, Ref<ui::Image>& fill, Vec2 size, Color color) {
  auto& track = Track(parent, std::move(name), size.y).Sized(size);
  // The rim scales with the track: at a height of 48 the bar is inset by 6 * 48 / 64 = 4.5 units
  // on each side.
  fill = Bar(track, color, size.y).Fill(TRACK_RIM * size.y / TRACK_SPRITE_HEIGHT);
  return track;
}

}  // namespace qb
