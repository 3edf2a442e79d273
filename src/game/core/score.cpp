/*
 * Writes scores as text, for display by the custom format and for saving as plain numbers.
 */
#include "game/core/score.h"

#include "engine/base/date.h"
#include "engine/base/text.h"

namespace qb {

// A format of ".2f" makes "{:.2f}", so 12.5 reads 12.50.
std::string NumberScore::TextForDisplay() const { return text::Format("{:" + format + "}", score); }

std::string NumberScore::TextForSave() const { return fmt::format("{}", score); }

std::string TimeScore::TextForDisplay() const {
  // 90 seconds become 00:01:30 on that first day. Minutes start again at each hour, so 61 minutes
  // read 01 under "%M".
  const DateTime moment = FromCivil({.year = 1}) + std::chrono::floor<DateTime::duration>(score);
  return FormatDateTime(moment, format.empty() ? "%Y-%m-%d %H:%M:%S" : format.c_str());
}

}  // namespace qb
