#pragma once

namespace qb {

class Node;

// The template of every unit that the local player does not steer, with an EnemyCubeController at its root.
void BuildOtherUnit(Node& root);

}  // namespace qb
