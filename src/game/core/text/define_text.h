#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The game's standing messages in their first language, whatever the player has chosen. The wording lives in the
// sheets alone; screens show it through Localized.
namespace qb::DefineText {

// Their keys in the interface sheet.
std::span<const std::string_view> Names();
// Throws std::out_of_range for a key that the sheet lacks.
std::string Japanese(std::string_view name);

std::vector<std::string> TIPS_TEXT();

}  // namespace qb::DefineText
