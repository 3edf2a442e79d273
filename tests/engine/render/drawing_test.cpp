/*
 * Draws small scenes off to a bitmap and checks single pixels, draw counts and visibility. Tests
 * put props into the world, then call `Seen` with a world point or `OnScreen` with a screen point.
 * Both take a new screenshot on each call, so a change made between two calls shows in the second,
 * and `ScreenshotStatistics` is read after the picture it concerns. Colours can be compared
 * exactly because most props are unlit and the backdrop is black.
 */
#include "engine/render/ground_shadow.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "props.h"
#include "support/screenshot.h"

namespace qb {
namespace {

using namespace props;
using namespace colors;

constexpr std::string_view RED_OVER_BLUE = R"(<svg width="40" height="40" stroke-width="3" data-border="1 2 3 4">
  <rect width="40" height="20" fill="#f00"/><rect y="20" width="40" height="20" fill="#00f"/></svg>)";

// A camera ten units in front of the origin, before a black backdrop.
class Drawing : public PictureTest {
 protected:
  Drawing() {
    Screen::SetSize({320, 180});
    camera.backdrop = Camera::Backdrop::Color;
    camera.background = BLACK;
  }

  Pixel Seen(Vec3 point) { return PixelAt(TakeScreenshot(), camera.WorldToScreenPoint(point)); }
  static Pixel OnScreen(Vec2 point) { return PixelAt(TakeScreenshot(), point); }

  // Initialised before the constructor's body, which already sets its backdrop.
  Camera& camera = PutCamera({0, 0, -10}, {0, 0, 0});
};

TEST_F(Drawing, ShowsOnlyTheLayersAndPlacesThatTheCameraSees) {
  MeshRenderer& shown = Put(Cube(), Paint(RED), {3, 2, 0});
  MeshRenderer& masked = Put(Cube(), Paint(GREEN), {-3, 0, 0});
  MeshRenderer& behind = Put(Cube(), Paint(GREEN), {0, 0, -20});
  masked.GetNode().SetLayer(17);
  camera.cullingMask &= ~LayerBit(17);

  // At ten units' distance a unit takes about 15.6 pixels here, so 3 units are 47 pixels and 2
  // units are 31 from the centre at (160, 90).
  EXPECT_EQ(OnScreen({160 + 47, 90 + 31}), Pixel(RED)) << "+x is to the right and +y is up";
  EXPECT_EQ(Seen({-3, 0, 0}), Pixel(BLACK));
  EXPECT_EQ(ScreenshotStatistics().draws, 1);
  EXPECT_TRUE(shown.IsVisible());
  EXPECT_FALSE(masked.IsVisible());
  EXPECT_FALSE(behind.IsVisible());
  EXPECT_TRUE(Same(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({3, 2, 0})), Vec3(3, 2, 0)));
}

TEST_F(Drawing, AnOwnMaterialChangesOneRendererAndASharedOneAllTheRest) {
  const auto shared = Paint(WHITE);
  // The own material is taken before the shared one is darkened. Were it still tied to the shared
  // one, the red would come out darker as well.
  Put(Cube(), shared, {-2, 0, 0}).OwnMaterial().SetColor("_BaseColor", RED);
  Put(Cube(), shared, {2, 0, 0});
  shared->SetFloat("_MaxAlbedoDarken", 0.4f);

  EXPECT_EQ(Seen({-2, 0, 0}), Pixel(RED));
  // White times 0.4 is 255 * 0.4 = 102.
  EXPECT_EQ(Seen({2, 0, 0}), Pixel(102, 102, 102));
  EXPECT_THROW(shared->SetFloat("_BaseColor", 1), std::invalid_argument);
}

TEST_F(Drawing, AGhostShowsOnlyThroughSceneryAndOnlyInItsRaisedQueue) {
  // The wall spans x from -4 to 0 and stands nearer to the camera, so it hides the left half of
  // the ball and leaves the right half open.
  Put(Cube(), Paint(GREEN), {-2, 0, -3}, {4, 4, 1});
  MeshRenderer& body = Put(Ball(), Paint(WHITE, Shading::SeeThrough), {0, 0, 0}, Vec3(4));
  body.materials.push_back(Paint(BLUE));
  body.OwnMaterial(1).renderQueue = BODY_QUEUE;
  body.OwnMaterial(0).SetColor("_PublicColor", RED);

  // One below the body's queue, so the ghost is drawn before the body. It tints the wall at x =
  // -1, and at x = 1 the body covers it with pure blue.
  body.OwnMaterial(0).renderQueue = BODY_QUEUE - 1;
  EXPECT_GT(Seen({-1, 0, 0}).r, 140);
  EXPECT_EQ(Seen({1, 0, 0}), Pixel(BLUE));
  // Back at queue 0 the ghost must leave no trace on the wall.
  body.OwnMaterial(0).renderQueue = 0;
  EXPECT_EQ(Seen({-1, 0, 0}), Pixel(GREEN));
}

TEST_F(Drawing, BonesMoveAndHideTheirOwnVertices) {
  const auto cube = Cube();
  std::vector<MeshVertex> vertices = cube->Vertices();
  // The number is an index into `bones`, where 1 is the hand.
  for (MeshVertex& vertex : vertices) vertex.bone = 1;
  // The figure itself stands 50 units up, out of sight, so red at (3, 0, 0) can only come from
  // vertices that follow the hand.
  MeshRenderer& figure = Put(std::make_shared<Mesh>(vertices, cube->Indices()), Paint(RED), {0, 50, 0});
  Node& hand = figure.GetNode().AddChild("Hand");
  figure.bones = {figure.GetNode(), hand};

  hand.SetPosition({3, 0, 0});
  EXPECT_EQ(Seen({3, 0, 0}), Pixel(RED));
  hand.SetActive(false);
  EXPECT_EQ(Seen({3, 0, 0}), Pixel(BLACK));
}

TEST_F(Drawing, MergingSceneryKeepsThePictureAndSavesDraws) {
  Node& scenery = Node::Create("Scenery");
  scenery.SetPosition({-4, 0, 1});
  const auto stone = Paint(GRAY, Shading::Toon);
  // Every second cube is mirrored in x, which reverses the winding of its triangles. Merging has
  // to allow for that, or those cubes would show their wrong sides.
  for (int i = 0; i < 5; ++i) Put(Cube(), stone, {2 * i, i - 2, 1}, {i % 2 ? -1 : 1, 2, 1}, &scenery);
  // Far outside the view. It must not end up in one chunk with the five near cubes, or its 12
  // triangles would be counted with their 60.
  Put(Cube(), stone, {500, 0, 0}, Vec3(1), &scenery);
  const Bitmap before = TakeScreenshot();

  MergeStaticMeshes(scenery);
  EXPECT_TRUE(TakeScreenshot().pixels == before.pixels);
  EXPECT_EQ(ScreenshotStatistics().draws, 1);
  EXPECT_EQ(ScreenshotStatistics().triangles, 5 * 12) << "the far chunk is culled";
}

TEST_F(Drawing, ShadowsFollowWhatThrowsThem) {
  camera.GetNode().SetPose({0, 12, -6}, Euler(60, 0, 0));
  // The slab is one unit thick around y = -0.5, so its top lies at y = 0, where the pixels are
  // read.
  Put(Cube(), Paint(WHITE, Shading::Toon), {0, -0.5f, 0}, {30, 1, 30});
  const Pixel sunny = Seen({0, 0, 0});
  // On the line from the origin towards the sun, so the shadow falls on the origin. The second
  // cube is moved by -5 in x and its shadow moves with it.
  const Vec3 overhead = Sky().toSun * 4.0f;
  Node& slab = Put(Cube(), Paint(RED), overhead).GetNode();
  Put(Cube(), Paint(RED), overhead + Vec3(-5, 0, 0)).castsShadow = true;
  slab.Get<MeshRenderer>()->castsShadow = true;
  EXPECT_LT(Seen({0, 0, 0}).r, sunny.r - 40);

  slab.SetActive(false);
  // Equal to the first reading, not merely lighter: nothing of the hidden slab's shadow may
  // linger, while the other one stays.
  EXPECT_EQ(Seen({0, 0, 0}), sunny);
  EXPECT_LT(Seen({-5, 0, 0}).r, sunny.r - 40);

  auto& blob = Node::Create("Walker").Add<GroundShadow>();
  EXPECT_LT(Seen({0, 0, 0}).r, sunny.r - 40);
  // A list that holds only null does not name this camera, so the blob is no longer drawn for it.
  blob.cameras = {nullptr};
  EXPECT_EQ(Seen({0, 0, 0}), sunny);
}

TEST_F(Drawing, SpritesAndCameraTargetsStandUpright) {
  const auto sprite = Sprite::FromSvg("flag", std::string(RED_OVER_BLUE));
  EXPECT_EQ(sprite->Size(), Vec2(40, 40));
  // The third number of `data-border`, so the order is not that of CSS, where the right side comes
  // second.
  EXPECT_EQ(sprite->border.right, 3);
  // 40 pixels at 10 to the unit make a flag 4 units high, red above y = 0 and blue below.
  Node::Create("Flag").Add<SpriteRenderer>(sprite).pixelsPerUnit = 10;
  EXPECT_EQ(Seen({0, 1, 0}), Pixel(RED));
  EXPECT_EQ(Seen({0, -1, 0}), Pixel(BLUE));

  camera.target = Texture::Target(64, 64);
  camera.background = CLEAR;
  // Half the height of the view, so 8 units fit in and the flag fills the middle half of the
  // picture. Near the corner the clear background lets the green beneath show through.
  camera.orthographicSize = 4;
  PutSheet([&](DrawList& list) {
    Fill(list, {{0, 0}, {100, 100}}, GREEN);
    Fill(list, {{0, 0}, {100, 100}}, WHITE, camera.target);
  });
  EXPECT_EQ(OnScreen({50, 60}), Pixel(RED));
  EXPECT_EQ(OnScreen({50, 40}), Pixel(BLUE));
  EXPECT_EQ(OnScreen({5, 5}), Pixel(GREEN));
}

TEST_F(Drawing, SmallSpritesShareADrawAndStaySharpWhenEnlarged) {
  std::vector<std::shared_ptr<Texture>> icons;
  for (int i = 0; i < 10; ++i) icons.push_back(Texture::FromSvg(std::string(RED_OVER_BLUE)));
  PutSheet([&](DrawList& list) {
    for (const auto& icon : icons) Fill(list, {{0, 0}, {160, 160}}, WHITE, icon);
  });
  // Enlarged from 40 to 160 pixels, the colours meet at y = 80. Rows 80 and 79 must both be pure,
  // and so must the outermost columns, where a neighbouring image could bleed in.
  EXPECT_EQ(OnScreen({159, 80}), Pixel(RED));
  EXPECT_EQ(OnScreen({0, 79}), Pixel(BLUE));
  EXPECT_EQ(ScreenshotStatistics().draws, 1);
}

TEST_F(Drawing, WritingToATextureShowsInTheNextPicture) {
  const auto page = Texture::FromBitmap(Bitmap(16, 16, BLUE));
  PutSheet([&](DrawList& list) { Fill(list, {{0, 0}, {16, 16}}, WHITE, page); });
  EXPECT_EQ(OnScreen({10, 2}), Pixel(BLUE));
  // Texture rows count from the top, so rows 12 to 15 of 16 are the lowest four on the screen.
  // Columns 8 to 15 turn red, and (2, 2) stays blue.
  page->Write(Bitmap(8, 4, RED), 8, 12);
  EXPECT_EQ(OnScreen({10, 2}), Pixel(RED));
  EXPECT_EQ(OnScreen({2, 2}), Pixel(BLUE));
}

TEST_F(Drawing, ClipsAndMasksNestAndEnd) {
  const auto mask = [](DrawList& list, Rect shape) {
    list.BeginMask();
    Fill(list, shape, WHITE);
    list.ApplyMask();
  };
  PutSheet([&](DrawList& list) {
    list.PushClip({0, 0}, {320, 100});
    mask(list, {{20, 0}, {200, 180}});
    mask(list, {{100, 0}, {300, 180}});
    // Clip and masks leave x from 100 to 200 and y from 50 to 100. After one `PopMask` the green
    // reaches x from 20 to 200, and after the last pops the blue lies outside every former limit.
    Fill(list, {{0, 50}, {320, 180}}, RED);
    list.PopMask();
    Fill(list, {{0, 0}, {320, 50}}, GREEN);
    list.PopMask();
    list.PopClip();
    Fill(list, {{300, 160}, {320, 180}}, BLUE);
  });
  const Bitmap picture = TakeScreenshot();
  const std::pair<Vec2, Color> expected[] = {{{150, 70}, RED},    {{50, 70}, BLACK}, {{250, 70}, BLACK},
                                             {{150, 120}, BLACK}, {{50, 20}, GREEN}, {{150, 20}, GREEN},
                                             {{250, 20}, BLACK},  {{310, 170}, BLUE}};
  for (const auto& [point, color] : expected)
    EXPECT_EQ(PixelAt(picture, point), Pixel(color)) << point.x << "," << point.y;
}

TEST_F(Drawing, ModelsSitBetweenInterfaceLayersAndGoWithTheirCamera) {
  // Still empty when the painter is made. The painter holds it by reference, so it has to be
  // filled before the first screenshot.
  Ref<Node> model;
  Sheet& sheet = PutSheet([&](DrawList& list) {
    Fill(list, {{0, 0}, {100, 100}}, GREEN);
    list.AddModels(*model);
    Fill(list, {{50, 0}, {100, 100}}, BLUE);
  });
  // 40 pixels wide around (50, 50), so it spans 30 to 70: over the green at x = 40, under the
  // later blue at x = 60.
  model = Put(Cube(), Paint(RED), {50, 50, 0}, Vec3(40), &sheet.GetNode()).GetNode();
  sheet.camera = &camera;
  EXPECT_EQ(OnScreen({10, 50}), Pixel(GREEN));
  EXPECT_EQ(OnScreen({40, 50}), Pixel(RED));
  EXPECT_EQ(OnScreen({60, 50}), Pixel(BLUE));
  EXPECT_EQ(ScreenshotStatistics().draws, 3) << "the camera does not see the model";

  camera.SetEnabled(false);
  EXPECT_EQ(OnScreen({40, 50}), Pixel(BLACK));
}

}  // namespace
}  // namespace qb
