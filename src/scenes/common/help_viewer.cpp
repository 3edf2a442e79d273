/*
 * Builds the viewer as a scroller with a row of dots and two paging buttons, and gives its view
 * the templates for pages, captions and dots, from which the view makes as many as it needs. Each
 * page has an animator with a single clip that sets its place, size and opacity from its scroll
 * position, with 0.5 as the centre. Clicks on a page go to its own cell, those on the arrows to
 * the view.
 */
#include "scenes/common/help_viewer.h"

#include "engine/anim/animator.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

const Vec2 PAGE_SIZE{2073, 1166};  // The units in which captions are placed.
constexpr float PAGE_SCALE = 0.9f;
// More than a page's width of 2073, so two pages a whole distance apart do not overlap even at
// full scale.
constexpr float PAGE_DISTANCE = 2100;

SharedMachine PageMotion() {
  auto machine = std::make_shared<StateMachine>();
  // At 0.5 the page is centred, full-sized and opaque; at 0 or 1 it is 2100 units to the side and
  // transparent. The move is linear, so 0.25 gives x = -1050.
  machine->Add("scroll", Clip()
                             .Move("Page", {{0, {-PAGE_DISTANCE, 0, 0}}, {1, {PAGE_DISTANCE, 0, 0}, Ease::Linear}})
                             .Scale("Page", {{0, 0.8f}, {0.5f, 1}, {1, 0.8f}})
                             .Drive("Page", &ui::Box::SetOpacity, {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}}));
  return machine;
}

void BuildCaption(Node& root) {
  root.SetName("Caption");
  // Long captions shrink from 60 down to 24 at the least before they run out of room.
  ui::Box::On<ui::Label>(root).Styled(styles::HEADING).FontSize(60).BestFit(24).Wrapped().Rich();
}

void BuildPage(Node& root) {
  root.SetName("Cell");
  auto& cell = root.Add<ImageScrollViewCell>();
  auto& page = ui::Box::On(root).Add<ui::Button>("Page").Sized(PAGE_SIZE).At({0, 30}).Scaled(PAGE_SCALE).Still();
  // The button doubles as the page's picture, and keeping the aspect stops pictures of other
  // proportions from being stretched.
  cell.image = page.OnClick(cell, &ImageScrollViewCell::OnPressedCell).KeepAspect();
  cell.message = BuildCaption;
  cell.animator = root.Add<Animator>(PageMotion());
}

void BuildDot(Node& root) {
  root.SetName("Dot");
  auto& dot = ui::Box::On<ui::Image>(root).Sized({34, 34});
  dot.SetSprite(LoadSprite("Kit/disc"));
  Picture(dot, "Rim", "Kit/ring").Fill(-3).Tint(palette::CREAM);
}

ui::Button& PagingButton(ui::Box& viewer, std::string name, const std::string& icon, Hue hue) {
  auto& button = BlankButton(viewer, std::move(name), hue, {132, 220});
  Icon(button, "Icon", icon, 92).At({0, BUTTON_LIP / 2});
  return button;
}

}  // namespace

ImageScrollView& BuildHelpViewer(ui::Box& screen) {
  auto& viewer = Dimmer(screen, "HelpViewer").Tint(Color::Hex(0x120C26, 0.9f)).Hidden();
  auto& view = viewer.Attach<ImageScrollView>();
  view.scroller = viewer.Add<ui::Scroller>("Scroller").Fill().ItemWidth(PAGE_DISTANCE).With(PopIn());
  view.cellContainer = *view.scroller;
  // Puts the neighbours of a centred page at 0 and 1, just where the clip has them fully out of
  // sight. A smaller interval would let them show beside it.
  view.cellInterval = 0.5f;
  view.cellPrefab = BuildPage;
  view.pages = Row(viewer, "Dots", Anchor::Center, {0, -556});
  view.pagePrefab = BuildDot;

  view.leftScrollButton = PagingButton(viewer, "Previous", "arrow_left", Hue::Sky)
                              .At({-1018, 30})
                              .OnClick(view, &ImageScrollView::OnClickPagingButton, false);
  PagingButton(viewer, "Next", "arrow_right", Hue::Banana)
      .At({1018, 30})
      .With(Pulse(0.03f))
      .OnClick(view, &ImageScrollView::OnClickPagingButton, true);
  return view;
}

}  // namespace qb
