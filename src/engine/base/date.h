#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// A moment, in UTC. Add and subtract std::chrono durations.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// A moment as a calendar and a clock show it.
struct CivilTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

DateTime FromCivil(const CivilTime& civil);  // a month or day out of range carries over: month 0 is last December
double SecondsBetween(DateTime earlier, DateTime later);

// Reads ISO 8601 ("2024-05-01T09:30:00.25+01:00") and its looser kin: "/" in the date, a blank for the "T", no
// time at all. A text without an offset is in the zone `assumedOffset` east of UTC.
std::optional<DateTime> ParseDateTime(std::string_view text, std::chrono::minutes assumedOffset = {});
std::string FormatDateTime(DateTime moment, const char* pattern);  // strftime patterns, whole seconds

// The device's calendar clock. Unlike game time it runs on while the game is suspended.
namespace WallClock {

DateTime Now();
std::chrono::minutes ZoneOffset(DateTime moment);  // of the device's time zone, east of UTC
// `moment` shifted so that FormatDateTime shows the device's local time.
inline DateTime ToLocal(DateTime moment) { return moment + ZoneOffset(moment); }

// A fixed clock stands at `now` and moves only through Advance, which the frame loop calls.
void Fix(DateTime now, std::chrono::minutes zoneOffset = {});
void Advance(double seconds);
void Release();

}  // namespace WallClock
}  // namespace qb
