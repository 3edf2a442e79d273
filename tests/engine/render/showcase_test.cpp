// One picture with everything in it, checked on its pixels and kept as build/screens/engine_showcase.png.

#include "engine/anim/particle_emitter.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/model/model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/world/resources.h"
#include "props.h"
#include "support/screenshot.h"

namespace qb {
namespace {

using namespace props;
using Showcase = PictureTest;

constexpr Color INK = Color::Hex(0x3B2418);
constexpr Color SPARK = Color::Hex(0xFF9F1C);
// The wall stands 3 units nearer to the camera than this, so a figure here can show only as a
// silhouette.
const Vec3 HIDING_PLACE{-9, 0, 8};
const Vec3 FOUNTAIN{9, 1, 3};

// Indexed by the caption's column. The Japanese line has no spaces, so wrapping has to find other
// places to break it.
constexpr const char* CAPTIONS[] = {
    "三匹のモクスターから逃げながら、五つのお宝を解放しよう。バナナを食べると強くなるぞ！",
    "세 마리의 목스타를 피해 다섯 개의 보물을 해방하세요. 바나나를 먹으면 강해집니다!",
    "Free five treasures while three Moxtars give chase. Bananas make them stronger!",
};

std::shared_ptr<Material> Outlined(uint32_t rgb) {
  auto material = Paint(Color::Hex(rgb), Shading::Toon);
  material->outlineWidth = 0.05f;
  return material;
}

void BuildMeadow(Node& root) {
  Put(Cube(), Paint(Color::Hex(0x7CCB5A), Shading::Toon), {0, -0.5f, 0}, {600, 1, 600}, &root);
  Put(Cube(), Outlined(0xF3DDB0), HIDING_PLACE + Vec3(1, 2.5f, -3), {9, 5, 1}, &root).castsShadow = true;
  const auto bark = Outlined(0xA8703C), leaves = Outlined(0x3FA84A);
  for (int i = 0; i < 24; ++i) {
    // Fans the trees out from -80 to 81 degrees at distances from 26 to 75. For i = 3 the angle is
    // -59 and the distance 26 + 51 % 50 = 27.
    const Vec3 foot = Euler(0, 7.0f * i - 80, 0) * FORWARD * (26.0f + i * 17 % 50);
    Put(Cube(), bark, foot + UP * 2.0f, {1, 4, 1}, &root).castsShadow = true;
    Put(Ball(6), leaves, foot + UP * 6.0f, Vec3(6), &root).castsShadow = true;
  }
  // Comes last, when everything to be merged hangs under the root.
  MergeStaticMeshes(root);
}

MeshRenderer& PutFigure(const std::string& path, Vec3 position) {
  Node& node = Node::Create(path);
  // Turned by 170 degrees, so it faces the camera at negative z almost head-on.
  node.SetPose(position, Euler(0, 170, 0));
  node.Add<GroundShadow>().radius = 2.2f;
  MeshRenderer& body = AddModel(node, path);
  // The hider's ghost uses the queue just below this one, so it is drawn before the body.
  body.OwnMaterial().renderQueue = BODY_QUEUE;
  return body;
}

void PutFountain() {
  Node& node = Node::Create("Fountain");
  node.SetPosition(FOUNTAIN);
  // A life of 2 seconds keeps the burst in the air when the picture is taken after 0.6.
  const ParticleStyle style{
      .burst = 60, .life = {2, 2}, .speed = {0.5f, 4}, .rise = {3, 6}, .sprite = "Icons/star", .colors = {SPARK}};
  node.Add<ParticleEmitter>(std::make_shared<ParticleStyle>(style)).Play();
}

ui::Label& PutCaption(ui::Box& screen, int column) {
  // Columns 0, 1 and 2 sit at -720, 0 and 720 from the middle. Cards 680 wide leave gaps of 40.
  auto& card = screen.Add<ui::Image>("Card").Sized({680, 280}).At(ui::Anchor::Bottom, {720 * (column - 1), 30});
  card.SetSprite(Resources::Load<Sprite>("Kit/card"));
  // The width is fixed and the height follows the text, so the height tells whether the text was
  // wrapped.
  auto& label = card.Add<ui::Label>("Text").Sized({580, ui::AUTO}).Styled({.color = INK}).Wrapped();
  label.SetText(CAPTIONS[column]);
  return label;
}

// Steps by whole pixels from the area's lower left and leaves out its upper and right edges. The
// area has to lie inside the picture.
int CountIn(const Bitmap& picture, Rect area, const std::function<bool(Pixel)>& matches) {
  int count = 0;
  for (float y = area.min.y; y < area.max.y; ++y) {
    for (float x = area.min.x; x < area.max.x; ++x) count += matches(PixelAt(picture, {x, y}));
  }
  return count;
}

// The limits lie above INK's (59, 36, 24), which lets in pixels that smoothing has blended a
// little with their surroundings.
bool IsInk(Pixel p) { return p.r < 90 && p.g < 70 && p.b < 60; }

TEST_F(Showcase, HoldsMeshesASilhouetteParticlesAndWrappedText) {
  Node::Instantiate(BuildMeadow);
  const Camera& camera = PutCamera({0, 8, -15}, {0, 2.5f, 0});
  PutFigure("Moxtar/moxtar_001", {-1.5f, 0, 1});
  PutFigure("Survivor/survivor_001", {4, 0, 0});
  MeshRenderer& hider = PutFigure("Moxtar/moxtar_002", HIDING_PLACE);
  // A second material on the same mesh draws the silhouette in addition to the body.
  hider.materials.push_back(std::make_shared<Material>(
      Material{.shading = Shading::SeeThrough, .renderQueue = BODY_QUEUE - 1, .ghostColor = {1, 0.3f, 0.3f, 0.7f}}));
  PutFountain();
  ui::Box& screen = ui::Canvas::OnScreen(Node::Create("Screen")).Root();
  const ui::Label* captions[] = {&PutCaption(screen, 0), &PutCaption(screen, 1), &PutCaption(screen, 2)};
  RunSeconds(0.6f);

  const Bitmap picture = SaveScreenshot("engine_showcase");
  const auto around = [&](Vec3 point, float reach) {
    const Vec2 center = camera.WorldToScreenPoint(point);
    return Rect{center - reach, center + reach};
  };
  const Pixel sky = PixelAt(picture, {640, 715});
  EXPECT_GT(sky.b, sky.r + 40);
  EXPECT_GT(CountIn(picture, around({-1.5f, 2.5f, 1}, 110), IsInk), 500) << "the outline";
  // The wall's own colour has only 22 more red than green, so it does not count; it takes the
  // reddish ghost over it to pass 70.
  EXPECT_GT(CountIn(picture, around(HIDING_PLACE + UP * 2.0f, 40), [](Pixel p) { return p.r > p.g + 70; }), 2000)
      << "the silhouette behind the wall";
  // SPARK is (255, 159, 28), which meets both limits, while the meadow's green has too little red.
  EXPECT_GT(CountIn(picture, around(FOUNTAIN + UP * 2.0f, 80), [](Pixel p) { return p.r > 200 && p.b < 60; }), 1000)
      << "the particles";
  for (const ui::Label* caption : captions) {
    const Rect area = caption->ScreenRect();
    EXPECT_GT(area.Size().y, 60) << caption->Text();
    // From the lower left corner to the centre, since y counts upwards: ink here means that the
    // text goes on below its first line.
    EXPECT_GT(CountIn(picture, {area.min, area.Center()}, IsInk), 150) << "later lines of " << caption->Text();
    // A strip 12 pixels wide, just right of the label. Ink in it would mean that a line ran past
    // the wrapping width.
    EXPECT_EQ(CountIn(picture, {{area.max.x + 2, area.min.y}, area.max + Vec2(14, 0)}, IsInk), 0) << caption->Text();
  }
}

}  // namespace
}  // namespace qb
