// Units reduced to their colliders, to show that the layer matrix brings them the contacts that the rules need.
#include "game/core/layers.h"

#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// root and body must stay declared first: the members below are initialized in declaration order,
// and their initializers add components to these two nodes.
struct Unit {
  Unit(const std::string& name, int bodyLayer, Vec3 position)
      : root(Node::Create(name)), body(root.AddChild(name + "Body")) {
    const bool isHunter = bodyLayer == layer::MY_MOXTAR || bodyLayer == layer::ENEMY_MOXTAR;
    root.SetPosition(position);
    for (Node* node : {&root, &body}) node->SetTag(isHunter ? tag::TRACKER : tag::ESCAPER);
    body.SetLayer(bodyLayer);
    const Vec3 center = isHunter ? Vec3(0, 2.5f, 1.3f) : Vec3(0, 1.6f, 0.1f);
    capsule.SetRadius(isHunter ? 2 : 0.95f);
    capsule.SetHeight(isHunter ? 5.5f : 3.2f);
    capsule.SetCenter(center).SetTrigger(true);
    attack.GetNode().SetLayer(layer::ATTACK);
    attack.SetCenter({0, 2.5f, 2.5f}).SetTrigger(true).SetEnabled(false);
    // Enemy units end here with a null mover and their root on its first layer, so only
    // SetLunging, which checks the mover, may be used on both kinds.
    if (bodyLayer != layer::MY_MOXTAR && bodyLayer != layer::MY_HUMAN) return;
    root.SetLayer(layer::MY_UNIT);
    mover = root.Add<CharacterMover>(isHunter ? 1.7f : 0.75f, isHunter ? 5.0f : 3.0f);
    mover->SetCenter(center);
    mover->Move(-UP);
  }

  // Swaps the two ways of moving. Walking uses the mover, with the capsule as a mere trigger and
  // the attack sphere off; lunging turns the mover off, makes the capsule solid, and lets the
  // rigid body be stopped by what it hits. Both must change together, or the mover and the physics
  // would move the same root.
  void SetLunging(bool isLunging) {
    if (mover) mover->SetEnabled(!isLunging);
    capsule.SetTrigger(!isLunging);
    attack.SetEnabled(isLunging);
    rigidBody.SetKinematic(!isLunging);
  }

  Node& root;
  Node& body;
  Ref<CharacterMover> mover;
  RigidBody& rigidBody = root.Add<RigidBody>(50.0f).KeepUpright();
  CapsuleCollider& capsule = body.Add<CapsuleCollider>();
  SphereCollider& attack = body.AddChild("Attack").Add<SphereCollider>(2.2f);
  // One log for each node, so that a test can tell whether the mover's root, the body capsule or
  // the attack sphere met something.
  ContactLog& rootLog = root.Add<ContactLog>();
  ContactLog& bodyLog = body.Add<ContactLog>();
  ContactLog& attackLog = attack.GetNode().Add<ContactLog>();
};

class Layers : public WorldTest {
 protected:
  Layers() {
    InstallLayerMatrix();
    AddFloor().GetNode().SetLayer(layer::STAGE);
  }

  static Collider& AddProp(const char* name, int propLayer, Vec3 center, Vec3 size) {
    Collider& box = AddBlock(center, size);
    box.GetNode().SetName(name);
    box.GetNode().SetLayer(propLayer);
    return box;
  }

  // Eight units forward in half a second, as root motion would ask.
  void Lunge(Unit& hunter) {
    hunter.SetLunging(true);
    for (int step = 0; step < 30; ++step) {
      // The move is asked for before the frame that carries it out; 30 shares of 8/30 make up the
      // eight units.
      hunter.rigidBody.MoveBy(FORWARD * 8.0f / 30.0f);
      RunFrames();
    }
    hunter.SetLunging(false);
  }

  // Spreads the distance over 60 frames so that thin triggers are not jumped over. A negative
  // distance walks backwards. The unit must have a mover, which enemy units lack.
  void Walk(Unit& unit, float distance) {
    for (int step = 0; step < 60; ++step) {
      unit.mover->Move(FORWARD * distance / 60.0f);
      RunFrames();
    }
  }
};

// At distance 2 the capsules overlap from the start: the hunter's reaches z = 1.3 + 2 = 3.3 and
// the survivor's begins at 2 + 0.1 - 0.95 = 1.15. At distance 10 the survivor begins at 9.15,
// which the hunter reaches only during the lunge.
TEST_F(Layers, EveryLungeReachesEverySurvivorAsATriggerAndPassesThrough) {
  float x = -60;
  for (const auto [hunterLayer, survivorLayer] : {std::pair{layer::MY_MOXTAR, layer::ENEMY_HUMAN},
                                                  {layer::ENEMY_MOXTAR, layer::MY_HUMAN},
                                                  {layer::ENEMY_MOXTAR, layer::ENEMY_HUMAN}}) {
    for (const float distance : {2.0f, 10.0f}) {  // touching before the lunge, and met on the way
      // Lanes 15 apart keep the pairs from touching their neighbours, as the widest collider has a
      // radius of 2.2.
      x += 15;
      Unit hunter("Hunter", hunterLayer, {x, 0, 0});
      Unit survivor("Survivor", survivorLayer, {x, 0, distance});
      // A frame before the lunge lets physics see the near pair touching while the attack sphere
      // is still off, so its later enter event has to come from switching it on.
      RunFrames();
      Lunge(hunter);
      EXPECT_THAT(hunter.attackLog.Take(), Contains("trigger enter SurvivorBody"));
      EXPECT_THAT(hunter.bodyLog.Take(), Not(Contains(AllOf(HasSubstr("collision"), HasSubstr("Survivor")))));
      EXPECT_THAT(survivor.bodyLog.Take(), Contains("trigger enter HunterBody"));
      // The full eight units were covered, so the survivor did not hold the hunter back although
      // the hunter's capsule was solid.
      EXPECT_LT(Distance(hunter.root.Position(), Vec3(x, 0, 8)), 0.3);
    }
  }
}

TEST_F(Layers, AWallStopsALungeAndTheMoverTakesOverAgain) {
  AddProp("Wall", layer::STAGE, {0, 4, 8}, {20, 8, 0.5f});
  Unit hunter("Hunter", layer::MY_MOXTAR, {});
  Lunge(hunter);
  // The wall's near face is at 8 - 0.25 = 7.75; the capsule's front is its radius 2 plus its
  // offset 1.3 ahead of the root, which leaves the root at 4.45.
  EXPECT_NEAR(hunter.root.Position().z, 7.75 - 2 - 1.3, 0.1);
  EXPECT_THAT(hunter.attackLog.Take(), Contains("trigger enter Wall"));
  // Backs away from the wall, which works only if the mover was switched on again; the checks
  // below also show that the impact left no lift or tilt.
  Walk(hunter, -3);
  EXPECT_TRUE(hunter.mover->IsGrounded());
  EXPECT_NEAR(hunter.root.Position().y, 0, 0.1);
  EXPECT_EQ(hunter.root.Rotation(), NO_ROTATION);
}

// The props stand in a row along the path and are met by rising z. Pick-ups and the hunter are
// felt by the body capsule, the zone by both body and root, and debris by the mover as a hit.
TEST_F(Layers, AWalkingUnitFeelsPropsPushesDebrisAndPassesUnits) {
  Unit survivor("Survivor", layer::MY_HUMAN, {});
  Unit hunter("Hunter", layer::ENEMY_MOXTAR, {0, 0, 8});
  AddProp("Banana", layer::PICK_UP, {0, 1, 3}, Vec3(1)).SetTrigger(true);
  AddProp("Swamp", layer::ZONE, {0, 0, 5}, Vec3(3)).SetTrigger(true);
  RigidBody& dust = AddProp("Dust", layer::NON_COLLISION, {0, 1, 14}, Vec3(2)).GetNode().Add<RigidBody>();
  // Dust is free to move, so the position check at the end would show a push even if no log did.
  dust.SetKinematic(false);
  AddProp("Piece", layer::BROKEN_OBJECT, {0, 1, 20}, Vec3(2)).GetNode().Add<RigidBody>().SetKinematic(false);
  Walk(survivor, 20);

  EXPECT_THAT(survivor.bodyLog.Take(),
              AllOf(Contains("trigger enter Banana"), Contains("trigger stay Swamp"), Contains("trigger exit Swamp"),
                    Contains("trigger enter HunterBody"), Not(Contains(HasSubstr("Dust")))));
  EXPECT_THAT(survivor.rootLog.Take(), AllOf(Contains("trigger enter Swamp"), Contains("hit Piece"),
                                             Not(Contains(HasSubstr("Dust"))), Not(Contains(HasSubstr("Hunter")))));
  EXPECT_LT(Distance(dust.GetNode().Position(), Vec3(0, 1, 14)), 0.05);
}

// Both lines run between z = 0 and z = -30. Seen from the survivor, the bush begins at -12.5, the
// sensor sphere at about -22 and the attack sphere at about -25.3, all ahead of the hunter's
// capsule at about -26.7, so each must be left out by its layer. The capsules are triggers too,
// yet have to be found.
TEST_F(Layers, LinesOfSightEndOnTheUnitAndNotOnItsFeelers) {
  Unit survivor("Survivor", layer::MY_HUMAN, {});
  Unit hunter("Hunter", layer::ENEMY_MOXTAR, {0, 0, -30});
  hunter.attack.SetEnabled(true);
  Node& sensor = hunter.root.AddChild("Sensor");
  sensor.SetLayer(layer::SENSOR);
  sensor.Add<SphereCollider>(8.0f).SetTrigger(true);
  AddProp("Bush", layer::ZONE, {0, 2, -15}, Vec3(5)).SetTrigger(true);

  const Vec3 hunterEye = hunter.root.Position() + UP * Define::LINE_CAST_HEIGHT;
  const Vec3 survivorEye = survivor.root.Position() + UP * Define::LINE_CAST_HEIGHT;
  const LayerMask sight = MaskOf({layer::STAGE, layer::MY_HUMAN, layer::ENEMY_HUMAN});
  EXPECT_EQ(Physics::Linecast(hunterEye, survivorEye, sight).value().collider, &survivor.capsule);
  EXPECT_EQ(Physics::Linecast(survivorEye, hunterEye, layer::DEFAULT_QUERY_MASK).value().collider, &hunter.capsule);
}

}  // namespace
}  // namespace qb
