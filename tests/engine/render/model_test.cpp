/*
 * Builds models from short JSON texts and checks their geometry by sums over triangles instead of
 * by lists of vertices. `Build` wraps the shapes under test in a white group, and `Sum` picks
 * triangles by colour and adds a signed measure, so a hole or a face turned the wrong way shifts
 * the total. The later tests hang a model on a node to check its bones, and check that errors name
 * the faulty shape.
 */
#include "engine/render/model/model.h"

#include "engine/base/json.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::HasSubstr;

class ModelTest : public WorldTest {
 protected:
  // The header goes in before the "shapes" key, so one that is not empty must end with a comma.
  static Model Build(const std::string& lines, const std::string& header = "") {
    return Model::FromJson(
        ParseJsonOrThrow("{" + header + R"("shapes": [{"color": "white", "shapes": [)" + lines + "]}]}"));
  }

  // Adds up `measure(a, b, c)` over the triangles of one colour.
  static float Sum(const Model& model, Pixel color, float (*measure)(Vec3, Vec3, Vec3)) {
    const auto& indices = model.mesh->Indices();
    const auto corner = [&](size_t i) { return model.mesh->Vertices()[indices[i]]; };
    float sum = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      // The first corner's colour stands for the whole triangle.
      if (corner(i).color == color) sum += measure(corner(i).position, corner(i + 1).position, corner(i + 2).position);
    }
    return sum;
  }

  // Signed volume of the tetrahedron between the origin and the triangle. Over a closed surface
  // the parts outside cancel out; a shape turned inside out gives a negative sum.
  static float Volume(Vec3 a, Vec3 b, Vec3 c) { return Dot(a, Cross(b, c)) / 6; }
  // Signed area as seen along z, positive for triangles that face +z. Over a closed solid it would
  // sum to zero, so it suits only flat paint.
  static float AreaFromFront(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).z / 2; }
};

// Away from the origin, the volume comes out right only for a shape that is closed and faces outwards all over.
TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardsAlsoInTheMirror) {
  // The numbers are radii for the ball: 4/3 * PI * 1 * 2 * 3 = 8 * PI. The capsule's 5 includes
  // its caps: 3 * PI for the middle and 4/3 * PI for the two ends. The outline is a square of area
  // 4 less a notch of 1, times depth 2.
  const std::pair<std::string, float> cases[] = {
      {R"("ball": [1, 2, 3])", 8 * PI},
      {R"("box": [1, 2, 3])", 6},
      {R"("box": [4, 4, 4], "round": 0.1)", 63.8f},
      {R"("capsule": [1, 5])", 13 * PI / 3},
      {R"("cylinder": [1, 2])", 2 * PI},
      {R"("cone": [1, 3])", PI},
      {R"("torus": [2, 0.5])", 2.6f * PI},
      {R"("tube": [[0, 0, 0, 0.1], [0, 0, 10, 0.1], [10, 0, 20, 0.1]])", 0.243f * PI},
      {R"("outline": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "depth": 2)", 6},
  };
  for (const auto& [shape, volume] : cases) {
    // The mirror adds a second copy, hence twice the volume. A copy whose triangles kept their
    // winding would be subtracted instead and leave about nothing.
    const Model model = Build("{" + shape + R"(, "sides": 48, "at": [9, 4, 2], "turn": [20, 30, 40], "mirror": true})");
    EXPECT_NEAR(Sum(model, colors::WHITE, Volume), 2 * volume, volume * 0.05f) << shape;
  }
}

TEST_F(ModelTest, PaintCoversItsOutlineAndLaterCoatsLieOnTop) {
  const Model model = Build(R"({"ball": 3}, {"star": [5, 2, 1], "color": "red"}, {"rect": [1, 1], "color": "blue"})");
  // The star is ten triangles with sides 2 and 1 and an angle of 36 degrees, each of area
  // sin(36°).
  EXPECT_NEAR(Sum(model, colors::RED, AreaFromFront), 10 * std::sin(Radians(36)), 0.08f);
  EXPECT_NEAR(Sum(model, colors::BLUE, AreaFromFront), 1, 0.03f);
  EXPECT_EQ(std::ranges::max(model.mesh->Vertices(), {}, [](const auto& v) { return v.position.z; }).color,
            Pixel(colors::BLUE));
}

TEST_F(ModelTest, MirroredPiecesStickToTheSurfaceAndGetBonesOfTheirOwn) {
  const Model model = Build(R"({"bone": "head", "pivot": [0, 1, 0]}, {"box": [4, 4, 2]},
                               {"use": "eye", "at": [1, 0.5], "mirror": true})",
                            R"("pieces": {"eye": [{"bone": "eyeR"}, {"ball": 0.2}]},)");
  Node& node = Node::Create("Figure");
  const MeshRenderer& renderer = AddModel(node, model);
  // "at" gives only x and y; z = 1 is the front of the box, which is 2 deep. The pivot at y = 1
  // does not shift the eye, and the mirrored copy's bone gets L for R.
  EXPECT_TRUE(Same(node.Find("root/head/eyeR")->Position(), Vec3{1, 0.5f, 1}));
  EXPECT_TRUE(Same(node.Find("root/head/eyeL")->Position(), Vec3{-1, 0.5f, 1}));
  EXPECT_TRUE(Same(renderer.WorldExtent().min, Vec3{-2, -2, -1}));
}

TEST_F(ModelTest, FaultsQuoteTheirLine) {
  // Each line fails for a different reason, among them a piece that uses itself, which must end in
  // an error and not in endless recursion.
  for (const char* line : {R"({"ball":1,"color":"mauve"})", R"({"use":"nose"})", R"({"use":"loop"})", R"({"bal":1})",
                           R"({"ball":1,"at":[0,0]})", R"({"tube":[]})", R"({"cone":[1]})", R"({"use":"No/such"})"}) {
    EXPECT_THAT([&] { Build(line, R"("pieces": {"loop": [{"use": "loop"}]},)"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(line)));
  }
}

}  // namespace
}  // namespace qb
