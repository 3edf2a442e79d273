// What one 1280 x 720 picture costs: a crowd of figures under the sun, with a row of icons on top.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

void BuildScene(int figures) {
  Node& camera = Node::Create("Camera");
  camera.SetPose({0, 12, -14}, Euler(33, 0, 0));
  camera.Add<Camera>();

  // A square of 600 by 600 lies flat at height 0, and its two triangles share the corners 0 and 2.
  const std::vector<MeshVertex> corners = {{{-300, 0, -300}}, {{-300, 0, 300}}, {{300, 0, 300}}, {{300, 0, -300}}};
  Node::Create("Ground").Add<MeshRenderer>(std::make_shared<Mesh>(corners, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}),
                                           std::make_shared<Material>());
  // Rows of four, 7 apart, with whole-number division choosing the row: figure 5 stands at x = -3
  // and z = 7.
  for (int i = 0; i < figures; ++i) {
    Node& figure = Node::Create("Figure");
    figure.SetPosition({i % 4 * 7 - 10, 0, i / 4 * 7});
    AddModel(figure, "Moxtar/moxtar_001").castsShadow = true;
  }

  ui::Box& screen = ui::Canvas::OnScreen(Node::Create("Screen")).Root();
  for (int i = 0; i < 20; ++i) {
    auto& button = screen.Add<ui::Image>("Button").Sized({200, 200});
    // Ten to a row along either edge: x runs from -945 to 945 in steps of 210, which leaves 10
    // between images 200 wide.
    button.At(i < 10 ? ui::Anchor::Top : ui::Anchor::Bottom, {i % 10 * 210 - 945, 0});
    button.SetSprite(Resources::Load<Sprite>("Kit/round_button"));
    button.Add<ui::Label>("Caption").Styled({.outline = 0.1f}).SetText("Banana");
  }
}

void DrawPicture(benchmark::State& state) {
  World world;
  Window window({.isOffscreen = true});
  Renderer renderer;
  renderer.SetSmoothEdges(state.range(1) != 0);
  BuildScene(static_cast<int>(state.range(0)));
  // The world moves on once before the first picture and not inside the timed loop, so the
  // repeated pictures show the same moment.
  world.RunFrame(Time::STEP);
  // glFinish waits for the GPU, so the time covers the drawing itself and not merely the handing
  // over of commands.
  const auto draw = [&] {
    renderer.Draw();
    glFinish();
  };

  draw();  // The first picture compiles shaders and rasterises sprites.
  for ([[maybe_unused]] auto _ : state) draw();
  state.counters["triangles"] = renderer.LastStatistics().triangles;
  state.counters["draws"] = renderer.LastStatistics().draws;
}

BENCHMARK(DrawPicture)
    ->ArgNames({"figures", "smooth"})
    ->ArgsProduct({{6, 20}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
