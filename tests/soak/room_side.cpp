/*
 * Step does nothing unless a match with a room socket is under way. KeepTime then announces
 * elapsed seconds, while Walk steers a separate navigation agent and reports its position in the
 * member's name. The unit itself is only read here, never moved.
 */
#include "soak/room_side.h"

#include "engine/nav/nav_agent.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/unit/unit_controller.h"
#include "support/room_peer.h"

namespace qb {
namespace {

constexpr float REPORT_SECONDS = 0.1f;
constexpr float BUFF_SECONDS = 5;  // about as long as a buff's gauge lasts
constexpr float HUNTER_RADIUS = 1.7f, SURVIVOR_RADIUS = 0.75f;

}  // namespace

RoomSide::~RoomSide() {
  if (legs) legs->GetNode().Destroy();
}

void RoomSide::Step() {
  const Ref<InGameManager> match = InGameManager::Instance();
  if (!match || match->isEndGame || !match->roomSocketController) return;
  KeepTime();
  Walk();
}

void RoomSide::EndBuff(const UnitController& unit) {
  if (unit.currentSecretItemBuffType == ItemBuffType::normal) {
    // A buff that ends early must not leave its seconds to the next one.
    buffSeconds = 0;
    return;
  }
  buffSeconds += Time::Delta();
  if (buffSeconds < BUFF_SECONDS) return;
  buffSeconds = 0;
  room.Say(memberId, "end_item_buff", memberId);
}

// Without the clock, a client takes the room to be gone and plays on alone.
void RoomSide::KeepTime() {
  const InGameManager& match = *InGameManager::Instance();
  // At most one second is told per call: at a countTime of 3.2 with 1 told, this frame sends 2 and
  // the next sends 3.
  if (!match.IsStartGameEscaper() || match.countTime < secondsTold + 1) return;
  room.Say("", "sync_timer", ++secondsTold);
}

void RoomSide::Walk() {
  const Ref<InGameManager> match = InGameManager::Instance();
  const Seat seat = match->FindSeat(memberId);
  if (!seat || !seat.Unit()) return;
  const UnitController& unit = *seat.Unit();
  const RoomSocketController& socket = *match->roomSocketController;
  if (!(unit.isMoxtar ? socket.isStartGameTracker : socket.isStartGameEscaper)) return;
  EndBuff(unit);

  if (!legs) {
    Node& node = Node::Create("RemoteLegs");
    // Inactive until its position, agent type and radius are set, so that the agent does not start
    // with defaults.
    node.SetActive(false);
    node.SetPosition(seat.Position());
    legs = node.Add<NavAgent>();
    legs->agentType = unit.isMoxtar ? Define::NAVMESH_AGENT_TYPE_ID_MOXTAR : Define::NAVMESH_AGENT_TYPE_ID_HUMAN;
    legs->radius = unit.isMoxtar ? HUNTER_RADIUS : SURVIVOR_RADIUS;
    node.SetActive(true);
  }
  legs->speed = unit.moveSpeed;
  // Without a path, whether new or arrived, it picks another escape point.
  if (!legs->HasPath()) legs->SetDestination(match->GetRandomHumanEscapePosition());

  sinceReport += Time::Delta();
  if (sinceReport < REPORT_SECONDS) return;
  sinceReport = 0;
  const Vec3 at = legs->GetNode().Position();
  room.Say(memberId, "move", {{at.x, at.y, at.z}, {0.0f, legs->GetNode().EulerAngles().y, 0.0f}});
}

}  // namespace qb
