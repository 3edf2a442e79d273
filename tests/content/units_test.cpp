/*
 * Stands the unit models and their portraits in front of a camera, checks them and saves a picture
 * of each group. The fixture registers the models and sets up the camera, whose plain backdrop
 * also serves as the colour that a portrait must cover. Models are measured at the scale used in a
 * match before they are rescaled for the picture.
 */
#include <fmt/format.h>

#include <set>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "engine/world/resources.h"
#include "engine/world/screen.h"
#include "game/core/data/game_datas.h"
#include "game/unit/view/unit_common_controller.h"
#include "scenes/unit/unit_models.h"
#include "support/screenshot.h"

namespace qb {
namespace {

constexpr int MAX_TRIANGLES = 1500;
constexpr Color BACKDROP = Color::Hex(0xCFE6D8);

class UnitsTest : public PictureTest {
 protected:
  UnitsTest() {
    RegisterUnitModels();
    Screen::SetSize({1920, 1280});
    Node& eye = Node::Create("Camera");
    eye.SetPosition({0, 0, -20});
    auto& camera = eye.Add<Camera>();
    // This is half the height of the view: 6 * 6.2 / 2 = 18.6. At 1920 by 1280 the view is then
    // 55.8 wide, exactly nine cells.
    camera.orthographicSize = ROWS * CELL / 2;
    camera.backdrop = Camera::Backdrop::Color;
    camera.background = BACKDROP;
  }

  // Checks a model at its size in a match, and then stands it in the next place of the line-up.
  void LineUp(UnitCommonController& view, float scale, float height) {
    Node& model = view.GetNode();
    SCOPED_TRACE(model.Name());
    model.SetLocalScale(scale);
    const Extent extent = view.skinnedMeshRenderer->WorldExtent();
    EXPECT_NEAR(extent.min.y, 0, 0.15f);
    // A model of height 5 may reach from 4.7 to 5.7. This has to be measured before the scale is
    // changed below.
    EXPECT_NEAR(extent.max.y, height * 1.04f, height * 0.1f);
    EXPECT_LE(view.skinnedMeshRenderer->mesh->TriangleCount(), MAX_TRIANGLES);

    // Brings every model to about 5 units, so that hunters and survivors fill their cells alike: a
    // survivor of height 3 goes from scale 8 to 13.3.
    model.SetLocalScale(scale * 5 / height);
    // NOLINTNEXTLINE(bugprone-integer-division): the whole row
    model.SetPose(Vec3{places % COLUMNS - (COLUMNS - 1) / 2.0f, ROWS / 2.0f - places / COLUMNS - 0.9f, 0} * CELL,
                  Euler(-8, 0, 0) * Euler(0, 198, 0));
    // Places fill rows from the left and then go down: place 10 is column 1 of row 1, at x = -3 *
    // 6.2 and y = 1.1 * 6.2.
    ++places;
  }

  UnitCommonController& Spawn(const std::string& path) {
    return *Node::Instantiate(Resources::LoadTemplate(path)).Get<UnitCommonController>();
  }

  static constexpr int COLUMNS = 9, ROWS = 6;
  static constexpr float CELL = 6.2f;
  int places = 0;
};

TEST_F(UnitsTest, EveryHunterAndSkinStandsAtItsHeight) {
  for (const auto& hunter : GameDatas::MoxtarDatas) LineUp(Spawn("Moxtar/moxtar_" + hunter.avatarId), 17, 5);

  std::set<const Mesh*> looks;
  for (const auto& skin : GameDatas::SurvivorSkinDatas) {
    auto& view = Spawn("Survivor/survivor_" + GameDatas::SurvivorDatas[skin.survivorId].avatarId);
    view.SetUpSurvivorSkin(skin);
    // Read after the skin is set, since the skin may change the mesh. Skins that share a mesh
    // count as one look.
    looks.insert(view.skinnedMeshRenderer->mesh.get());
    LineUp(view, 8, 3);
  }
  EXPECT_EQ(looks.size(), 11u);
  RunFrames(2);
  SaveScreenshot("units");
}

TEST_F(UnitsTest, EveryPortraitShowsItsUnitAndLeavesNothingBehind) {
  std::vector<std::string> names{"matcing_img_moxtar_33_1"};
  for (const auto& row : GameDatas::MoxtarDatas) names.push_back(fmt::format("matcing_img_moxtar_{}", row.id));
  for (const auto& row : GameDatas::SurvivorDatas) names.push_back(fmt::format("matcing_img_human_{}", row.id));
  const auto atlas = Resources::Load<SpriteAtlas>("Sprites/MatchingIcons/MatchingIcons");
  EXPECT_FALSE(atlas->GetSprite("matcing_img_moxtar_36"));

  constexpr float SIZE = 240;
  // Column 4 and row 2 are the middle of the canvas, so portrait 10 lies at (-720, 240).
  const auto placeOf = [](int i) { return Vec2{i % COLUMNS - 4, 2 - i / COLUMNS} * SIZE; };
  auto& canvas = ui::Canvas::OnScreen(Node::Create("Canvas"));
  for (int i = 0; const std::string& name : names) {
    canvas.Root().Add<ui::Image>(name).At(placeOf(i++)).Sized({SIZE, SIZE}).SetSprite(atlas->GetSprite(name));
  }
  // Room for nine columns and five rows of 240, which take 2160 by 1200.
  Screen::SetSize({2208, 1242});
  RunFrames();
  TakeScreenshot();
  RunFrames();
  // Only the fixture's camera may be left once the portraits have been drawn.
  EXPECT_EQ(Camera::All().size(), 1u);

  const Bitmap picture = SaveScreenshot("portraits");
  for (int i = 0; const std::string& name : names) {
    // The canvas counts y upwards and the picture downwards, hence the -1. Portrait 10 has its
    // middle at (1104 - 720, 621 - 240) = (384, 381).
    const glm::ivec2 middle{Screen::Size() / 2.0f + placeOf(i++) * Vec2{1, -1}};
    EXPECT_NE(picture.At(middle.x, middle.y), Pixel(BACKDROP)) << name;
  }
}

}  // namespace
}  // namespace qb
