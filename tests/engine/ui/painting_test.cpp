/*
 * Draws boxes and text over a blue ground, takes a screenshot and compares its pixels with what
 * should be there. Points are given in layout units and turned into bitmap positions by At, which
 * CountIn calls for a whole area. Shapes are probed at single points, while text is judged by how
 * many samples of a colour it leaves, so the tests don't depend on exact glyph shapes.
 */
#include "interface_test.h"
#include "support/screenshot.h"

namespace qb::ui {
namespace {

class Painting : public InterfaceTest {
 protected:
  Painting() { screen.Add<Image>("Ground").Fill().Tint(colors::BLUE); }

  // ToPixels counts y upwards from the bottom, but the bitmap's rows run down from the top, hence
  // the flip.
  static Pixel At(const Bitmap& picture, Vec2 point) {
    const Vec2 pixel = ToPixels(point);
    return picture.At(FloorToInt(pixel.x), picture.height - 1 - FloorToInt(pixel.y));
  }

  static int CountIn(const Bitmap& picture, const Rect& area, Pixel wanted) {
    int count = 0;
    // Two layout units are one pixel on the half-size screen, so each pixel of the area is sampled
    // once.
    for (float y = area.min.y; y < area.max.y; y += 2) {
      for (float x = area.min.x; x < area.max.x; x += 2) count += At(picture, {x, y}) == wanted;
    }
    return count;
  }

  const Pixel RED = colors::RED, BLUE = colors::BLUE, WHITE = colors::WHITE, BLACK = colors::BLACK;
};

TEST_F(Painting, ImagesAreSlicedSweptMaskedClippedAndFaded) {
  const auto square = [&](Box& parent, Vec2 place) -> Image& {
    return parent.Add<Image>("Square").Sized({400, 400}).At(place).Tint(colors::RED);
  };
  const auto svg = [](const std::string& attributes, const std::string& shapes) {
    return Sprite::FromSvg("", "<svg width=\"60\" height=\"60\" " + attributes + ">" + shapes + "</svg>");
  };
  square(screen, {-750, 250})
      .Tint(colors::WHITE)
      .SetSprite(
          svg(R"(data-border="20")",
              R"(<rect width="60" height="60" fill="#000"/><rect x="15" y="15" width="30" height="30" fill="#fff"/>)"));
  // The sweep starts at the top: 0.3 of a turn is 108 degrees. The probe at (-100, 230) lies at
  // about 98 degrees and is red, the one at (-200, 150) at about 153 and stays blue.
  square(screen, {-250, 250}).Swept(Image::Sweep::Clockwise).SetFillAmount(0.3f);
  square(screen, {250, 250}).SetFillAmount(0.25f);
  auto& mask = square(screen, {750, 250}).Masking();
  mask.SetSprite(svg("", R"(<circle cx="30" cy="30" r="30" fill="#fff"/>)"));
  square(mask, {0, 0}).Tint(colors::WHITE);
  square(screen.Add("Window").Sized({200, 200}).At({-250, -250}).Clipped(), {0, 0});
  auto& group = screen.Add("Group").At({250, -250});
  group.SetOpacity(0.5f);
  // A depth scale of 0 must not make a flat box vanish.
  square(group, {0, 0}).GetNode().SetLocalScale({1, 1, 0});

  const Bitmap picture = SaveScreenshot("interface_images");
  // Were the sprite stretched whole, its black edge would be 15 / 60 * 400 = 100 units wide and
  // would swallow the probe at -920.
  const std::pair<Vec2, Pixel> expected[] = {
      {{-944, 250}, BLACK}, {{-920, 250}, WHITE},  // The border keeps its width.
      {{-150, 350}, RED},   {{-100, 230}, RED},   {{-200, 150}, BLUE}, {{-350, 350}, BLUE}, {{100, 250}, RED},
      {{200, 250}, BLUE},   {{750, 250}, WHITE},  {{930, 430}, BLUE},  {{-250, -250}, RED}, {{-100, -250}, BLUE},
  };
  for (const auto& [point, color] : expected) EXPECT_EQ(At(picture, point), color) << point.x << ", " << point.y;
  EXPECT_NEAR(At(picture, {250, -250}).r, 128, 2);
}

TEST_F(Painting, OutlinedTextInThreeLanguagesStaysInsideItsBox) {
  const char* sentences[] = {"バナナを食べて、<color=red>大きく</color>なろう。サバイバーを「つかまえろ」！",
                             "Eat bananas, grow <color=red>big</color> and catch the survivor!",
                             "바나나를 먹고 <color=red>커져서</color> 서바이버를 잡아라!"};
  for (int i = 0; i < 3; ++i) {
    auto& label = screen.Add<Label>("Label").Sized({600, 600}).At(Vec2(700 * (i - 1), 0)).Wrapped().Rich();
    label.Styled({.size = 80, .outline = 0.1f, .drop = 0.05f}).SetText(sentences[i]);
  }
  const Bitmap picture = SaveScreenshot("interface_text");
  for (const float x : {-700.f, 0.f, 700.f}) {
    // The labels are 600 wide and 700 apart. The box allows 10 units each side for the outline,
    // and the gutter is the strip between neighbours, where no outline may show.
    const Rect box{{x - 310, -300}, {x + 310, 300}}, gutter{{x + 320, -300}, {x + 380, 300}};
    EXPECT_GT(CountIn(picture, box, WHITE), 1500) << x;
    EXPECT_GT(CountIn(picture, box, BLACK), 1500) << x;
    EXPECT_GT(CountIn(picture, box, RED), 200) << x;
    EXPECT_EQ(CountIn(picture, gutter, BLACK), 0) << x;
  }
}

}  // namespace
}  // namespace qb::ui
