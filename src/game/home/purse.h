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

// Takes both amounts and runs `deliver`, or does neither. Price and goods reach the disk in one save, so neither a
// killed process nor a full disk can part them.
void Buy(Money price, const Action& deliver, Shortfall shortfall = Shortfall::Told);

// Credits `gift` while the displays count it up. `markGiven` shares its save, so that it is given exactly once.
void Give(Money gift, const Action& markGiven);

// Also catches up with a count that hiding the displays cut short.
void ShowBalances();

}  // namespace qb::home
