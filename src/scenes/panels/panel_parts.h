// Pieces that the records screen, the rank detail and the collaboration panel share.
#pragma once

#include <string>

#include "scenes/kit/kit.h"

namespace qb {

// The tallest window that stays clear of the coin and stone displays, and its place.
inline constexpr float LOW_WINDOW_HEIGHT = 1000;
inline const Vec2 LOW_WINDOW_PLACE{0, -84};

// A cream sheet that stays on a panel: a window without the ribbon and the entrance.
ui::Image& Sheet(ui::Box& parent, std::string name);

// Turns a template's root into a white row of a list.
ui::Image& ListRow(Node& root, std::string name, float height);

// A list sunk into a window.
ui::ScrollView& WellList(ui::Box& window, ui::Insets margin, int columns = 1);

// The templates of the two kinds of challenge, "Challenge".
void BuildChallengeCell(Node& root);
void BuildCollaboChallengeCell(Node& root);

// At the right end of a row: the button that takes a reward, and the word that replaces it.
ui::Button& ReceiveButton(ui::Box& row);
ui::Label& ReceivedMark(ui::Box& row);

}  // namespace qb
