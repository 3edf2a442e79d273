// The lifetime and ordering rules that game code leans on.
#include "engine/world/scenes.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes each hook it gets into a diary, and runs what a test attached to that hook.
class Probe : public Component {
 public:
  // Keeps a reference to the diary, which must outlive the probe because OnDestroy writes to it
  // too.
  Probe(Lines& diary, std::string name, int order = 0) : diary(diary), name(std::move(name)), order(order) {}

  // Keyed by the hook's name as written in the diary, such as "create". A hook without an entry is
  // only noted.
  std::map<std::string, Action> on;

 private:
  void Note(const std::string& hook) {
    // Noted before the action runs, so the line is there even if the action throws or destroys the
    // probe.
    diary.push_back(name + "." + hook);
    Call(on[hook]);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  int HookOrder() const override { return order; }

  Lines& diary;
  std::string name;
  int order;
};

struct Diary {
  Lines diary;  // outlives the world, whose end still writes to it
};

// Diary comes first among the bases so that it is built before WorldTest and destroyed after it.
class Lifetime : protected Diary, public WorldTest {
 protected:
  // Empties the diary, so each expectation sees only the hooks since the last read.
  Lines Read() { return std::exchange(diary, {}); }
  Probe& AddProbe(Node& node, std::string name, int order = 0) { return node.Add<Probe>(diary, name, order); }
};

TEST_F(Lifetime, ATemplatesHooksWaitForItAndServicesGoFirst) {
  Node::Instantiate([&](Node& root) {
    AddProbe(root, "a");
    AddProbe(root.AddChild("child"), "service", -1);
    EXPECT_THAT(diary, IsEmpty());
  });
  // The lower order goes first, even from a child node. Create and enable run together for each
  // component, while the later hooks finish one phase for all components before the next begins.
  EXPECT_THAT(Read(), ElementsAre("service.create", "service.enable", "a.create", "a.enable"));
  RunFrames();
  EXPECT_THAT(Read(), ElementsAre("service.start", "a.start", "service.step", "a.step", "service.frame", "a.frame",
                                  "service.late", "a.late"));
}

TEST_F(Lifetime, HidingAnAncestorDisablesAndShowingDoesNotStartAgain) {
  Node& parent = Node::Create("parent");
  AddProbe(parent.AddChild("child"), "a");
  RunFrames();
  Read();
  parent.SetActive(false);
  RunFrames();
  EXPECT_THAT(Read(), ElementsAre("a.disable"));
  parent.SetActive(true);
  RunFrames();
  // No "a.start" here: a component starts once in its life, however often it is shown.
  EXPECT_THAT(Read(), ElementsAre("a.enable", "a.step", "a.frame", "a.late"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrame) {
  const Ref<Node> node = Node::Create("node");
  const Ref<Probe> probe = AddProbe(node->AddChild("child"), "a");
  const Ref<Node> rescued = node->AddChild("rescued");
  Read();
  node->Destroy();
  // Asking twice must not run the hooks twice.
  node->Destroy();
  // Moving out from under a doomed parent before the frame ends saves the node.
  rescued->SetParent(nullptr);
  // The mark reaches descendants at once, although their hooks wait for the end of the frame.
  EXPECT_TRUE(probe->IsDoomed());

  RunFrames();
  EXPECT_THAT(Read(), ElementsAre("a.disable", "a.destroy"));
  EXPECT_FALSE(node);
  // The Ref has emptied itself, and using an empty one throws instead of touching a dead
  // component.
  EXPECT_THROW(probe->IsDoomed(), std::runtime_error);
  EXPECT_FALSE(rescued->IsDoomed());
}

TEST_F(Lifetime, AComponentDestroyedDuringCreateNeverStartsAndLeavesItsNode) {
  const Ref<Node> node = Node::Instantiate([&](Node& root) {
    Probe& probe = AddProbe(root, "a");
    // Runs after the builder has returned, as hooks wait for the whole template. The probe was
    // never enabled, so it gets no disable either.
    probe.on["create"] = [&probe] { probe.Destroy(); };
  });
  RunFrames(2);
  EXPECT_THAT(Read(), ElementsAre("a.create", "a.destroy"));
  EXPECT_THAT(node->Components(), IsEmpty());
}

TEST_F(Lifetime, AComponentShownAgainByALaterStartHookStillStarts) {
  Node& first = Node::Create("first");
  AddProbe(first, "a");
  AddProbe(Node::Create("second"), "b").on["start"] = [&first] { first.SetActive(true); };
  // Hidden before its first frame, "a" hasn't started. The start hook of "b" shows it again, and
  // it must still start before it steps in that same frame.
  first.SetActive(false);
  Read();
  RunFrames();
  EXPECT_THAT(diary, testing::IsSupersetOf({"a.start", "a.step"}));
}

TEST_F(Lifetime, AFailingHookIsLoggedAndTheNextOneRuns) {
  // Using an empty Ref throws inside the hook. The error goes to the log, and the other probe
  // still gets its frame.
  AddProbe(Node::Create("first"), "a").on["frame"] = [] { Ref<Node>()->Destroy(); };
  AddProbe(Node::Create("second"), "b");
  RunFrames();
  EXPECT_THAT(diary, testing::Contains("b.frame"));
  EXPECT_THAT(failures.Take(), ElementsAre(HasSubstr("empty Ref<Node>")));
}

TEST_F(Lifetime, StepsKeepTheirLengthAndLongFramesAreCapped) {
  AddProbe(Node::Create("node"), "a");
  // Two steps in 1/30 s fit a step of 1/60 s, and 0.001 s is too short for one. The 5 s frame
  // stops at 20 steps, about a third of a second.
  for (const auto& [seconds, steps] : {std::pair{1 / 30.0f, 2}, {0.001f, 0}, {5.0f, 20}}) {
    world.RunFrame(seconds);
    EXPECT_EQ(std::ranges::count(Read(), "a.step"), steps) << seconds;
  }
  // About 0.033 + 0.001 + 0.333 = 0.37 s of capped time, while the uncapped clock counts the full
  // 5 s.
  EXPECT_LT(Time::Now(), 0.4f);
  EXPECT_GT(Time::Uncapped(), 5);
}

TEST_F(Lifetime, ASceneTakesItsNodesAlongButNotThePersistentOnes) {
  Scenes::Register("Home", [&](Node& root) { AddProbe(root.AddChild("panel"), "home"); });
  Scenes::Register("Stage", [](Node& root) { root.AddChild("tree").SetTag("Tree"); });
  Scenes::Load("Home");
  Scenes::LoadAdditive("Stage");
  // Loading only takes effect when a frame runs.
  EXPECT_FALSE(Scenes::IsOpen("Home"));
  RunFrames();
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  EXPECT_EQ(World::FindWithTag("Tree").size(), 1u);

  const Ref<Node> loose = Node::Create("loose");
  const Ref<Node> kept = Node::Create("kept");
  kept->MakePersistent();
  Read();
  std::string error;
  Scenes::Load("Home");
  // A scene that doesn't exist reports to its caller and leaves the load of "Home" before it
  // standing.
  Scenes::Load("Nowhere", [&](const std::string& reason) { error = reason; });
  RunFrames();
  // The old scene is taken down completely before the new one is created.
  EXPECT_THAT(Read(), ElementsAre("home.disable", "home.destroy", "home.create", "home.enable", "home.start",
                                  "home.step", "home.frame", "home.late"));
  EXPECT_THAT(error, HasSubstr("Nowhere"));
  EXPECT_THAT(World::FindWithTag("Tree"), IsEmpty());
  EXPECT_FALSE(loose);
  EXPECT_TRUE(kept);
}

TEST_F(Lifetime, ASceneWhoseBuilderFailsSaysSoToWhoeverAskedForIt) {
  Scenes::Register("Ruin", [](Node&) { throw std::runtime_error("no bricks"); });
  std::string error;
  Scenes::Load("Ruin", [&](const std::string& reason) { error = reason; });
  RunFrames();
  // The caller learns which scene failed, and the log gets the reason that the builder threw.
  EXPECT_THAT(error, HasSubstr("Ruin"));
  EXPECT_THAT(failures.Take(), ElementsAre(HasSubstr("no bricks")));
}

TEST_F(Lifetime, ReparentingKeepsThePoseAskedFor) {
  Node& parent = Node::Create("parent");
  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(2);
  Node& node = Node::Create("node");
  node.SetPosition({0, 0, 1});

  node.SetParent(&parent, Keep::LocalPose);
  // The parent doubles the local (0, 0, 1) to 2 and turns it by 90 degrees onto the x axis, so 10
  // + 2 = 12.
  EXPECT_TRUE(Same(node.Position(), Vec3(12, 0, 0)));
  node.SetParent(nullptr, Keep::WorldPose);
  EXPECT_TRUE(Same(node.LocalPosition(), Vec3(12, 0, 0)));
  // Keeping the world pose turns the parent's scale of 2 into the node's own.
  EXPECT_TRUE(Same(node.LocalScale(), Vec3(2)));
  // A node can't go under its own descendant, as that would close a loop.
  EXPECT_THROW(parent.SetParent(&parent.AddChild("child")), std::logic_error);
}

}  // namespace
}  // namespace qb
