// The state machines of the units.
#pragma once

#include "engine/anim/animator.h"

namespace qb {

// A model's main animator, in a match and on the home screen. It is steered by the flags "isRun", "isSquat",
// "isAttack", "isStun", "isDown", "isWin", "isJump", "isJumpStun" and "isCreateObj", and by "runSpeed".
SharedMachine HunterMachine();
SharedMachine SurvivorMachine();

// Puts a unit's attack animator, disabled, on `node`, where the unit's sink must be too. Enabled and given "isAttack",
// it carries `body` forward by "attackMoveDistance" in one second (clip 0), and then recovers for another (clip 1).
// Before and after, it is in the state "Ready".
Animator& AddLungeAnimator(Node& node, RigidBody& body);

}  // namespace qb
