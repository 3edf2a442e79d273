#pragma once

namespace qb {

class Camera;
class Node;
class UnitController;

// Where the stamp bubble begins. A hunter's camera sees little that is higher than a hunter.
inline constexpr float OVERHEAD_HEIGHT = 5.2f;

// Builds on `root` what every unit has, and wires all the template fields of `unit` but the stamp bubble:
//
//   root           rigid body
//   - Body         `unitBody`, which carries the scale; the caller adds its capsule and its contact relay
//     - Model      `bodyContainer`
//     - Attack     `attackCollider`; the caller adds its contact relay
//     - Effects    `particleContainer`, with the dust trail
//   - Lunge        `attackAnimator`; the caller adds its sink
//   - MinimapIcon
//   - ResultCamera
void BuildUnitFrame(Node& root, UnitController& unit);

// A camera that sees what a player may see: neither invisible units nor the minimap's icons.
Camera& AddStageCamera(Node& node);

}  // namespace qb
