#pragma once

#include <string>
#include <vector>

namespace qb {

// What a player would notice on the screen as it stands, one line for each fault, naming the widget:
//   - a button that a finger reaches, but that lies partly off the screen or under something else;
//   - a text that does not fit its label, or a caption that crosses the edge of its button.
// Hidden widgets, those under a pop-up and those scrolled out of their list are not looked at.
std::vector<std::string> ScreenFaults();

}  // namespace qb
