/*
 * Plays each stage in an offline match and checks that it can be walked, fled through, broken,
 * mapped and drawn within limits. The test parameter is the stage's index, and the fixture builds
 * a new match from it for every test. The navigation tests send walkers about and judge their
 * paths or the ground they cover, while the others query physics, the minimap camera or the
 * renderer's statistics. Offending places are mostly gathered in a list first, so that one failure
 * shows them together.
 */
#include <fmt/format.h>

#include <set>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_volume.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/core/layers.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/nav_mesh_corner_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/unit/player_follow_camera.h"
#include "scenes/stage/spots.h"
#include "support/match_fixture.h"
#include "support/screenshot.h"

namespace qb {
namespace {

using testing::IsEmpty;

constexpr int AGENT_TYPES[] = {Define::NAVMESH_AGENT_TYPE_ID_MOXTAR, Define::NAVMESH_AGENT_TYPE_ID_HUMAN};
// How far each stage extends from its centre, indexed by the test parameter: half the side of a
// square stage, the radius of a round one. A further stage needs an entry here as well as a wider
// range at the end of the file.
constexpr float REACHES[] = {90, 90, 80, 60, 90};
constexpr float ESCAPE_RANGE = 105;
constexpr int MOST_TRIANGLES = 20'000;
constexpr int MOST_DRAWS = 150;

std::string Describe(Vec3 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.z); }

// An agent of a unit's size and speed that walks from one point near a node to another, and notes how far it gets.
struct Walk {
  Walk(int agentType, const Node& near, Vec2 from, Vec2 to) : agent(Node::Create("Walker").Add<NavAgent>()) {
    const bool isHunter = agentType == Define::NAVMESH_AGENT_TYPE_ID_MOXTAR;
    Node& node = agent.GetNode();
    // Place, type, radius and speed are set while the node is inactive, so the agent is activated
    // with all of them complete.
    node.SetActive(false);
    node.SetPosition(near.PointToWorld({from.x, 0, from.y}));
    agent.agentType = agentType;
    agent.radius = isHunter ? 1.7f : 0.75f;
    agent.speed = isHunter ? 6 : 7.7f;
    node.SetActive(true);
    // Read back after activation, so that the distance counts from where the walker really stands.
    start = node.Position();
    agent.SetDestination(near.PointToWorld({to.x, 0, to.y}));
  }

  // Keeps the greatest straight distance from the start, so a walker that turns back later still
  // counts as having got away. Thinking sets the same destination again, as a chasing computer
  // would.
  void Follow(bool isThinking) {
    farthest = std::max(farthest, Distance(agent.GetNode().Position(), start));
    if (isThinking) agent.SetDestination(agent.Destination());
  }

  NavAgent& agent;
  Vec3 start;
  float farthest = 0;
};

class Stages : public testing::TestWithParam<int> {
 protected:
  Stages()
      : game({.stageId = GetParam(), .areComputersStill = true}, {.screenSize = {960, 540}}),
        stage(*game.Match().gameStageController) {}

  // How close an agent of that type gets to `goal` from the hunters' start.
  float Shortfall(int agentType, Vec3 goal) {
    // Both agent types are measured from the first hunter's start, so a survivor's walker begins
    // there too.
    Node& node = Node::Create("Walker");
    node.SetPosition(stage.popMoxtarPositions.front()->Position());
    auto& agent = node.Add<NavAgent>();
    agent.agentType = agentType;
    agent.SetDestination(goal);
    const std::vector<Vec3> path = agent.Corners();
    // Without a path the walker counts as staying where it is, which makes the shortfall the whole
    // distance to the goal.
    const Vec3 end = path.empty() ? node.Position() : path.back();
    node.SetActive(false);
    return Length(Flat(end - goal));
  }

  bool IsInside(Vec3 point, float margin) const {
    const bool isSquare = GameDatas::GameStageDatas[GetParam()].isSquare;
    // With a reach of 90 and a margin of 1, the point (80, 0, 80) is inside a square stage, as 80
    // < 89, but outside a round one, as it lies about 113 from the centre.
    return (isSquare ? std::max(std::abs(point.x), std::abs(point.z)) : Length(point)) < REACHES[GetParam()] - margin;
  }

  // Must stay declared before `stage`, which is initialised from this match.
  OfflineMatch game;
  GameStageController& stage;
};

TEST_P(Stages, EveryPointCanBeWalkedToByBothSides) {
  EXPECT_EQ(stage.popMoxtarPositions.size(), 3u);
  EXPECT_EQ(stage.popHumanPositions.size(), 4u);
  EXPECT_GE(stage.itemSpawnPositions.size(), 36u);

  std::vector<std::string> cutOff;
  for (const auto& points : {stage.popMoxtarPositions, stage.popHumanPositions, stage.itemSpawnPositions,
                             stage.humanEscapePositions, stage.landMarkObjects}) {
    for (const Ref<Node>& point : points) {
      const auto isShort = [&](int type) { return Shortfall(type, point->Position()) > 0.3f; };
      if (std::ranges::any_of(AGENT_TYPES, isShort))
        cutOff.push_back(point->Parent()->Name() + Describe(point->Position()));
    }
  }
  // Comparing one joined string makes a failure print the name and place of every point that is
  // cut off.
  EXPECT_EQ(fmt::format("{}", fmt::join(cutOff, " ")), "");

  for (const Ref<Node>& spawn : stage.popMoxtarPositions) {
    const auto zones = Physics::OverlapSphere(spawn->Position(), 0.1f, LayerBit(layer::ZONE));
    EXPECT_TRUE(std::ranges::any_of(zones, [](const auto& zone) { return zone->GetNode().HasTag(tag::MEASURES); }));
  }
}

TEST_P(Stages, ASurvivorHasNoHidingPlaceBeyondAHuntersLunge) {
  constexpr float LUNGE = 4.5f;
  std::vector<Vec3> points;
  for (float x = -90; x <= 90; x += 3) {
    for (float z = -90; z <= 90; z += 3) points.emplace_back(x, 0, z);
  }
  // An alley along the boundary can be narrower than that grid.
  for (float bearing = 0; bearing < 360; ++bearing) {
    // The 1.1 keeps these points just within the margin of 1 used below: with a reach of 90 they
    // lie 88.9 out, and the limit is 89.
    points.push_back(Euler(0, bearing, 0) * FORWARD * (REACHES[GetParam()] - 1.1f));
  }

  std::vector<std::string> refuges;
  for (const Vec3 point : points) {
    // Skips points outside the stage or inside its scenery. The sphere spans heights 0.2 to 1.8,
    // so it does not touch the ground at height 0.
    if (!IsInside(point, 1) || !Physics::OverlapSphere(point + UP, 0.8f, layer::STAGE_MASK).empty()) continue;
    // The hunter's path need not reach the point, only end within a lunge of it.
    if (Shortfall(Define::NAVMESH_AGENT_TYPE_ID_MOXTAR, point) > LUNGE) refuges.push_back(Describe(point));
    ASSERT_THAT(game.Match().GetAroundEscapePositions(point, ESCAPE_RANGE), testing::Not(IsEmpty()));
  }
  EXPECT_THAT(refuges, IsEmpty());
}

TEST_P(Stages, NoAgentFindsGroundBeyondTheBoundary) {
  auto& agent = Node::Create("Walker").Add<NavAgent>();
  for (const int agentType : AGENT_TYPES) {
    for (float bearing = 0; bearing < 360; bearing += 5) {
      agent.agentType = agentType;
      agent.GetNode().SetPosition(Euler(0, bearing, 0) * FORWARD * (REACHES[GetParam()] + 8));
      agent.SetDestination({});
      // The walker was put 8 beyond the reach along its bearing, yet the first corner of its path
      // has to lie inside. With no corners, at() throws and the test fails.
      ASSERT_TRUE(IsInside(agent.Corners().at(0), 0)) << bearing;
    }
  }
}

// A hunter in a narrow way makes it costly, so that its own way out leads round that ground, even when it stands just
// on the border. Walkers of both sizes start on and beside every border, chase a point across the way as a computer
// hunter does, thinking every 0.3 s, and have to get clear of where they started.
TEST_P(Stages, EveryGuardedCornerCanBeLeft) {
  // 18 frames per 0.3 s means 60 frames a second. Six thinks take 108 frames or 1.8 s, in which a
  // hunter at speed 6 could cover 10.8, well over the 3 asked for.
  constexpr int FRAMES_PER_THINK = 18;
  constexpr int THINKS = 6;
  constexpr float CLEAR_DISTANCE = 3;
  const auto corners = stage.GetNode().Root().GetAllInChildren<NavMeshCornerController>();
  ASSERT_THAT(corners, testing::Not(IsEmpty()));
  // All the corners are made costly at once, as if a hunter stood in each, so they can be tried in
  // the same run.
  for (const auto& corner : corners) Navigation::SetAreaCost(corner->cornerModifierVolume->Area(), 100);

  std::vector<std::string> stuck;
  for (const Vec2 side : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
    for (const float along : {-4, -2, 0, 2, 4}) {
      for (const float across : {-0.2f, 0.0f, 0.2f}) {
        // In the corner's own coordinates the border lies 5 from its middle. For side (1, 0),
        // along -4 and across 0.2, the walker starts at (5.2, -4), just outside, and heads for
        // (-13, 0) on the far side.
        const Vec2 start = side * (5 + across) + Vec2(-side.y, side.x) * along, goal = side * -13.0f;
        std::vector<Walk> walks;
        for (const auto& corner : corners) {
          for (const int agentType : AGENT_TYPES) walks.emplace_back(agentType, corner->GetNode(), start, goal);
        }
        for (int frame = 1; frame <= THINKS * FRAMES_PER_THINK; ++frame) {
          game.RunFrames();
          for (Walk& walk : walks) walk.Follow(frame % FRAMES_PER_THINK == 0);
        }
        for (Walk& walk : walks) {
          // A walker that no longer has a path is passed over; only one that has a way to go and
          // fails to get clear is stuck.
          if (walk.farthest < CLEAR_DISTANCE && walk.agent.HasPath()) stuck.push_back(Describe(walk.start));
          // Walkers of one round must be gone before the next is placed, or they would pile up
          // over the 60 rounds.
          walk.agent.GetNode().Destroy();
        }
      }
    }
  }
  EXPECT_THAT(stuck, IsEmpty());
}

TEST_P(Stages, BreakablesStandClearAndBreakInAllThreeWays) {
  std::set<BreakableObjectController::BreakType> ways;
  std::vector<std::string> buried;
  for (const auto& object : stage.BreakableObjects->GetNode().GetAllInChildren<BreakableObjectController>()) {
    ways.insert(object->breakType);
    const Vec3 position = object->GetNode().Position();
    // Exactly one hit is expected, the breakable itself. More means that scenery is too close, and
    // none fails as well.
    if (Physics::OverlapSphere(position + UP * 2.0f, 1.6f, layer::STAGE_MASK).size() != 1)
      buried.push_back(Describe(position));
    // The full list begins with the objects that belong to skills, so a breakable's own id is
    // shifted past them: with 4 of those, id 2 is entry 6.
    const int disguise = stage.GetChangeObjectsBySkillLength() + object->GetChangeObjectId(GetParam());
    EXPECT_EQ(stage.changeObjectsAll.at(disguise).name, object->GetNode().Name());
  }
  EXPECT_EQ(ways.size(), 3u);
  EXPECT_THAT(buried, IsEmpty());
}

TEST_P(Stages, TreasuresStandOnTheirMinimapMarkers) {
  const GameStageParamter& row = GameDatas::GameStageDatas[GetParam()];
  const Camera& camera = *stage.minimapCamera;
  ASSERT_EQ(stage.GetTreasureCount(), 5);
  for (int id = 0; id < 5; ++id) {
    // Turns the treasure's place into a share of the minimap picture, from 0 to 1. Taking off 0.5
    // measures it from the middle, as the table does: a share of 0.75 in a view 200 wide is 50
    // from the middle.
    const Vec2 share =
        Vec2(camera.WorldToScreenPoint(stage.treasures[id]->GetNode().Position())) / camera.target->Size();
    EXPECT_LT(Distance((share - 0.5f) * MINIMAP_VIEW_SIZE, row.miniMapTresurePositions[id]), 0.5f) << id;
  }
  EXPECT_EQ(Resources::Load<Sprite>(fmt::format("Sprites/MapBg/stage_{}", row.id))->Size(), row.mapImageSize);
}

// Looking at the centre from the escape and spawn points, as much is in view as ever is.
TEST_P(Stages, AViewInPlayKeepsToTheBudget) {
  TakeScreenshot();  // Shadows and portraits are drawn once, and do not count.
  Renderer::Statistics most;
  const auto lookFrom = [&](Vec3 point, bool asHunter) {
    game.Place(game.Match().myUnit, point, YawOf({-point.x, -point.z}));
    game.Match().playerFollowCamera->SetUp(asHunter, game.Match().myUnit->playerUnit, false);
    game.RunFrames(12);
    TakeScreenshot();
    TakeScreenshot();
    const Renderer::Statistics cost = ScreenshotStatistics();
    // Each new record overwrites the same picture, so the one left at the end shows the view with
    // the most triangles.
    if (cost.triangles > most.triangles) game.Screenshot(fmt::format("stage_{}_play", GetParam()));
    // The two maxima are kept apart and may come from different views.
    most = {std::max(most.draws, cost.draws), std::max(most.triangles, cost.triangles)};
  };
  for (const Ref<Node>& point : stage.humanEscapePositions) lookFrom(point->Position(), true);
  for (const Ref<Node>& point : stage.popHumanPositions) lookFrom(point->Position(), false);
  RecordProperty("triangles", most.triangles);
  RecordProperty("draws", most.draws);
  EXPECT_LT(most.triangles, MOST_TRIANGLES);
  EXPECT_LT(most.draws, MOST_DRAWS);

  Node& above = Node::Create("Above");
  above.SetPose(UP * 26.0f, Euler(90, 0, 0));
  auto& camera = above.Add<Camera>();
  // Half the height of the view, so the whole stage shows with a border of 6 around it.
  camera.orthographicSize = REACHES[GetParam()] + 6;
  camera.cullingMask = ~LayerBit(layer::MINIMAP);
  camera.order = 100;
  game.Screenshot(fmt::format("stage_{}_above", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(All, Stages, testing::Range(0, 5));

}  // namespace
}  // namespace qb
