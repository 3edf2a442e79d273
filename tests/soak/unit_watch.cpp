#include "soak/unit_watch.h"

#include <fmt/format.h>

#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/core/define.h"
#include "game/core/layers.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/unit_rules.h"
#include "support/match_fixture.h"

namespace qb {
namespace {

constexpr float PATIENCE_SECONDS = 10;  // the longest stun lasts a little over 8
// The longest disguise empties its gauge at a fifth of the pace of the longest stun. It can keep only a computer unit
// still: a player walks in one.
constexpr float DISGUISE_PATIENCE_SECONDS = 45;
constexpr float PROGRESS_DISTANCE = 3;  // from where it last made progress
// The local unit's player turns aside at random when it is blocked, and only has to get somewhere at all.
constexpr float LOCAL_PROGRESS_DISTANCE = 1;
constexpr float PACING_DISTANCE = 6;   // walked inside that circle, it goes back and forth
constexpr float ARRIVED_DISTANCE = 1;  // from its destination, a unit without a path has got there
constexpr float FOLLOWED_DISTANCE = 0.5f;
constexpr float GREATEST_HEIGHT = 25;  // above the ground
constexpr int FRAMES_BETWEEN_PLACE_CHECKS = 15;
// A computer unit that walks that far in that much of its free time, and stays in a smaller circle than one trip there
// and back could while turning back more than once, or turns back more often than any chase or flight does, paces.
constexpr float PACING_SECONDS = 20;
constexpr float PACING_WALK = 30;
constexpr float PACING_SPAN = 12;
constexpr int PACING_SPAN_TURNS = 2;  // one trip there and back turns once, however it bends
constexpr int PACING_TURNS = 10;      // in 20 s, a chase turns back 6 times at most, a flight from hunters 9
constexpr float PACING_STEP_SECONDS = 0.25f;
constexpr int PACING_STEPS = static_cast<int>(PACING_SECONDS / PACING_STEP_SECONDS);
constexpr int TURN_STEPS = 2;      // the way before a place and after it, in steps
constexpr float TURN_LEG = 1;      // each at least this long
constexpr float TURN_ANGLE = 120;  // and this far apart, in degrees

struct Pace {
  float walked = 0;
  float span = 0;  // the widest two places apart
  int turns = 0;   // sharp turns back
};

Pace Measure(const std::deque<Vec3>& places, const std::deque<float>& walked) {
  Pace pace;
  for (size_t i = 1; i < walked.size(); ++i) pace.walked += walked[i];
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = i + 1; j < places.size(); ++j) pace.span = std::max(pace.span, Length(Flat(places[i] - places[j])));
  }
  for (size_t i = TURN_STEPS; i + TURN_STEPS < places.size(); ++i) {
    const Vec3 before = Flat(places[i] - places[i - TURN_STEPS]);
    const Vec3 after = Flat(places[i + TURN_STEPS] - places[i]);
    if (Length(before) < TURN_LEG || Length(after) < TURN_LEG || Angle(before, after) < TURN_ANGLE) continue;
    ++pace.turns;
    i += TURN_STEPS;  // the same turn, seen from the next place
  }
  return pace;
}

[[noreturn]] void Report(const Seat& seat, std::string_view trouble) {
  const UnitController& unit = *seat.Unit();
  const char* driver = seat.IsCopy() ? "copied" : seat->enemyCubeController ? "computer" : "local";
  if (seat->enemyCubeController && !seat->enemyCubeController->IsCommandedHere()) driver = "remote";
  const Vec3 at = unit.Position();
  throw std::runtime_error(
      fmt::format("the {} {} \"{}\" is {} at ({:.1f}, {:.1f}, {:.1f}) after {:.1f} s, with buff {}", driver,
                  unit.isMoxtar ? "hunter" : "survivor", seat->senderId, trouble, at.x, at.y, at.z,
                  MatchView::Match().countTime, static_cast<int>(unit.currentSecretItemBuffType)));
}

bool HasSideStarted(const UnitController& unit) {
  const RoomSocketController& room = MatchView::Room();
  return unit.isMoxtar ? room.isStartGameTracker : room.isStartGameEscaper;
}

// A computer unit that this client commands, and that has nowhere to go. It has to stand where it was sent: one that
// stands short of it could not plan its way there.
const char* ReasonToStandWithoutPath(const Seat& seat) {
  const NavAgent& agent = *seat->enemyCubeController->agent;
  if (Length(Flat(agent.Destination() - seat.Position())) > ARRIVED_DISTANCE) return nullptr;
  if (seat->isMoxtar) {
    if (seat->enemyCubeController->IsTracking())
      return "a chasing hunter waits where its survivor was, and looks again";
    return nullptr;  // a wandering one has somewhere else to go at once
  }
  // One kind of computer survivor goes from escape point to escape point, and the other stays at the one that it finds
  // safest until the hunters move.
  if (seat->AItypeId <= 1) return "a careful survivor keeps to the escape point that it finds safest";
  return nullptr;
}

void CheckPlace(const Seat& seat) {
  const Vec3 knees = seat.Position() + UP;
  const Vec3 middle = MatchView::Match().gameStageController->stageCenter->Position() + UP;
  if (!IsFinite(knees) || Physics::Linecast(middle, knees, MaskOf({layer::BOUNDARY}))) Report(seat, "off the stage");
  if (!Physics::Linecast(knees, knees - UP * GREATEST_HEIGHT, layer::STAGE_MASK)) Report(seat, "without ground");
}

// A bolting computer survivor runs straight away from every hunter within 25 m, and with one of them near it takes the
// other of its two best item points at each thought: it turns back as often as they make it, wherever it is.
bool TurnsAsItsHuntersMakeIt(const Seat& seat) {
  if (seat->isMoxtar || !seat->enemyCubeController || seat->AItypeId <= 1) return false;
  return MatchView::Match().CheckMoxtarInDistance(seat.Position(), Define::AI_FOUND_DISTANCE_HUMAN);
}

}  // namespace

const char* UnitWatch::ReasonToStand(const Seat& seat) {
  const UnitController& unit = *seat.Unit();
  if (!HasSideStarted(unit)) return "its side has not been let go";
  if (unit.IsHeld() || unit.isJumping || unit.isPlayingAction || unit.isReviving) {
    return "a stop, stun, down, warp, strike or revival holds it, for as long as the holds allow";
  }
  if (seat->playerCubeController) {
    if (!seat->playerCubeController->isMoving || unit.moveSpeed <= 0) return "its player does not steer it";
    return nullptr;
  }

  const EnemyCubeController& other = *seat->enemyCubeController;
  if (!other.IsCommandedHere()) {
    if (Length(Flat(other.FollowedPosition() - unit.Position())) < FOLLOWED_DISTANCE) {
      return "it stands where the room last put it";
    }
    return nullptr;
  }
  NavAgent& agent = *other.agent;
  if (!agent.IsEnabled() || agent.isStopped || agent.speed <= 0) {
    return "its agent is off, stopped or slowed to nothing, for as long as the holds allow";
  }
  return agent.HasPath() ? nullptr : ReasonToStandWithoutPath(seat);
}

// A computer survivor posing as a crate keeps still while a hunter is nearer than its item is used from, less 10 m.
static bool IsKeptStillByItsDisguise(const Seat& seat) {
  const EnemyCubeController* other = seat->enemyCubeController.Get();
  if (!other || seat->isMoxtar || !other->holdItemHumanAI) return false;
  if (seat.Unit()->currentSecretItemBuffType != ItemBuffType::change) return false;
  return MatchView::Match().CheckMoxtarInDistance(seat.Position(), other->holdItemHumanAI->execDistance - 10);
}

void UnitWatch::Check() {
  const Ref<InGameManager> match = InGameManager::Instance();
  if (!match || !match->roomSocketController || match->isEndGame || !match->gameStageController) return;
  for (const auto& [senderId, seat] : match->playerDatas) {
    if (!seat.Unit() || !seat->playerUnit->IsLive()) continue;
    const auto [entry, isNew] = histories.try_emplace(senderId);
    if (isNew) entry->second.anchor = entry->second.last = seat.Position();
    CheckProgress(seat, entry->second);
    CheckHolds(seat, entry->second);
    if (seat->enemyCubeController && seat->enemyCubeController->IsCommandedHere()) {
      CheckPacing(seat, entry->second.pacing);
    }
    if (Time::FrameCount() % FRAMES_BETWEEN_PLACE_CHECKS == 0) CheckPlace(seat);
  }
}

// The time counts only while the unit should be on its way, and starts again once it gets clear of the circle.
void UnitWatch::CheckProgress(const Seat& seat, History& history) {
  const Vec3 position = seat.Position();
  history.travelled += Length(Flat(position - std::exchange(history.last, position)));
  const float progress = seat->playerCubeController ? LOCAL_PROGRESS_DISTANCE : PROGRESS_DISTANCE;
  if (Length(Flat(position - history.anchor)) > progress) {
    history = {.anchor = position,
               .last = position,
               .secondsHeld = std::move(history.secondsHeld),
               .pacing = std::move(history.pacing)};
  }
  if (!ReasonToStand(seat)) history.secondsAtAnchor += Time::Delta();
  if (history.secondsAtAnchor <= PATIENCE_SECONDS) return;
  if (history.travelled > PACING_DISTANCE) {
    Report(seat, fmt::format("stuck, going back and forth for {:.0f} m", history.travelled));
  }
  Report(seat, "stuck");
}

// Only free time counts: a place is kept every quarter second of it, and a step is walked only from one free frame to
// the next, so that a warp or a shove while held walks nothing. A bolting survivor is not free while hunters steer it.
void UnitWatch::CheckPacing(const Seat& seat, Pacing& pacing) {
  const Vec3 position = seat.Position();
  const bool isFree = !ReasonToStand(seat) && !TurnsAsItsHuntersMakeIt(seat);
  if (isFree && pacing.wasFree) {
    pacing.walkedSince += Length(Flat(position - pacing.last));
    pacing.seconds += Time::Delta();
  } else if (isFree && pacing.places.empty()) {
    pacing.places.push_back(position);
    pacing.walked.push_back(0);
  }
  pacing.last = position;
  pacing.wasFree = isFree;
  if (!isFree || pacing.seconds < PACING_STEP_SECONDS) return;
  pacing.places.push_back(position);
  pacing.walked.push_back(std::exchange(pacing.walkedSince, 0));
  pacing.seconds -= PACING_STEP_SECONDS;
  if (std::ssize(pacing.places) > PACING_STEPS + 1) {
    pacing.places.pop_front();
    pacing.walked.pop_front();
  }
  if (std::ssize(pacing.places) <= PACING_STEPS) return;
  const Pace pace = Measure(pacing.places, pacing.walked);
  const bool isInACircle = pace.span < PACING_SPAN && pace.turns >= PACING_SPAN_TURNS;
  if (pace.walked < PACING_WALK || (!isInACircle && pace.turns < PACING_TURNS)) return;
  Report(seat, fmt::format("pacing, {:.0f} m walked in {:.0f} s within {:.1f} m, turning back {} times", pace.walked,
                           PACING_SECONDS, pace.span, pace.turns));
}

// Each hold is timed from when it began. A buff that comes or goes meanwhile does not start it again.
void UnitWatch::CheckHolds(const Seat& seat, History& history) {
  const UnitController& unit = *seat.Unit();
  const NavAgent* agent = nullptr;
  if (seat->enemyCubeController && seat->enemyCubeController->IsCommandedHere()) {
    agent = &*seat->enemyCubeController->agent;
  }
  const bool hasStarted = HasSideStarted(unit);
  const bool mayKeepStill = IsKeptStillByItsDisguise(seat);
  const std::pair<std::string_view, bool> holds[] = {
      {"a stop", unit.isStop},
      {"a stun", unit.isStun},
      {"a down", unit.isDown},
      {"a jump", unit.isJumping},
      {"a strike", unit.isPlayingAction},
      {"a revival", unit.isReviving},
      {"a speed of 0", hasStarted && (agent ? agent->speed : unit.moveSpeed) <= 0 && !mayKeepStill},
      {"its agent being off", hasStarted && agent && !agent->IsEnabled()},
      {"its agent being stopped", agent && agent->isStopped},
      {"a disguise", agent && IsObjectDisguise(unit.currentSecretItemBuffType)},
  };
  for (const auto& [cause, isHeld] : holds) {
    float& seconds = history.secondsHeld[cause];
    seconds = isHeld ? seconds + Time::Delta() : 0;
    const float patience = cause == "a disguise" ? DISGUISE_PATIENCE_SECONDS : PATIENCE_SECONDS;
    if (seconds > patience) Report(seat, fmt::format("frozen by {}", cause));
  }
}

}  // namespace qb
