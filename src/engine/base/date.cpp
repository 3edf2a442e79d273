/*
 * Converts between calendar fields, text and moments in UTC, and supplies the current time.
 * ParseDateTime evens out the spelling, checks the overall shape and then tries one pattern after
 * another. The WallClock functions read the system's clock until Fix fills `fixed`; from then on
 * they answer from that, until Release.
 */
#include "engine/base/date.h"

#include <date/date.h>

#include <ctime>
#include <regex>
#include <sstream>

#include "engine/base/text.h"

namespace qb {

namespace chrono = std::chrono;

DateTime FromCivil(const CivilTime& civil) {
  // Counting months from January and days from the 1st makes both carry over: month 0 of 2024 is
  // December 2023, and 32 January is 1 February.
  const auto month = chrono::year(civil.year) / chrono::January + chrono::months(civil.month - 1);
  return chrono::sys_days(month / 1) + chrono::days(civil.day - 1) + chrono::hours(civil.hour) +
         chrono::minutes(civil.minute) + chrono::seconds(civil.second);
}

double SecondsBetween(DateTime earlier, DateTime later) { return chrono::duration<double>(later - earlier).count(); }

std::optional<DateTime> ParseDateTime(std::string_view text, chrono::minutes assumedOffset) {
  struct Form {
    const char* pattern;
    bool hasZone;
  };
  constexpr Form FORMS[] = {{"%F %T%Ez", true}, {"%F %T%z", true}, {"%F %TZ", true},
                            {"%F %T", false},   {"%F %R", false},  {"%F", false}};

  // The library reads microseconds at most, so finer digits are dropped first.
  std::string plain = text::Replace(text::Replace(text::Trim(text), "/", "-"), "T", " ");
  if (const size_t point = plain.find('.'); point != std::string::npos) {
    const size_t end = std::min(plain.find_first_not_of("0123456789", point + 1), plain.size());
    // `kept` is just past the sixth digit: ".1234567Z" loses the 7 and keeps its zone.
    if (const size_t kept = point + 7; end > kept) plain.erase(kept, end - kept);
  }

  // The library's reader of seconds turns some malformed texts into NaN, and then into undefined behaviour.
  static const std::regex SHAPE(
      R"(\d{4}-\d{1,2}-\d{1,2}( \d{1,2}:\d{1,2}(:\d{1,2}(\.\d{1,6})?)?)?(Z|[+-]\d{2}(:?\d{2})?)?)");
  if (!std::regex_match(plain, SHAPE)) return std::nullopt;

  for (const Form& form : FORMS) {
    std::istringstream in(plain);
    in.imbue(std::locale::classic());
    DateTime moment;
    date::from_stream(in, form.pattern, moment);
    // A form must use up the whole text, so a bare date pattern can't accept a text with a time.
    // The library has already applied an offset it read; otherwise 09:30 with an assumed 120
    // minutes becomes 07:30 UTC.
    if (!in.fail() && in.peek() == EOF) return form.hasZone ? moment : moment - assumedOffset;
  }
  return std::nullopt;
}

std::string FormatDateTime(DateTime moment, const char* pattern) {
  // Without the rounding down, the library would print the seconds with their fraction.
  return date::format(std::locale::classic(), pattern, chrono::floor<chrono::seconds>(moment));
}

namespace WallClock {
namespace {

struct FixedClock {
  DateTime origin;
  chrono::minutes zoneOffset;
  double elapsed = 0;
};

std::optional<FixedClock> fixed;

}  // namespace

DateTime Now() {
  if (!fixed) return chrono::floor<chrono::microseconds>(chrono::system_clock::now());
  // Only the sum is rounded, so the fractions of many short frames don't get lost.
  return fixed->origin + chrono::round<chrono::microseconds>(chrono::duration<double>(fixed->elapsed));
}

// The offset in force at `moment`, which daylight saving may make different from today's.
chrono::minutes ZoneOffset(DateTime moment) {
  if (fixed) return fixed->zoneOffset;
  const std::time_t seconds = chrono::floor<chrono::seconds>(moment).time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return chrono::minutes(local.tm_gmtoff / 60);
}

void Fix(DateTime now, chrono::minutes zoneOffset) { fixed = FixedClock{now, zoneOffset}; }

// Does nothing on the system's clock, so the caller needn't know which one is in use.
void Advance(double seconds) {
  if (fixed) fixed->elapsed += seconds;
}

void Release() { fixed.reset(); }

}  // namespace WallClock
}  // namespace qb
