/*
 * Damages JSON step by step with seeded random draws. Damaged parses a text: if that works it is
 * usually twisted as a value and written back, otherwise bytes or the whole text are swapped.
 * Twisted and TwistInside call each other to walk down one random branch until something changes.
 * The draws share one stream, so an extra draw shifts the later ones.
 */
#include "mangler.h"

#include <limits>

namespace qb {
namespace {

using Limits = std::numeric_limits<float>;

constexpr int64_t ODD_INTEGERS[] = {-1, 0, 1, 5, 255, 999, 99'999, INT32_MAX, INT32_MIN, INT32_MAX - 1, UINT32_MAX};
constexpr float ODD_FLOATS[] = {
    0, -1, 1e-30f, 300, -9'000, 99'000, Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
const std::string ODD_TEXTS[] = {"",
                                 "0",
                                 "1",
                                 "-1",
                                 "2147483647",
                                 "true",
                                 "false",
                                 "{}",
                                 "[]",
                                 "{0}{}%s",
                                 ",,",
                                 "11_0",
                                 "stopped",
                                 "<size=9999><color=",
                                 "\n",
                                 "../",
                                 "バナナ🍌",
                                 "nan",
                                 std::string(5000, 'W')};
constexpr int PLAUSIBLE_IDS = 120;

}  // namespace

Json Mangler::Twisted(Json value) {
  if (OnceIn(16)) return OddValue();
  if (value.is_number()) return OddNumber(!value.is_number_float());
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_string()) {
    // The string "true" parses to a boolean, is flipped and goes back as the string "false".
    const std::optional<Json> held = ParseJson(value.get<std::string>());
    return held && !OnceIn(4) ? WriteJson(Twisted(*held)) : Pick(ODD_TEXTS);
  }
  // Null, {} and [] have no member to pick, so they stop here and TwistInside can count on at
  // least one.
  if (value.empty()) return OddValue();
  TwistInside(value);
  return value;
}

void Mangler::TwistInside(Json& list) {
  const auto member = std::next(list.begin(), Below(Count(list)));
  // Five in six go deeper; one in twelve loses the member and one in twelve doubles it.
  if (!OnceIn(6)) {
    *member = Twisted(*member);
  } else if (OnceIn(2)) {
    list.erase(member);
  } else if (list.is_array()) {
    // The copy is made first, because growing the array can move the member it is taken from.
    list.push_back(Json(*member));
  } else {
    // An object can't hold a key twice, so the copy goes under a number written as text, replacing
    // what was there.
    list[WriteJson(OddNumber(true))] = Json(*member);
  }
}

Json Mangler::OddNumber(bool isWhole) {
  if (!isWhole) return Pick(ODD_FLOATS);
  return OnceIn(2) ? Pick(ODD_INTEGERS) : Below(PLAUSIBLE_IDS);
}

Json Mangler::OddValue() {
  return Pick(std::array<Json, 7>{nullptr, true, OddNumber(true), OddNumber(false), Pick(ODD_TEXTS),
                                  Json::array({OddNumber(true)}), Json::object()});
}

std::string Mangler::Garbled(std::string bytes) {
  do {
    const size_t place = Below(Count(bytes));
    const std::string noise(1, static_cast<char>(Below(256)));
    switch (Below(4)) {
      case 0: bytes.resize(place); break;
      case 1: bytes.erase(place, 1); break;
      case 2: bytes.insert(place, noise); break;
      default: bytes.replace(place, 1, noise);
    }
  } while (OnceIn(2));
  return bytes;
}

std::string Mangler::Damaged(const std::string& text) {
  std::optional<Json> value = ParseJson(text);
  if (!value || OnceIn(8)) return OnceIn(4) ? Pick(ODD_TEXTS) : Garbled(text);
  do value = Twisted(*value);
  while (OnceIn(2));
  return WriteJson(*value);
}

}  // namespace qb
