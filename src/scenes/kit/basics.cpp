/*
 * Builds the kit's layout boxes, pictures and labels as children of a given box and returns them
 * by reference, so that callers chain placement and colour onto them. Pictures of every kind go
 * through Picture, which takes its sprite from LoadSprite, so a wrong path throws while the screen
 * is being built. Labels go through PlainText for style and fitting, and Text adds a setter to
 * those that have a key. Column, Grid and Badge all start from Row, so a change there reaches them
 * too.
 */
#include "scenes/kit/basics.h"

#include <stdexcept>

#include "engine/world/resources.h"
#include "game/core/text/text_setters.h"
#include "scenes/kit/motion.h"

namespace qb {

ui::Box& ScreenRoot(Node& parent, std::string name, int sortingOrder, Ref<Camera> camera) {
  ui::Canvas& canvas = ui::Canvas::OnScreen(parent.AddChild(std::move(name)), sortingOrder);
  canvas.camera = std::move(camera);
  return canvas.Root();
}

ui::Box& Group(ui::Box& parent, std::string name) { return parent.Add(std::move(name)).Fill(); }

ui::Box& Area(ui::Box& parent, std::string name, Vec2 size) { return parent.Add(std::move(name)).Sized(size); }

// The gap set here is a default for Column and Grid as well; a caller overrides it by chaining its
// own Gap, as ScrollList does.
ui::Stack& Row(ui::Box& parent, std::string name, Anchor anchor, Vec2 offset) {
  return parent.Add<ui::Stack>(std::move(name)).At(anchor, offset).Gap(GAP);
}

ui::Stack& Column(ui::Box& parent, std::string name, Anchor anchor, Vec2 offset) {
  return Row(parent, std::move(name), anchor, offset).Columns(1);
}

ui::Stack& Grid(ui::Box& parent, std::string name, int columns) {
  return Row(parent, std::move(name)).Columns(columns);
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
  std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
  // Callers use the result without a null check, so a failed load has to end here, with the path
  // in the message.
  if (!sprite) throw std::runtime_error("there is no sprite \"" + path + "\"");
  return sprite;
}

ui::Image& Picture(ui::Box& parent, std::string name, const std::string& path) {
  auto& image = parent.Add<ui::Image>(std::move(name));
  image.SetSprite(path.empty() ? nullptr : LoadSprite(path));
  return image;
}

ui::Image& Icon(ui::Box& parent, std::string name, const std::string& icon, float size) {
  // A name with a slash is taken as a whole path: "gear" becomes "Icons/gear", while "Kit/knob"
  // stays as it is. The empty name must count as a path too, or it would turn into "Icons/" and
  // Picture would no longer see it as empty.
  const bool isPath = icon.empty() || icon.find('/') != std::string::npos;
  return Picture(parent, std::move(name), isPath ? icon : "Icons/" + icon).Sized(Vec2(size)).KeepAspect();
}

ui::Image& Card(ui::Box& parent, std::string name, Color color) {
  return Picture(parent, std::move(name), "Kit/card").Tint(color);
}

ui::Image& Well(ui::Box& parent, std::string name) { return Picture(parent, std::move(name), "Kit/well"); }

ui::Image& Plate(ui::Box& parent, std::string name, Color color) {
  return Picture(parent, std::move(name), "Kit/plate").Tint(color);
}

ui::Image& Pill(ui::Box& parent, std::string name, Color color) {
  return Picture(parent, std::move(name), "Kit/pill").Tint(color);
}

ui::Image& Disc(ui::Box& parent, std::string name, float diameter, Color color) {
  return Picture(parent, std::move(name), "Kit/disc").Sized(Vec2(diameter)).Tint(color);
}

ui::Image& Highlight(ui::Box& parent, std::string name, Color color) {
  // The insets run left, top, right, bottom, so the outline reaches 6 units past three sides of
  // its parent and stays level with the bottom.
  return Picture(parent, std::move(name), "Kit/outline").Fill({-6, -6, -6, 0}).Tint(color).Loose();
}

ui::Image& Sunburst(ui::Box& parent, std::string name, float diameter, Color color) {
  return Picture(parent, std::move(name), "Kit/rays").Sized(Vec2(diameter)).Tint(color).Loose().With(Spin(-16));
}

ui::Label& Text(ui::Box& parent, std::string name, std::string key, const ui::TextStyle& style) {
  ui::Label& label = PlainText(parent, std::move(name), "", style);
  // Without a key no setter is attached, which leaves the text wholly to the code that fills the
  // label.
  if (key.empty()) return label;
  auto& setter = label.Attach<DefineTextSetter>(std::move(key));
  setter.isReloadOnEnable = true;
  // Only a setter that is already live fills the label now; otherwise the label is still empty
  // when this returns.
  if (setter.IsLive()) setter.SetText();
  return label;
}

ui::Label& PlainText(ui::Box& parent, std::string name, std::string text, const ui::TextStyle& style) {
  // The smallest size is worked out from the style, before any FontSize the caller chains. A
  // caller that wants another limit calls BestFit again, as the button captions and ribbons do.
  auto& label = parent.Add<ui::Label>(std::move(name)).Styled(style).BestFit(style.size / 2);
  label.SetText(std::move(text));
  return label;
}

ui::Label& Paragraph(ui::Box& parent, std::string name, std::string key, const ui::TextStyle& style) {
  return Text(parent, std::move(name), std::move(key), style).Fill().Wrapped().Rich();
}

ui::Stack& Badge(ui::Box& parent, std::string name, std::string key, Color color) {
  auto& badge = Row(parent, std::move(name)).Padded({26, 6, 26, 12});
  // The back goes in before the label so that the text is drawn over it.
  Picture(badge, "Back", "Kit/badge").Fill().Tint(color).Loose();
  Text(badge, "Label", std::move(key), styles::CAPTION).FontSize(34);
  return badge;
}

ui::Label& BadgeLabel(ui::Box& badge) { return *badge.GetNode().GetInChildren<ui::Label>(); }

ui::Image& AlertDot(ui::Box& parent, std::string name) {
  auto& dot = Picture(parent, std::move(name), "Kit/badge").Sized({60, 60}).Tint(palette::CORAL);
  Icon(dot, "Mark", "alert", 38).At({0, 2});
  // The positive offset pushes the dot outward from the corner. Pulse(0.1f) swings its scale
  // between 0.9 and 1.1.
  return dot.At(Anchor::TopRight, {16, 16}).Loose().With(Pulse(0.1f));
}

ui::Image& PriceTag(ui::Box& parent, std::string name, const std::string& icon, Ref<ui::Label>& amount, Vec2 size) {
  // Every measure follows the height. At the default 84 the border scale is 84 / 64 = 1.3125, the
  // icon is 109.2 units wide and moved 16.8 to the left, and the amount starts 96.6 units in to
  // clear it.
  auto& tag = Picture(parent, std::move(name), "Kit/track").Sized(size).BorderScale(size.y / 64);
  Icon(tag, "Icon", icon, size.y * 1.3f).At(Anchor::Left, {-size.y * 0.2f, 0});
  amount = PlainText(tag, "Amount", "0", styles::HEADING).FontSize(size.y * 0.62f).Align(Anchor::Right);
  amount->Fill({size.y * 1.15f, 0, size.y * 0.4f, 0});
  return tag;
}

}  // namespace qb
