#pragma once

namespace qb {

class InGameManager;
class RoomMessage;

// Applies what another client's units did: moves, strikes, skills, buffs, traps, treasures and stamps. An event that
// is unknown, or names a seat that is not there, does nothing.
void ApplyUnitEvent(InGameManager& match, const RoomMessage& message);

}  // namespace qb
