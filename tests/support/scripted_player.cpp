/*
 * Plays the local unit through pointer events alone. Outside play, Act lifts the fingers; in play
 * it thinks when a thought is due, turns the stored way into a heading, moves the stick and uses
 * the buttons. A thought picks a goal for the side being played and leaves the corners towards it
 * in `way`, which Heading uses up frame by frame. Act only queues input, so a frame has to run
 * between calls for the game to answer.
 */
#include "support/scripted_player.h"

#include "engine/nav/nav_agent.h"
#include "engine/ui/button.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/unit/joystick2.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/touch_event_handler.h"
#include "support/match_fixture.h"

namespace qb {
namespace {

// Apart from the fingers that a test uses through the driver.
constexpr int STICK_FINGER = 100;
constexpr int BUTTON_FINGER = 101;
constexpr float STICK_TRAVEL = 60;  // pixels
constexpr int STICK_ANSWER_FRAMES = 5;

constexpr float THOUGHT_SECONDS = 0.4f;
constexpr float CORNER_REACH = 0.6f;
// Over a thought of 0.4 seconds this is a speed of about 0.75 units a second.
constexpr float BLOCKED_DISTANCE = 0.3f;  // less than this between two thoughts is no progress
constexpr float STRIKE_DISTANCE = 9;
constexpr float STRIKE_ANGLE = 25;
constexpr float CHASE_DISTANCE = 25;  // nearer than this, a hunter no longer turns aside for bananas
constexpr float BANANA_DETOUR = 18;
constexpr float DANGER_DISTANCE = 22;
constexpr float FLIGHT_RANGE = 70;
constexpr int MEAN_FRAMES_TO_SKILL = 90;
constexpr int MEAN_FRAMES_TO_ITEM = 600;
constexpr float LONGEST_MATCH_SECONDS = Define::GAME_TIME + 20;

InGameManager& Match() { return MatchView::Match(); }
PlayerCubeController& Local() { return MatchView::Local(); }

bool IsInPlay() {
  // The instance is tested first, so the match is read only once there is one.
  if (!InGameManager::Instance() || !Match().isStartGame || Match().isEndGame) return false;
  return Match().isEscaper ? Match().IsStartGameEscaper() : Match().IsStartGameTracker();
}

// The place for which `cost` is lowest.
std::optional<Vec3> Cheapest(const std::vector<Vec3>& places, auto cost) {
  // std::ranges::min must not be given an empty range.
  if (places.empty()) return std::nullopt;
  return std::ranges::min(places, {}, cost);
}

std::optional<Vec3> NearestItem(Vec3 here, float limit) {
  std::vector<Vec3> items;
  for (const Ref<Node>& item : Match().spawnedItems) {
    if (item && item->IsLive() && Distance(item->Position(), here) < limit) items.push_back(item->Position());
  }
  return Cheapest(items, [here](Vec3 item) { return SqrDistance(item, here); });
}

float DistanceToHunters(Vec3 place) {
  const std::vector<Vec3> hunters = Match().GetNearMoxtarPositionRanking(place, 0);
  // Without hunters each place gets the same 70, so the hunters' part of the risk cancels out and
  // the nearest place wins.
  return hunters.empty() ? FLIGHT_RANGE : Distance(hunters.front(), place);
}

bool IsPreyInReach() {
  const Vec3 toPrey = Flat(Match().humanUnit.Position() - Local().Position());
  return Length(toPrey) < STRIKE_DISTANCE && Angle(Local().GetNode().Forward(), toPrey) < STRIKE_ANGLE;
}

Vec2 MiddleOf(const ui::Box& box) { return box.ScreenRect().min + box.ScreenRect().Size() / 2.0f; }

}  // namespace

ScriptedPlayer::~ScriptedPlayer() {
  if (pathFinder) pathFinder->GetNode().Destroy();
}

void ScriptedPlayer::Act() {
  if (!IsInPlay()) return LiftFingers();
  // nextThoughtTime starts at 0, so the first call in play thinks at once. Heading relies on that:
  // it reads way.back(), and only a thought fills the way.
  if (Time::Now() >= nextThoughtTime) Think();
  Steer(Heading());
  UseButtons();
}

void ScriptedPlayer::PlayToTheEnd(GameDriver& game) {
  game.RunUntil(
      [this] {
        Act();
        return Match().isEndGame;
      },
      LONGEST_MATCH_SECONDS);
}

void ScriptedPlayer::LiftFingers() {
  // The exchange empties the optional as it reads it, so a second call pushes nothing.
  if (stickOrigin) Input::PushPointer({PointerEvent::Kind::Up, STICK_FINGER, *std::exchange(stickOrigin, {})});
  if (tapPoint) Input::PushPointer({PointerEvent::Kind::Up, BUTTON_FINGER, *std::exchange(tapPoint, {})});
}

// ---- Where to go

void ScriptedPlayer::Think() {
  nextThoughtTime = Time::Now() + THOUGHT_SECONDS;
  NoticeBeingBlocked();
  PlanWayTo(Match().isEscaper ? SurvivorsGoal() : HuntersGoal());
}

Vec3 ScriptedPlayer::HuntersGoal() {
  const Vec3 here = Local().Position();
  const Vec3 prey = Match().humanUnit.Position();
  // With the prey 30 away and a banana 10 away it goes for the banana; with the prey 20 away, or
  // at the level cap, it goes for the prey.
  if (Local().moxtarLevel >= Local().moxtarLevelCap || Distance(here, prey) < CHASE_DISTANCE) return prey;
  return NearestItem(here, BANANA_DETOUR).value_or(prey);
}

// A place is the better the nearer it is, and the further the hunters are from it and from the way to it.
Vec3 ScriptedPlayer::SurvivorsGoal() {
  const Vec3 here = Local().Position();
  // Lowest wins, and the first 11 units of the way weigh most. A place 40 away, with hunters 30
  // from it and 20 from the first stretch, scores 40 - 30 - 120 = -110. One 60 away, with hunters
  // at 50 and 25, scores -140 and is preferred.
  const auto risk = [here](Vec3 place) {
    const Vec3 firstStretch = here + ClampLength(place - here, DANGER_DISTANCE / 2);
    return Distance(here, place) - DistanceToHunters(place) - 6 * DistanceToHunters(firstStretch);
  };

  std::vector<Vec3> places;
  if (keepsAway || (DistanceToHunters(here) < DANGER_DISTANCE && !Local().isSuperMode)) {
    places = Match().GetAroundEscapePositions(here, FLIGHT_RANGE);
    // A refuge counts as reached within the same distance, so the one it has just come to is not
    // chosen again at once.
    std::erase_if(places, [here](Vec3 place) { return Distance(here, place) < DANGER_DISTANCE / 2; });
  }
  if (keepsAway) {
    // It keeps to a refuge until it comes near, or a hunter does: one chosen afresh at every thought would swing.
    const bool isStillGood =
        refuge && Distance(here, *refuge) >= DANGER_DISTANCE / 2 && DistanceToHunters(*refuge) >= DANGER_DISTANCE / 2;
    if (!isStillGood) refuge = Cheapest(places, risk);
    return refuge.value_or(here);
  }
  // In flight the treasures compete with the escape positions gathered above; otherwise they are
  // the only places.
  for (const Ref<TreasureController>& treasure : Match().gameStageController->treasures) {
    if (!treasure->isReleased && treasure->GetNode().IsLive()) places.push_back(treasure->GetNode().Position());
  }
  return Cheapest(places, risk).value_or(here);
}

// The path finder is on only while it plans, so that no computer player steps aside for it.
void ScriptedPlayer::PlanWayTo(Vec3 goal) {
  if (!pathFinder) pathFinder = Node::Create("PathFinder").Add<NavAgent>();
  pathFinder->agentType =
      Match().isEscaper ? Define::NAVMESH_AGENT_TYPE_ID_HUMAN : Define::NAVMESH_AGENT_TYPE_ID_MOXTAR;
  // The agent is placed before it is switched on, so that the way starts at the unit.
  pathFinder->GetNode().SetPosition(Local().Position());
  pathFinder->SetEnabled(true);
  pathFinder->SetDestination(goal);
  way = pathFinder->Corners();
  pathFinder->SetEnabled(false);

  if (!way.empty()) way.erase(way.begin());  // where it stands
  // The goal is added even when no corners were found, so the way is never empty and at worst
  // leads straight there. Corners {start, a, goal} end up as {goal, goal, a}, with the next one at
  // the back, where it is cheap to remove.
  way.push_back(goal);
  std::ranges::reverse(way);
}

void ScriptedPlayer::NoticeBeingBlocked() {
  const float progress = Distance(std::exchange(lastThoughtPosition, Local().Position()), Local().Position());
  sidestep.reset();
  // A unit that is held stands still for another reason, and a sidestep would not help it.
  if (progress < BLOCKED_DISTANCE && !Local().IsHeld()) sidestep = Euler(0, chance.Range(0.0f, 360.0f), 0) * FORWARD;
}

Vec3 ScriptedPlayer::Heading() {
  if (sidestep) return *sidestep;
  // The last entry is never removed, so way.back() stays valid however near the unit comes.
  const auto toCorner = [this] { return Flat(way.back() - Local().Position()); };
  while (way.size() > 1 && Length(toCorner()) < CORNER_REACH) way.pop_back();
  return Normalized(toCorner());
}

// ---- Fingers

void ScriptedPlayer::Steer(Vec3 heading) {
  // A stick that does not answer was hidden under the finger, or covered when that came down.
  if (framesOnStick++ > STICK_ANSWER_FRAMES && stickOrigin && Match().joystick->Position() == Vec2(0)) LiftFingers();
  if (!stickOrigin) {
    stickOrigin = MiddleOf(*TouchEventHandler::Instance()->GetNode().Get<ui::Box>());
    // The next six calls see counts of 0 to 5 and just move the finger. From the seventh on, a
    // stick still at zero is let go and pressed afresh.
    framesOnStick = 0;
    return Input::PushPointer({PointerEvent::Kind::Down, STICK_FINGER, *stickOrigin});
  }
  // This turns the heading from world axes to the camera's. If the camera's rotation takes (0, 0,
  // 1) to the heading, the finger moves by (0, 60) from where it came down.
  const Vec3 onScreen = glm::inverse(Match().playerFollowCamera->hRotation) * heading;
  Input::PushPointer(
      {PointerEvent::Kind::Move, STICK_FINGER, *stickOrigin + Vec2(onScreen.x, onScreen.z) * STICK_TRAVEL});
}

void ScriptedPlayer::UseButtons() {
  // A tap is down in one call and up in the next, which presses nothing else.
  if (tapPoint) return Input::PushPointer({PointerEvent::Kind::Up, BUTTON_FINGER, *std::exchange(tapPoint, {})});

  InGameUIManager& hud = *InGameUIManager::Instance();
  // The draws come from the seeded stream, so adding or reordering one changes how the same seed
  // plays.
  const auto onceIn = [this](int frames) { return chance.Range(0, frames) == 0; };
  const bool isBlocked = sidestep && onceIn(MEAN_FRAMES_TO_SKILL);  // perhaps by something that breaks
  if (!Match().isEscaper && (IsPreyInReach() || isBlocked) && Tap(*hud.attackButton)) return;
  if (onceIn(MEAN_FRAMES_TO_SKILL) && Tap(*hud.skillButton)) return;

  const bool isInDanger = Match().isEscaper && DistanceToHunters(Local().Position()) < STRIKE_DISTANCE * 2;
  // The first item button is tried only when the second cannot be pressed.
  if ((isInDanger || onceIn(MEAN_FRAMES_TO_ITEM)) && !Tap(*hud.itemButton2->button)) Tap(*hud.itemButton->button);
}

bool ScriptedPlayer::Tap(ui::Button& button) {
  if (!button.GetNode().IsLive() || !button.IsInteractable()) return false;
  // The point is kept so that the finger lifts where it came down, even if the button has moved
  // since.
  tapPoint = MiddleOf(button);
  Input::PushPointer({PointerEvent::Kind::Down, BUTTON_FINGER, *tapPoint});
  return true;
}

}  // namespace qb
