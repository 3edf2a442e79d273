// What a stage costs: a physics step among 1,000 colliders, and its two navigation meshes.
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_volume.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"
#include "game/core/layers.h"
#include "support/physics_props.h"

namespace qb {
namespace {

constexpr float SIDE = 200;

struct Relay : Component, ContactListener {};

// Both coordinates stay within 96 of the centre, where half of SIDE is 100, which leaves a margin
// at the edge.
Vec3 RandomPlace() { return Vec3(Random::Range(-0.48f, 0.48f), 0, Random::Range(-0.48f, 0.48f)) * SIDE; }

// A world with a floor, 300 solid props and 700 triggers.
struct Stage {
  Stage() {
    // A fixed seed comes before the first random place, so the stage is laid out alike for each
    // benchmark and each run.
    Random::Seed(1);
    InstallLayerMatrix();
    root.SetLayer(layer::STAGE);
    AddFloor(SIDE, &root);
    for (int i = 0; i < 300; ++i) {
      // Raised by 3, half of the height of 6, to stand on the floor rather than sink into it.
      Node& prop = AddBlock(RandomPlace() + UP * 3.0f, {Random::Range(1.0f, 5.0f), 6, 2}, &root).GetNode();
      prop.SetRotation(Euler(0, Random::Range(0.0f, 180.0f), 0));
    }
    for (int i = 0; i < 700; ++i) {
      AddBlock(RandomPlace() + UP, Vec3(1.5f), &root).SetTrigger(true).GetNode().SetLayer(layer::PICK_UP);
    }
  }

  void BuildMeshes() {
    // Agent type 0 has the hunters' radius and height, 1.7 and 5; type 1 has those of the
    // survivor's mover, 0.75 and 3.
    root.Add<NavSurface>(NavSettings{.agentType = 0, .radius = 1.7f, .height = 5}).Rebuild();
    root.Add<NavSurface>(NavSettings{.agentType = 1, .radius = 0.75f, .height = 3}).Rebuild();
  }

  // Declared before `root`, since the node needs a world to be created in.
  World world;
  Node& root = Node::Create("Stage");
};

// The rigid body sits on the unit's node and the capsule on a child, raised by half its height so
// that its foot is at the unit's position. Relay gives the trigger a listener that adds no work of
// its own.
Node& AddUnit(int bodyLayer, float radius, float height) {
  Node& unit = Node::Create("Unit");
  unit.SetPosition(RandomPlace());
  unit.Add<RigidBody>(50.0f).KeepUpright();
  Node& body = unit.AddChild("Body");
  body.SetLayer(bodyLayer);
  body.Add<CapsuleCollider>(radius, height).SetCenter(UP * height / 2.0f).SetTrigger(true);
  body.Add<Relay>();
  return unit;
}

// One whole frame: a survivor on its mover and three hunters on their agents. With an argument of 1, a loose crate is
// kept awake too, as something is during a lunge.
void StepWithFourUnits(benchmark::State& state) {
  Stage stage;
  stage.BuildMeshes();
  Node& survivor = AddUnit(layer::MY_HUMAN, 0.95f, 3.2f);
  survivor.SetLayer(layer::MY_UNIT);
  auto& mover = survivor.Add<CharacterMover>(0.75f, 3.0f);
  mover.SetCenter(UP * 1.5f);
  std::vector<NavAgent*> hunters;
  for (int i = 0; i < 3; ++i) hunters.push_back(&AddUnit(layer::ENEMY_MOXTAR, 1.7f, 5).Add<NavAgent>());
  auto& crate = AddBlock(UP, Vec3(2)).GetNode().Add<RigidBody>().SetKinematic(state.range(0) == 0);

  Vec3 goal;
  for ([[maybe_unused]] auto _ : state) {
    if (Time::FrameCount() % 120 == 0) goal = RandomPlace();
    mover.Move(Normalized(Flat(goal - survivor.Position())) * 7.0f * Time::STEP);
    for (NavAgent* hunter : hunters) {
      // A hunter that has arrived gets a new place, so the frames measured include path planning
      // now and then.
      if (hunter->RemainingDistance() < 0.1f) hunter->SetDestination(RandomPlace());
    }
    if (Time::FrameCount() % 60 == 0) crate.SetVelocity(UP * 5.0f);
    stage.world.RunFrame(Time::STEP);
  }
}
BENCHMARK(StepWithFourUnits)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BuildBothMeshes(benchmark::State& state) {
  Stage stage;
  for ([[maybe_unused]] auto _ : state) stage.BuildMeshes();
}
BENCHMARK(BuildBothMeshes)->Unit(benchmark::kMillisecond);

// No frame runs inside the loop, so the time is what SetDestination itself takes, each time for a
// new random place.
void PlanAPath(benchmark::State& state) {
  Stage stage;
  stage.BuildMeshes();
  auto& agent = AddUnit(layer::ENEMY_MOXTAR, 1.7f, 5).Add<NavAgent>();
  for ([[maybe_unused]] auto _ : state) agent.SetDestination(RandomPlace());
}
BENCHMARK(PlanAPath)->Unit(benchmark::kMicrosecond);

void SwitchAnObstacle(benchmark::State& state) {
  Stage stage;
  stage.BuildMeshes();
  auto& agent = AddUnit(layer::ENEMY_MOXTAR, 1.7f, 5).Add<NavAgent>();
  auto& wall = stage.root.Add<NavObstacle>(Vec3(12, 6, 2));
  for ([[maybe_unused]] auto _ : state) {
    // The wall goes in and out by turns, so the figure averages both changes. Asking for a path
    // afterwards also counts any mesh work put off until then.
    wall.SetEnabled(!wall.IsEnabled());
    agent.SetDestination({});
  }
}
BENCHMARK(SwitchAnObstacle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
