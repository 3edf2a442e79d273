/*
 * Builds the kit's buttons by putting icons, captions and glazes on a ui::Button, which the caller
 * then places and wires. The chunky ones start from BlankButton, which picks the sprite for the
 * hue and thins the border on low buttons; the round, card and touch buttons skip it and so get no
 * grey disabled sprite. Icon and font sizes are worked out once from the size given at the start,
 * so resizing a finished button does not rescale them.
 */
#include "scenes/kit/buttons.h"

#include <array>

#include "scenes/kit/basics.h"

namespace qb {
namespace {

// ButtonSprite uses the Hue value as the index, so the order here must match the enum. A new hue
// needs its name at the same position and a sprite to go with it, such as "Kit/button_teal".
constexpr std::array HUE_NAMES{"banana", "orange", "coral", "leaf", "teal", "sky", "grape", "cream", "grey", "white"};
constexpr float FULL_BORDER_HEIGHT = 132;  // Lower buttons get thinner borders.
constexpr float GLAZE_OPACITY = 0.3f;

// A button 108 high gets 108 / 132, about 0.82; from 132 up the scale stays at 1, so borders never
// grow thicker than the sprite's own.
float BorderScale(Vec2 size) { return std::min(1.f, size.y / FULL_BORDER_HEIGHT); }
// The lip is part of the border and shrinks with it: about 14.7 units on a button 108 high, the
// full 18 from 132 up.
float Lip(Vec2 size) { return BUTTON_LIP * BorderScale(size); }

// Reads the button's size, so the button must be sized before this is called. For a height of 108
// the font is 43.2 and may shrink to 19.4, and the bottom inset grows by the lip to keep the text
// on the face above it.
ui::Label& Caption(ui::Button& button, std::string key, Hue hue, float indent) {
  const Vec2 size = button.Size();
  const float fontSize = size.y * 0.4f, side = size.y * 0.2f;
  auto& label = Text(button, "Label", std::move(key), hue == Hue::Cream ? styles::STRONG : styles::HEADING);
  return label.FontSize(fontSize).BestFit(fontSize * 0.45f).Fill({side + indent, 10, side, 10 + Lip(size)});
}

}  // namespace

std::shared_ptr<Sprite> ButtonSprite(Hue hue) {
  return LoadSprite(std::string("Kit/button_") + HUE_NAMES[static_cast<size_t>(hue)]);
}

ui::Button& BlankButton(ui::Box& parent, std::string name, Hue hue, Vec2 size) {
  auto& button = parent.Add<ui::Button>(std::move(name)).Sized(size);
  button.BorderScale(BorderScale(size)).SetSprite(ButtonSprite(hue));
  if (hue != Hue::White) button.disabledSprite = ButtonSprite(Hue::Grey);
  return button;
}

ui::Button& TextButton(ui::Box& parent, std::string name, std::string key, Hue hue, Vec2 size) {
  auto& button = BlankButton(parent, std::move(name), hue, size);
  button.label = Caption(button, std::move(key), hue, 0);
  return button;
}

ui::Button& IconButton(ui::Box& parent, std::string name, const std::string& icon, Hue hue, float size) {
  auto& button = BlankButton(parent, std::move(name), hue, Vec2(size));
  // Raising the icon by half the lip centres it on the face rather than on the whole button: 9
  // units at the default size of 132.
  button.icon = Icon(button, "Icon", icon, size * 0.6f).At({0, Lip(Vec2(size)) / 2});
  return button;
}

ui::Button& IconTextButton(ui::Box& parent, std::string name, const std::string& icon, std::string key, Hue hue,
                           Vec2 size) {
  auto& button = BlankButton(parent, std::move(name), hue, size);
  const float iconSize = size.y * 0.6f;
  button.icon = Icon(button, "Icon", icon, iconSize).At(Anchor::Left, {size.y * 0.22f, Lip(size) / 2});
  // The indent moves the text past the icon. At a height of 144 the icon is 86.4 wide, so the
  // caption starts 28.8 + 86.4 + 12 = 127.2 units in.
  button.label = Caption(button, std::move(key), hue, iconSize + 12);
  return button;
}

ui::Button& MenuButton(ui::Box& parent, std::string name, const std::string& icon, std::string key, Hue hue,
                       float size) {
  auto& button = BlankButton(parent, std::move(name), hue, Vec2(size));
  // The icon sits above the middle to leave the foot to the caption: at 180 it is 111.6 wide and
  // raised by 19.8, over a strip 43.2 high.
  button.icon = Icon(button, "Icon", icon, size * 0.62f).At({0, size * 0.11f});
  button.label = Text(button, "Label", std::move(key), styles::CAPTION).FontSize(size * 0.2f);
  button.label->Dock(Anchor::Bottom, size * 0.24f, {size * 0.05f, size * 0.06f});
  return button;
}

ui::Button& RoundButton(ui::Box& parent, std::string name, const std::string& icon, Color color, float diameter) {
  auto& button = parent.Add<ui::Button>(std::move(name)).Sized(Vec2(diameter)).Tint(color);
  button.SetSprite(LoadSprite("Kit/round_button"));
  // The gloss is added before the icon, so it shines on the disc and not over the icon.
  Picture(button, "Gloss", "Kit/round_gloss").Fill();
  button.icon = Icon(button, "Icon", icon, diameter * 0.56f).At({0, diameter * 0.04f});
  return button;
}

ui::Button& CardButton(ui::Box& parent, std::string name, Vec2 size, Color color) {
  auto& button = parent.Add<ui::Button>(std::move(name)).Sized(size).Tint(color);
  button.SetSprite(LoadSprite("Kit/card"));
  return button;
}

ui::Button& TouchArea(ui::Box& parent, std::string name) {
  return parent.Add<ui::Button>(std::move(name)).Fill().Still();
}

ui::Button& Glazed(ui::Button& button, Hue hue) {
  auto& glaze = button.Add<ui::Image>("Glaze").Fill().Tint(colors::WHITE.WithAlpha(GLAZE_OPACITY));
  // Uses the button's own border scale so that the two outlines match, which means the button must
  // have its size before it is glazed.
  glaze.BorderScale(BorderScale(button.Size())).SetSprite(ButtonSprite(hue));
  // The glaze is added last, so it would cover the label and icon; as the first child it lies
  // under them and over the button's own face.
  glaze.GetNode().SetSiblingIndex(0);
  return button;
}

ui::Button& BackButton(ui::Box& panel) {
  auto& button = BlankButton(panel, "Back", Hue::Orange, {176, 124}).At(Anchor::TopLeft, {SCREEN_MARGIN, -14});
  button.icon = Icon(button, "Icon", "back", 84).At({0, BUTTON_LIP / 2});
  return button;
}

ui::Button& CloseButton(ui::Box& window) {
  return RoundButton(window, "Close", "cross", palette::CORAL, 124).At(Anchor::TopRight, {30, 34}).Loose();
}

}  // namespace qb
