#pragma once

#include "engine/ui/box.h"

namespace qb {

class MatchingInfoPanelManager;

// The waiting room, shown and filling `screen`. The caller wires it to the room connection.
MatchingInfoPanelManager& BuildWaitingRoom(ui::Box& screen);

// Two of its parts: the seats with the survivor's selection, and a custom room's settings.
void BuildWaitingSeats(ui::Box& panel, MatchingInfoPanelManager& room);
void BuildRoomSettings(ui::Box& panel, MatchingInfoPanelManager& room);

}  // namespace qb
