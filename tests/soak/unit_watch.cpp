#include "soak/unit_watch.h"

#include <fmt/format.h>

#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/unit_rules.h"
#include "support/match_fixture.h"

namespace qb {
namespace {

constexpr float PATIENCE_SECONDS = 10;  // the longest stun lasts a little over 8
constexpr float PROGRESS_DISTANCE = 1;
constexpr float GREATEST_HEIGHT = 25;  // above the ground
constexpr int FRAMES_BETWEEN_PLACE_CHECKS = 15;

[[noreturn]] void Report(const Seat& seat, std::string_view trouble) {
  const UnitController& unit = *seat.Unit();
  const char* driver = seat.IsCopy() ? "copied" : seat->enemyCubeController ? "computer" : "local";
  const Vec3 at = unit.Position();
  throw std::runtime_error(
      fmt::format("the {} {} \"{}\" is {} at ({:.1f}, {:.1f}, {:.1f}) after {:.1f} s, with buff {}", driver,
                  unit.isMoxtar ? "hunter" : "survivor", seat->senderId, trouble, at.x, at.y, at.z,
                  MatchView::Match().countTime, static_cast<int>(unit.currentSecretItemBuffType)));
}

bool IsUnderWay(const Seat& seat) {
  if (seat.Unit()->IsHeld()) return false;
  if (!seat->enemyCubeController) return seat->playerCubeController->isMoving && seat.Unit()->moveSpeed > 0;
  NavAgent& agent = *seat->enemyCubeController->agent;
  return agent.HasPath() && agent.speed > 0 && !agent.isStopped;
}

void CheckPlace(const Seat& seat) {
  const Vec3 knees = seat.Position() + UP;
  const Vec3 middle = MatchView::Match().gameStageController->stageCenter->Position() + UP;
  if (!IsFinite(knees) || Physics::Linecast(middle, knees, MaskOf({layer::BOUNDARY}))) Report(seat, "off the stage");
  if (!Physics::Linecast(knees, knees - UP * GREATEST_HEIGHT, layer::STAGE_MASK)) Report(seat, "without ground");
}

}  // namespace

void UnitWatch::Check() {
  const InGameManager& match = MatchView::Match();
  if (!match.isStartGame || !match.IsStartGameTracker()) return;
  for (const auto& [senderId, seat] : match.playerDatas) {
    if (!seat.Unit() || !seat->playerUnit->IsLive()) continue;
    History& history = histories[senderId];
    CheckProgress(seat, history);
    CheckHolds(seat, history);
    if (Time::FrameCount() % FRAMES_BETWEEN_PLACE_CHECKS == 0) CheckPlace(seat);
  }
}

void UnitWatch::CheckProgress(const Seat& seat, History& history) {
  if (Distance(seat.Position(), history.anchor) > PROGRESS_DISTANCE) {
    history.anchor = seat.Position();
    history.secondsAtAnchor = 0;
  }
  if (IsUnderWay(seat)) history.secondsAtAnchor += Time::Delta();
  if (history.secondsAtAnchor > PATIENCE_SECONDS) Report(seat, "stuck");
}

void UnitWatch::CheckHolds(const Seat& seat, History& history) {
  const UnitController& unit = *seat.Unit();
  // A new buff is a new cause.
  if (unit.buffIndicatorValue > std::exchange(history.buffLeft, unit.buffIndicatorValue)) history.secondsHeld.clear();

  const NavAgent* agent = seat->enemyCubeController ? &*seat->enemyCubeController->agent : nullptr;
  const bool mayKeepStill = IsObjectDisguise(unit.currentSecretItemBuffType);
  const std::pair<std::string_view, bool> holds[] = {
      {"a stop", unit.isStop},
      {"a stun", unit.isStun},
      {"a down", unit.isDown},
      {"a jump", unit.isJumping},
      {"a strike", unit.isPlayingAction},
      {"a revival", unit.isReviving},
      {"a speed of 0", (agent ? agent->speed : unit.moveSpeed) <= 0 && !mayKeepStill},
      {"its agent being off", agent && !agent->IsEnabled()},
      {"its agent being stopped", agent && agent->isStopped},
  };
  for (const auto& [cause, isHeld] : holds) {
    float& seconds = history.secondsHeld[cause];
    seconds = isHeld ? seconds + Time::Delta() : 0;
    if (seconds > PATIENCE_SECONDS) Report(seat, fmt::format("frozen by {}", cause));
  }
}

}  // namespace qb
