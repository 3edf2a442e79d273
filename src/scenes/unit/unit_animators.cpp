/*
 * Builds the state machines that drive the units' animators: a body machine for each side, made
 * from shared clips plus the side's own run and win, and one machine for the lunge attack. One
 * world system holds all three, so animators of the same kind are given the same machine. Flags
 * and numbers set from outside choose the transitions, and the states that pass through
 * `Reporting` carry a messenger with their clip's id.
 */
#include "scenes/unit/unit_animators.h"

#include <fmt/format.h>

#include "engine/physics/rigid_body.h"
#include "engine/world/resources.h"
#include "game/unit/view/moxtar_animation_controller.h"
#include "game/unit/view/random_behaviour.h"
#include "game/unit/view/unit_animator_controller.h"

namespace qb {
namespace {

// Seconds over which one pose fades into the next.
constexpr float SNAP = 0.06f;
constexpr float BRISK = 0.12f;
constexpr float EASY = 0.22f;

constexpr float RECOVERY_SECONDS = 1;

template <class ClipId>
StateMachine::State& Reporting(StateMachine::State& state, ClipId id) {
  // The id travels as a plain int, so a machine must use the enum of the controller that will hear
  // it: each builder here names its own `ClipId`.
  return state.With<AnimationClipMessenger>(static_cast<int>(id));
}

// Both sides share most clips; each has its own way to run and to win.
class BodyMachineBuilder {
 public:
  explicit BodyMachineBuilder(const std::string& ownClips) : own(Resources::Load<ClipSet>(ownClips)) {}

  SharedMachine Build() {
    AddStandingAndRunning();
    // In order of rank.
    AddWarp();
    AddHeld("Down", "isDown", *shared, "Rest");
    AddHeld("Stun", "isStun", *shared, "Rest");
    AddCreateObject();
    AddHeld("Win", "isWin", *own, "Rest");
    AddHeld("Attack", "isAttack", *shared, "Recover");
    // Entered when "isAttack" drops. It plays to its end and then rests, but running cuts it
    // short.
    Add("Recover").To("Run", {If("isRun")}, BRISK).AtEnd("Rest", {}, EASY);
    return machine;
  }

 private:
  using ClipId = MoxtarAnimationController::AnimationEvents;

  StateMachine::State& Add(const std::string& name) { return machine->Add(name, shared->Get(name)); }

  void AddStandingAndRunning() {
    // "Rest" only chooses what comes next.
    auto& rest = machine->Add("Rest").With<RandomBehaviour>().To("Run", {If("isRun")}, BRISK);
    // One idle for each value of "random": a 2 leads from "Rest" to "Idle2". An idle goes back to
    // "Rest" when its clip ends, so the choice is made again.
    for (int variant = 0; variant < RandomBehaviour::VARIANT_COUNT; ++variant) {
      const std::string idle = fmt::format("Idle{}", variant);
      rest.To(idle, {Equals("random", variant)}, EASY);
      Add(idle).To("Run", {If("isRun")}, BRISK).To("Squat", {If("isSquat")}, EASY).AtEnd("Rest", {}, EASY);
    }
    Add("Squat").To("Run", {If("isRun")}, BRISK).To("Rest", {Unless("isSquat")}, EASY);
    // Starts at 1, so "Run" keeps its clip's own pace until "runSpeed" is set.
    machine->Parameter("runSpeed", 1);
    machine->Add("Run", own->Get("Run")).SpeedFrom("runSpeed").To("Rest", {Unless("isRun")}, EASY);
  }

  // The unit stays stopped until it has heard all three exits, so nothing may cut in.
  void AddWarp() {
    // Both flags enter the same chain. Its steps end with their clips, so dropping the flag early
    // doesn't shorten it.
    machine->FromAny("Jump", {If("isJump")}, SNAP).FromAny("Jump", {If("isJumpStun")}, SNAP);
    Reporting(Add("Jump"), ClipId::Jump).Uninterruptible().AtEnd("JumpFall");
    Reporting(Add("JumpFall"), ClipId::JumpFall).Uninterruptible().AtEnd("JumpFallStan");
    Reporting(Add("JumpFallStan"), ClipId::JumpFallStan).Uninterruptible().AtEnd("Rest", {}, BRISK);
  }

  void AddCreateObject() {
    machine->FromAny("CreateObj", {If("isCreateObj")}, SNAP);
    // Unlike the held states, this one ends with its clip and doesn't wait for its flag to drop.
    // Unlike the jump, it may be interrupted.
    Reporting(Add("CreateObj"), ClipId::CreateObj).AtEnd("Rest", {}, BRISK);
  }

  // A state that lasts as long as its flag.
  void AddHeld(const std::string& name, NameId flag, const ClipSet& clips, const std::string& next) {
    machine->FromAny(name, {If(flag)}, SNAP);
    machine->Add(name, clips.Get(name)).To(next, {Unless(flag)}, BRISK);
  }

  std::shared_ptr<StateMachine> machine = std::make_shared<StateMachine>();
  std::shared_ptr<ClipSet> shared = Resources::Load<ClipSet>("Clips/unit");
  std::shared_ptr<ClipSet> own;
};

SharedMachine BuildLungeMachine() {
  using ClipId = UnitAnimatorController::AnimationEvents;
  // A short wind-up, a dash that ends as the fists come down, and a skid.
  const Clip lunge = Clip(1).Travel({{0, Vec3{0}}, {0.1f, FORWARD * 0.03f}, {0.5f, FORWARD * 0.85f}, {0.85f, FORWARD}});

  auto machine = std::make_shared<StateMachine>();
  machine->Add("Ready").To("AttackMove", {If("isAttack")});
  // The keys of the clip are shares of the whole way. With an "attackMoveDistance" of 10, the body
  // is 0.3 along after 0.1 s, 8.5 after 0.5 s and 10 after 0.85 s, and stays there until the
  // second is over.
  Reporting(machine->Add("AttackMove", lunge), ClipId::AttackMove)
      .TravelFrom("attackMoveDistance")
      .AtEnd("AttackMoveStun");
  // A clip with a length but no travel, so the body isn't carried on while the unit recovers.
  Reporting(machine->Add("AttackMoveStun", Clip(RECOVERY_SECONDS)), ClipId::AttackMoveStun).AtEnd("Ready");
  return machine;
}

struct UnitMachines : System {
  SharedMachine hunter = BodyMachineBuilder("Clips/hunter").Build();
  SharedMachine survivor = BodyMachineBuilder("Clips/survivor").Build();
  SharedMachine lunge = BuildLungeMachine();
};

}  // namespace

SharedMachine HunterMachine() { return World::Get<UnitMachines>().hunter; }

SharedMachine SurvivorMachine() { return World::Get<UnitMachines>().survivor; }

Animator& AddLungeAnimator(Node& node, RigidBody& body) {
  auto& animator = node.Add<Animator>(World::Get<UnitMachines>().lunge);
  animator.rootBody = body;
  animator.SetEnabled(false);
  return animator;
}

}  // namespace qb
