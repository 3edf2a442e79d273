// How the home screen takes and gives coins and stones.
#pragma once

#include "engine/base/event.h"

namespace qb::home {

struct Money {
  int coins = 0;
  int stones = 0;
};

// Of a hunter, a survivor or a gear.
template <class Row>
Money PriceOf(const Row& row) {
  return {row.priceCoin, row.priceStone};
}

enum class Shortfall { Told, Untold };

// Takes both amounts and runs `deliver`, which changes the profile, then `reveal`, which shows what was bought; or does
// none of it. Price and goods reach the disk in one save, which outlasts a power cut, so neither a kill nor a full disk
// can part them. When the disk refuses, the player is told why in place of `reveal`, and the screen shows the profile
// as it was. Gives whether it was bought.
bool Buy(Money price, const Action& deliver, const Action& reveal, Shortfall shortfall = Shortfall::Told);

// Credits `gift` while the displays count it up. `markGiven` shares its save, so that it is given exactly once; when
// the disk refuses, neither happens and the player is told.
bool Give(Money gift, const Action& markGiven);

// Also catches up with a count that hiding the displays cut short.
void ShowBalances();

}  // namespace qb::home
