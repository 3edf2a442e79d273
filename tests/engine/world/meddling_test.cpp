// Components that make, hide, move and destroy nodes at random from inside every callback that the engine has.
#include "engine/anim/timeline.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/stack.h"
#include "engine/world/scenes.h"
#include "support/world_test.h"

namespace qb {
namespace {

// What the meddlers of one run share: the random stream, Refs to the nodes spawned, the moves left
// and a count of components created but not yet destroyed, which must end at 0.
struct Playground {
  void Spawn(Node* parent);
  void Meddle();
  Node* AnyNode();

  RandomStream random;
  std::vector<Ref<Node>> nodes;
  int movesLeft = 0;  // in this frame, since each move sets off more hooks
  int undestroyed = 0;
};

// Checks that its own hooks come in a lawful order.
class Meddler : public Component, public ContactListener {
 public:
  explicit Meddler(Playground& playground) : playground(playground) {}

  bool isStarted = false;

 private:
  void OnCreate() override {
    ++playground.undestroyed;
    playground.Meddle();
  }
  void OnEnable() override {
    EXPECT_FALSE(std::exchange(isOn, true));
    // Makes moves from inside a coroutine too, not just from hooks.
    StartRoutine(KeepMeddling());
  }
  void OnStart() override {
    EXPECT_FALSE(std::exchange(isStarted, true));
    Recur();
  }
  void OnStep() override { Recur(); }
  void OnFrame() override { Recur(); }
  void OnLateFrame() override { Recur(); }
  void OnDisable() override {
    EXPECT_TRUE(std::exchange(isOn, false));
    playground.Meddle();
  }
  void OnDestroy() override {
    // Disable must have come before destroy, and destroy may come only once.
    EXPECT_FALSE(isOn || std::exchange(isDestroyed, true));
    --playground.undestroyed;
    playground.Meddle();
  }
  void OnTriggerEnter(Collider& other) override {
    EXPECT_TRUE(other.IsLive() && !other.IsDoomed());
    playground.Meddle();
  }

  void Recur() {
    // Step, frame and late hooks may only reach a component that is enabled, started and not
    // destroyed.
    EXPECT_TRUE(isOn && isStarted && !isDestroyed);
    playground.Meddle();
  }
  Routine KeepMeddling() {
    while (true) {
      playground.Meddle();
      co_await NextFrame();
    }
  }

  Playground& playground;
  bool isOn = false;
  bool isDestroyed = false;
};

void Playground::Spawn(Node* parent) {
  const auto build = [this](Node& root) {
    // Listed before the components are added, so hooks that run later can already pick this node.
    nodes.emplace_back(root);
    root.Add<Meddler>(*this);
    root.Add<SphereCollider>().SetCenter(FORWARD * random.Range(0.0f, 40.0f)).SetTrigger(random.Value() < 0.5f);
    root.Add<RigidBody>().SetKinematic(random.Value() < 0.8f);
    ui::Box::On<ui::Stack>(root);
    // Meddles halfway through the clip, and again from onStopped when the timeline stops.
    auto& timeline = root.Add<Timeline>(Clip(0.1f).Call(0.05f, [this] { Meddle(); }));
    timeline.onStopped.Add([this](Timeline&) {
      EXPECT_FALSE(Scenes::IsTearingDown());
      Meddle();
    });
    timeline.Play();
  };
  Node::Instantiate(build, parent);
}

Node* Playground::AnyNode() {
  // Refs to destroyed nodes have become empty and are dropped here. Null is returned when none is
  // left.
  std::erase(nodes, nullptr);
  return nodes.empty() ? nullptr : nodes[random.Range(0, Count(nodes))].Get();
}

void Playground::Meddle() {
  if (movesLeft == 0 || random.Value() < 0.7f) return;
  // Spent before the move is made, because the move can run hooks that call Meddle again. This
  // bounds the recursion.
  --movesLeft;
  Node* node = AnyNode();
  Node* other = random.Value() < 0.3f ? nullptr : AnyNode();
  if (!node) return Spawn(nullptr);
  Component& component = *At(node->Components(), random.Range(0, Count(node->Components())));
  switch (random.Range(0, 12)) {
    case 0: return node->Destroy();
    case 1: return node->SetActive(false);
    case 2:
    case 3: return node->SetActive(true);
    case 4: return component.SetEnabled(!component.IsEnabled());
    case 5: return node->Peek<Timeline>() == &component ? node->Peek<Timeline>()->Stop() : component.Destroy();
    case 6: return node->MakePersistent();
    case 7:
    // Skipped if the new parent lies within the node, since SetParent throws on a loop.
    case 8: return other && other->IsWithin(*node) ? void() : node->SetParent(other);
    default: return Spawn(other);
  }
}

// Playground comes first so that it outlives the world, whose last hooks still use it.
struct Meddling : Playground, WorldTest {};

TEST_F(Meddling, LeavesEveryHookInItsPlace) {
  Scenes::Register("Yard", [this](Node& root) {
    for (int i = 0; i < 10; ++i) Spawn(&root);
  });
  for (int frame = 0; frame < 10000; ++frame) {
    if (frame % 8 == 0) {
      // Persistent nodes survive a scene load, so they are cleared by hand or they would pile up
      // over the run.
      Scenes::PersistentRoot().DestroyChildren();
      Scenes::Load("Yard");
    }
    // Three wild frames of up to 30 moves each are followed by one without any, in which the world
    // settles and can be checked.
    const bool isCalm = frame % 4 == 3;
    movesLeft = isCalm ? 0 : 30;
    RunFrames();
    if (!isCalm) continue;

    for (const Ref<Node>& node : nodes) {
      const Meddler* meddler = node ? node->Peek<Meddler>() : nullptr;
      if (!meddler) continue;
      // A component is live exactly when it is enabled and its node is live, and a live one must
      // have started by the end of a calm frame.
      ASSERT_EQ(meddler->IsLive(), meddler->IsEnabled() && node->IsLive()) << "frame " << frame;
      ASSERT_TRUE(meddler->isStarted || !meddler->IsLive()) << "frame " << frame;
    }
  }

  // The last frame, 9999, is calm (9999 % 4 = 3), so no moves are left and the hooks run by this
  // cleanup can't spawn anything new. A loop ending on a wild frame would lose that.
  for (Node* root : Scenes::Roots()) root->DestroyChildren();
  RunFrames();
  EXPECT_EQ(undestroyed, 0);
}

}  // namespace
}  // namespace qb
