// Further ways for scenery to fall apart. None of the five stages uses them.
#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/world/node.h"

namespace qb {

class BreakWallPieceController;
class NavObstacle;
class RigidBody;

// A wall that is built of loose pieces, and is gone once they all are.
class BreakWallController : public Component {
 public:
  void SetPiece(BreakWallPieceController& piece);
  void Break();
  void EndFadeOutPieces();  // one more piece is gone
  void DisableNavMeshObstacles() { SwitchObstacles(false); }
  void EnableNavMeshObstacles() { SwitchObstacles(true); }

  std::vector<Ref<NavObstacle>> navMeshObstacles;

 private:
  void SwitchObstacles(bool isOn);

  std::vector<Ref<BreakWallPieceController>> pieces;
  int fadeoutCount = 0;
};

class BreakWallPieceController : public Component, public ContactListener {
 public:
  void Break() { breakWallController->Break(); }
  void DisableNavMeshObstacles() { breakWallController->DisableNavMeshObstacles(); }
  void EnableNavMeshObstacles() { breakWallController->EnableNavMeshObstacles(); }
  void ChangeKinematic(bool isKinematic);  // and lets it sink away
  Routine FadeOutPiece();                  // the other way for it to go
  void OnCollisionEnter(Collider& other) override;

  Ref<BreakWallController> breakWallController;
  Ref<RigidBody> rigidbody;
  Ref<Collider> collider;
  float duration = 3;  // of the fade
  float startFadeOutDelayTime = 1;

 protected:
  void OnCreate() override { breakWallController->SetPiece(*this); }

 private:
  Routine SinkAway();
};

// A block that divides into eight of half its size.
class BreakBrock : public Component {
 public:
  void Division();

  Template little;
};

// A shell that gives way to anything, around pieces that only a hunter sets loose.
class TestBreakObj : public Component, public ContactListener {
 public:
  void OnCollisionEnter(Collider& other) override;

  std::vector<Ref<RigidBody>> peaces;
  Ref<Collider> boxcol;
};

}  // namespace qb
