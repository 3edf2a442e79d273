#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"
#include "engine/platform/language.h"

namespace qb {

// The language that the player reads, as the profile has it.
SystemLanguage CurrentLanguage();

// The interface text of a key in the player's language. A missing text comes back as a marker that shows on screen.
std::string Localized(std::string_view key);

// The same with its placeholders filled: Localized("MESSAGE_RECEIVE_COUNT_POPUP", Localized("COIN_NAME"), 500).
template <class... Values>
std::string Localized(std::string_view key, const Values&... values) {
  return text::Format(Localized(key), values...);
}

// A title or a joint word in the player's language.
std::string LocalizedTitle(std::string_view key);

}  // namespace qb
