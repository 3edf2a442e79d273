#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/ref.h"

namespace qb {

class GameDriver;
class NavAgent;

// Plays the local unit of the running match with two fingers: one on the stick, and one for the buttons. As a hunter
// it eats the bananas on its way, chases the survivor and strikes. As the survivor it goes for the treasures, and runs
// from hunters who come close. Either uses its skill and its items. It sees the whole stage, but has no other
// advantage. A survivor that keeps away leaves the treasures alone, so that its matches run long.
//
//   OfflineMatch game({.role = MatchSetup::Role::Survivor});
//   ScriptedPlayer().PlayToTheEnd(game);
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(uint64_t seed = 1, bool keepsAway = false) : chance(seed), keepsAway(keepsAway) {}
  ScriptedPlayer(const ScriptedPlayer&) = delete;
  ~ScriptedPlayer();

  // Pushes the input for the next frame. Outside play it only lifts its fingers.
  void Act();
  // Acts and runs frames until the match is decided; throws if it never is.
  void PlayToTheEnd(GameDriver& game);
  void LiftFingers();

 private:
  void Think();
  Vec3 HuntersGoal();
  Vec3 SurvivorsGoal();
  void PlanWayTo(Vec3 goal);
  void NoticeBeingBlocked();
  Vec3 Heading();
  void Steer(Vec3 heading);
  void UseButtons();
  bool Tap(ui::Button& button);

  RandomStream chance;
  bool keepsAway;
  Ref<NavAgent> pathFinder;
  std::vector<Vec3> way;  // the corners ahead, the next one last
  float nextThoughtTime = 0;
  Vec3 lastThoughtPosition{0};
  std::optional<Vec3> refuge;    // of a survivor that keeps away
  std::optional<Vec3> sidestep;  // a heading that replaces the way until the next thought
  std::optional<Vec2> stickOrigin;
  int framesOnStick = 0;
  std::optional<Vec2> tapPoint;
};

}  // namespace qb
