#pragma once

namespace qb {

class Node;
class Podium;

// The winners' set, hidden, on a new child of `parent`.
Podium& BuildPodium(Node& parent);

}  // namespace qb
