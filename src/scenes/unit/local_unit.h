#pragma once

namespace qb {

class Node;
class PlayerFollowCamera;

// The template of the player's own unit, with a PlayerCubeController at its root and no role yet.
void BuildLocalUnit(Node& root);

// The match's camera and its ears, on a new child of `sceneRoot`. The camera is disabled until the match starts.
PlayerFollowCamera& BuildFollowCamera(Node& sceneRoot);

}  // namespace qb
