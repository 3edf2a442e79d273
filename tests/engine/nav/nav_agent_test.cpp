#include "engine/nav/nav_agent.h"

#include "engine/base/random.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_volume.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace qb {
namespace {

constexpr int STOUT = 0;
constexpr int SLIM = -5;
const Vec3 START{0, 0, -30};
const Vec3 GOAL{0, 0, 30};

class Agent : public WorldTest {
 protected:
  Agent() {
    AddFloor(100, &stage);
    stage.Add<NavSurface>(NavSettings{.agentType = STOUT, .radius = 1.7f, .height = 5});
    stage.Add<NavSurface>(NavSettings{.agentType = SLIM, .radius = 0.75f, .height = 3});
  }

  static NavAgent& AddAgent(Vec3 position = START) {
    Node& node = Node::Create("Walker");
    node.SetPosition(position);
    NavAgent& agent = node.Add<NavAgent>();
    agent.speed = 10;
    return agent;
  }

  // Walks to the end of the path, and gives every place on the way.
  std::vector<Vec3> Finish(NavAgent& agent) {
    std::vector<Vec3> trail;
    while (agent.RemainingDistance() >= 0.1f && trail.size() < 2000) {
      RunFrames();
      trail.push_back(agent.GetNode().Position());
    }
    RunFrames(3);
    return trail;
  }

  Node& stage = Node::Create("Stage");
};

TEST_F(Agent, WalksStraightTurnsAndArrivesAtRest) {
  NavAgent& agent = AddAgent({-40, 2, -30});
  EXPECT_NEAR(agent.GetNode().Position().y, 0, 0.01);
  EXPECT_EQ(agent.RemainingDistance(), 0);
  agent.autoBraking = true;
  ASSERT_TRUE(agent.SetDestination({40, 0, 30}));
  EXPECT_NEAR(agent.RemainingDistance(), 100, 3);
  EXPECT_NEAR(Finish(agent).size(), 615, 15);
  RunFrames(10);
  EXPECT_LT(Distance(agent.GetNode().Position(), Vec3(40, 0, 30)), 0.02);
  EXPECT_LT(Angle(agent.GetNode().Forward(), Vec3(80, 0, 60)), 10);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
  EXPECT_EQ(agent.Status(), PathStatus::Complete);
}

TEST_F(Agent, GoesRoundAWallRaisedInItsWayAndThroughOnceItIsGone) {
  NavAgent& agent = AddAgent();
  agent.SetDestination(GOAL);
  Node& wall = Node::Create("Wall");
  wall.SetPose({0, -10, 0}, Euler(0, 90, 0));
  auto& obstacle = wall.Add<NavObstacle>(Vec3(2, 6, 40), Vec3(0, 3, 0));
  RunSeconds(1);
  EXPECT_NEAR(agent.GetNode().Position().x, 0, 0.1);
  wall.SetPosition({});
  for (const Vec3& place : Finish(agent)) ASSERT_TRUE(std::abs(place.z) > 1.5f || std::abs(place.x) > 21);
  EXPECT_LT(Distance(agent.GetNode().Position(), GOAL), 0.1);

  obstacle.SetEnabled(false);
  agent.SetDestination(START);
  EXPECT_NEAR(agent.RemainingDistance(), 60, 1);
}

TEST_F(Agent, OnlyTheSlimFitThroughAGapAndTheStoutComeAsNearAsTheyCan) {
  for (float side : {-1.0f, 1.0f}) AddBlock({side * 26.5f, 4, 0}, {50, 8, 2}, &stage);
  NavAgent& agent = AddAgent({20, 0, -30});
  agent.SetDestination(GOAL);
  EXPECT_EQ(agent.Status(), PathStatus::Partial);
  Finish(agent);
  EXPECT_LT(Distance(agent.GetNode().Position(), Vec3(0, 0, -2.7f)), 1.5);

  agent.agentType = SLIM;
  agent.SetDestination(GOAL);
  EXPECT_EQ(agent.Status(), PathStatus::Complete);
  Finish(agent);
  EXPECT_LT(Distance(agent.GetNode().Position(), GOAL), 0.1);
}

TEST_F(Agent, IsNeverPutInsideOrOnTopOfABuilding) {
  AddBlock({-11, 10, 0}, {20, 20, 20}, &stage);
  AddBlock({11, 1.5f, 0}, {20, 3, 20}, &stage);
  NavAgent& agent = AddAgent({});  // in an alley that is too narrow for it
  agent.SetDestination(GOAL);
  EXPECT_EQ(agent.Status(), PathStatus::Complete);
}

// A box too tall to climb has a walkable top that no ground leads to. Whatever puts an agent there, being let go after
// a stun or knocked up while it walks, it drops beside the box and goes on.
TEST_F(Agent, LandsBesideABoxThatItWasPushedOntoAndGoesOn) {
  AddBlock({0, 1.5f, 0}, {12, 3, 12}, &stage);
  const auto isBeside = [](const NavAgent& agent) {
    const Vec3 at = agent.GetNode().Position();
    return std::abs(at.y) < 0.01f && std::max(std::abs(at.x), std::abs(at.z)) > 6 + agent.radius - 0.1f;
  };
  Node& node = Node::Create("Walker");
  node.SetPosition({1, 3.3f, 2});
  NavAgent& agent = node.Add<NavAgent>();
  agent.speed = 10;
  EXPECT_TRUE(isBeside(agent));
  EXPECT_LT(Length(Flat(node.Position() - Vec3(1, 0, 2))), 9);
  agent.SetDestination(GOAL);
  EXPECT_EQ(agent.Status(), PathStatus::Complete);

  agent.SetDestination(START);
  RunSeconds(1);
  node.SetPosition({-2, 3.4f, -1});
  RunFrames();
  EXPECT_TRUE(isBeside(agent));
  Finish(agent);
  EXPECT_LT(Distance(node.Position(), START), 0.1);
}

TEST_F(Agent, ClimbsARampWithItsFeetOnIt) {
  const Quat tilt = Euler(-20, 0, 0);
  AddBlock(tilt * Vec3(0, -0.5f, 20), {20, 1, 40}, &stage).GetNode().SetRotation(tilt);
  NavAgent& agent = AddAgent();
  agent.SetDestination({0, 11, 30});
  for (const Vec3& place : Finish(agent)) ASSERT_NEAR(place.y, std::max(place.z, 0.0f) * std::tan(Radians(20)), 0.02);
  EXPECT_NEAR(agent.GetNode().Position().z, 30, 0.5);
}

TEST_F(Agent, AvoidsAnAreaOnlyWhileItIsCostly) {
  stage.Add<NavModifierVolume>(3, Vec3(30, 4, 10));
  NavAgent& agent = AddAgent();
  agent.SetDestination(GOAL);
  EXPECT_NEAR(agent.RemainingDistance(), 60, 1);
  Navigation::SetAreaCost(3, 100);
  agent.SetDestination(GOAL);
  for (const Vec3& place : Finish(agent)) ASSERT_TRUE(std::abs(place.z) > 4 || std::abs(place.x) > 14);
}

// Prices an area round the origin as a guarded corner of a stage does: dear while any agent that it watches touches
// it, and cheap again a second after the last has left. It tells the navigation who holds it.
class GuardedZone {
 public:
  GuardedZone(Node& stage, Vec3 size) : size(size) { stage.Add<NavModifierVolume>(AREA, size); }
  ~GuardedZone() { Navigation::SetAreaCost(AREA, 1); }

  void Watch(NavAgent& agent) { watched.push_back({&agent, false}); }
  bool Touches(const NavAgent& agent) const {
    const Vec3 at = agent.GetNode().Position();
    return std::abs(at.x) <= size.x / 2 + agent.radius && std::abs(at.z) <= size.z / 2 + agent.radius;
  }
  void Step() {
    bool isHeld = false;
    for (auto& [agent, wasIn] : watched) {
      const bool isIn = Touches(*agent);
      if (isIn || wasIn) Navigation::NoteAreaHolder(AREA, agent->GetNode(), isIn);
      isHeld = isHeld || isIn;
      wasIn = isIn;
    }
    sinceHeld = isHeld ? 0 : sinceHeld + Time::STEP;
    Navigation::SetAreaCost(AREA, sinceHeld < 1 ? 100 : 1);
  }
  // Whether a way keeps out of it, but for a margin.
  bool Avoids(const std::vector<Vec3>& way, float margin) const {
    for (size_t i = 1; i < way.size(); ++i) {
      for (float share = 0; share <= 1; share += 0.05f) {
        const Vec3 place = Lerp(way[i - 1], way[i], share);
        if (std::abs(place.x) < size.x / 2 - margin && std::abs(place.z) < size.z / 2 - margin) return false;
      }
    }
    return true;
  }

  static constexpr int AREA = 3;

 private:
  Vec3 size;
  std::vector<std::pair<NavAgent*, bool>> watched;
  float sinceHeld = 1;
};

constexpr float THINK_SECONDS = 0.3f;  // as often as a chasing hunter plans

// A hunter chasing through a corner that it holds alone must not turn back and forth because of its own presence.
TEST_F(Agent, GoesOnThroughAnAreaThatItsOwnPresenceMakesDearAndOthersStillGoRound) {
  GuardedZone zone(stage, {10, 4, 20});  // it fills a gap in a wall
  for (const float side : {-1.0f, 1.0f}) AddBlock({side * 20, 4, 0}, {30, 8, 20}, &stage);
  NavAgent& hunter = AddAgent();
  hunter.radius = 1.7f;
  zone.Watch(hunter);
  float sinceThought = THINK_SECONDS;
  float farthest = START.z;
  bool hasOtherChecked = false;
  for (int frame = 0; frame < 1000 && Distance(hunter.GetNode().Position(), GOAL) > 0.5f; ++frame) {
    zone.Step();
    if ((sinceThought += Time::STEP) >= THINK_SECONDS) {
      sinceThought = 0;
      hunter.SetDestination(GOAL);
    }
    if (std::abs(hunter.GetNode().Position().z) < 1 && !std::exchange(hasOtherChecked, true)) {
      NavAgent& other = AddAgent({40, 0, -30});
      other.SetDestination({-40, 0, 30});
      EXPECT_TRUE(zone.Avoids(other.Corners(), 0.3f));
    }
    RunFrames();
    const float z = hunter.GetNode().Position().z;
    ASSERT_GT(z, farthest - 0.5f) << "it turned back after " << frame << " frames";
    farthest = std::max(farthest, z);
  }
  EXPECT_TRUE(hasOtherChecked);
  EXPECT_LT(Distance(hunter.GetNode().Position(), GOAL), 0.5f);
}

// Going round a corner that another holds, a hunter comes alongside it, and so holds it too: it still goes round.
TEST_F(Agent, GoesRoundAnAreaThatAnotherHoldsAllTheWay) {
  GuardedZone zone(stage, {20, 4, 20});
  NavAgent& holder = AddAgent({0, 0, 0});
  holder.radius = 1.7f;
  zone.Watch(holder);
  zone.Step();
  NavAgent& hunter = AddAgent();
  hunter.radius = 1.7f;
  zone.Watch(hunter);
  float sinceThought = THINK_SECONDS;
  float deepest = -10;
  for (int frame = 0; frame < 1500 && Distance(hunter.GetNode().Position(), GOAL) > 0.5f; ++frame) {
    zone.Step();
    if ((sinceThought += Time::STEP) >= THINK_SECONDS) {
      sinceThought = 0;
      hunter.SetDestination(GOAL);
    }
    RunFrames();
    const Vec3 at = hunter.GetNode().Position();
    deepest = std::max(deepest, std::min(10 - std::abs(at.x), 10 - std::abs(at.z)));
  }
  EXPECT_LT(deepest, 2.5f) << "it went this far into the held area";  // its body brushes a corner on the way round
  EXPECT_LT(Distance(hunter.GetNode().Position(), GOAL), 0.5f);
}

// Just out of a dear area, an agent still goes through it as it would have from inside, unless another stands there
// now: then the price is that one's, and it goes round.
TEST_F(Agent, JustOutOfADearAreaGoesRoundItOnlyWhileAnotherHoldsIt) {
  for (const float side : {-1.0f, 1.0f}) AddBlock({side * 20, 4, 0}, {30, 8, 20}, &stage);
  for (const bool isHeld : {false, true}) {
    SCOPED_TRACE(isHeld ? "held by another" : "left alone");
    GuardedZone zone(stage, {10, 4, 20});
    NavAgent& hunter = AddAgent({0, 0, 0});
    zone.Watch(hunter);
    zone.Step();
    hunter.GetNode().SetPosition({0, 0, -15});
    RunFrames();
    zone.Step();
    NavAgent* holder = isHeld ? &AddAgent({0, 0, 0}) : nullptr;
    if (holder) zone.Watch(*holder);
    zone.Step();
    hunter.SetDestination(GOAL);
    EXPECT_EQ(zone.Avoids(hunter.Corners(), 0.3f), isHeld);
    hunter.GetNode().Destroy();
    if (holder) holder->GetNode().Destroy();
    RunFrames();
  }
}

TEST_F(Agent, StoppingKeepsThePathAndDisablingDropsIt) {
  NavAgent& agent = AddAgent();
  Node& node = agent.GetNode();
  agent.SetDestination(GOAL);
  RunSeconds(1);
  agent.speed = 0;
  RunFrames();
  EXPECT_EQ(agent.Velocity(), Vec3(0));

  agent.speed = 10;
  agent.isStopped = true;
  const Vec3 shoved = node.Position() + Vec3(0, 0, 2);
  node.SetPosition(shoved);
  RunFrames(5);
  EXPECT_EQ(node.Position(), shoved);
  EXPECT_NEAR(agent.RemainingDistance(), Distance(shoved, GOAL), 0.5);

  agent.SetEnabled(false);
  EXPECT_EQ(agent.Status(), PathStatus::Invalid);
  EXPECT_FALSE(agent.SetDestination(START));
  node.SetPosition({70, 0, 0});
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.Corners().empty());
  EXPECT_NEAR(node.Position().x, 48, 0.7);
}

// Whoever tries several points in turn before taking a step gets the way to the last one that a fresh agent gets,
// whichever way round the wall the one before it led.
TEST_F(Agent, TakesTheSameWayToAPointWhateverItTriedBefore) {
  AddBlock({0, 4, 0}, {40, 8, 2}, &stage);
  NavAgent& fresh = AddAgent();
  fresh.SetDestination(GOAL);
  const std::vector<Vec3> way = fresh.Corners();
  fresh.GetNode().Destroy();
  for (const float side : {-1.0f, 1.0f}) {
    NavAgent& agent = AddAgent();
    agent.SetDestination(GOAL + Vec3(side * 4.5f, 0, 0));
    agent.SetDestination(GOAL);
    EXPECT_EQ(agent.Corners(), way) << "after a point on the side " << side;
    agent.GetNode().Destroy();
  }
}

TEST_F(Agent, TwoOnOneWaySpreadOutAndBothArrive) {
  NavAgent& first = AddAgent();
  NavAgent& second = AddAgent();
  for (NavAgent* agent : {&first, &second}) {
    agent->radius = 1.7f;
    agent->SetDestination(GOAL);
  }
  RunSeconds(2);
  EXPECT_GT(Distance(first.GetNode().Position(), second.GetNode().Position()), 2);
  RunSeconds(5);
  EXPECT_FALSE(first.HasPath() || second.HasPath());
}

TEST_F(Agent, AlwaysArrivesOnAClutteredStageThatKeepsChanging) {
  const auto anywhere = [] { return Vec3(Random::Range(-48.0f, 48.0f), 0, Random::Range(-48.0f, 48.0f)); };
  for (int i = 0; i < 70; ++i) {
    const Vec3 size(Random::Range(1.0f, 12.0f), Random::Range(0.5f, 10.0f), Random::Range(1.0f, 6.0f));
    AddBlock(anywhere(), size, &stage).GetNode().SetRotation(Euler(0, Random::Range(0.0f, 180.0f), 0));
  }
  Node& wall = Node::Create("Wall");
  wall.Add<NavObstacle>(Vec3(12, 6, 2));
  NavAgent& agent = AddAgent();
  for (int trip = 0; trip < 250; ++trip) {
    agent.agentType = trip % 2 ? SLIM : STOUT;
    ASSERT_TRUE(agent.SetDestination(anywhere()));
    wall.SetPose(anywhere(), Euler(0, Random::Range(0.0f, 180.0f), 0));
    Finish(agent);
    ASSERT_FALSE(agent.HasPath()) << "trip " << trip;
  }
}

TEST_F(Agent, FollowsARebuildAndOutlivesItsStage) {
  NavAgent& agent = AddAgent();
  agent.SetDestination(GOAL);
  AddBlock({0, 4, 0}, {60, 8, 2}, &stage);
  EXPECT_NEAR(agent.RemainingDistance(), 60, 1);
  stage.Get<NavSurface>()->Rebuild();
  EXPECT_GT(agent.RemainingDistance(), 85);
  stage.Destroy();
  RunFrames(2);
  EXPECT_EQ(agent.Status(), PathStatus::Invalid);
  EXPECT_FALSE(agent.HasPath());
}

}  // namespace
}  // namespace qb
