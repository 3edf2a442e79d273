/*
 * Converts the profile's values to text and back. Lists and maps go through JSON: ParseCollection
 * checks the outer kind, ScalarText reduces each element to plain text, and the scalar
 * FromProfileText of the element's type reads that, so a quoted number is accepted like a bare
 * one. Reading is strict: one bad element or map key throws, and no partly filled collection is
 * returned.
 */
#include "game/profile/profile_text.h"

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace qb {
namespace {

Json ParseCollection(const std::string& source, Json::value_t kind) {
  // An empty object stands for an empty collection of either kind, so a list stored as "{}" reads
  // as empty instead of failing the kind check below.
  if (source == "{}") return Json(kind);
  std::optional<Json> parsed = ParseJson(source);
  if (!parsed || parsed->type() != kind) {
    throw std::invalid_argument(std::string("not a JSON ") + Json(kind).type_name());
  }
  return std::move(*parsed);
}

template <class T>
std::vector<T> ParseList(const std::string& source) {
  std::vector<T> list;
  for (const Json& element : ParseCollection(source, Json::value_t::array)) {
    list.push_back(FromProfileText<T>(ScalarText(element)));
  }
  return list;
}

template <class T>
OrderedMap<int, T> ParseMap(const std::string& source) {
  // Needs a name of its own: items() only refers to the object, and a temporary could be gone
  // before the loop runs.
  const Json members = ParseCollection(source, Json::value_t::object);
  OrderedMap<int, T> map;
  for (const auto& [name, value] : members.items()) {
    map[FromProfileText<int>(name)] = FromProfileText<T>(ScalarText(value));
  }
  return map;
}

template <class T>
std::string WriteMap(const OrderedMap<int, T>& map) {
  Json members = Json::object();
  for (const auto& [id, value] : map) members[std::to_string(id)] = value;
  return WriteJson(members);
}

}  // namespace

std::string ToProfileText(int value) { return std::to_string(value); }
// Seven significant digits do not carry every float through: 16777216 is written as 1.677722E+07
// and reads back as 16777220.
std::string ToProfileText(float value) { return fmt::format("{:.7G}", value); }
std::string ToProfileText(bool value) { return value ? "True" : "False"; }
std::string ToProfileText(const IdList& ids) { return WriteJson(ids); }
std::string ToProfileText(const std::vector<std::string>& texts) { return WriteJson(texts); }
std::string ToProfileText(const IdMap& numbers) { return WriteMap(numbers); }
std::string ToProfileText(const CustomTitles& titles) { return WriteMap(titles); }

template <>
int FromProfileText(const std::string& source) {
  if (const std::optional<int> value = text::ParseInt(source)) return *value;
  throw std::invalid_argument("not a whole number: " + source);
}

template <>
float FromProfileText(const std::string& source) {
  const std::optional<float> value = text::ParseFloat(source);
  // Infinity and NaN are refused here even if the parser accepts their spelling.
  if (value && std::isfinite(*value)) return *value;
  throw std::invalid_argument("not a number: " + source);
}

template <>
bool FromProfileText(const std::string& source) {
  // Case is ignored, so "True", "true" and "TRUE" all read as true.
  const std::string word = text::ToLower(source);
  if (word != "true" && word != "false") throw std::invalid_argument("neither true nor false: " + source);
  return word == "true";
}

template <>
std::string FromProfileText(const std::string& source) {
  return source;
}

template <>
IdList FromProfileText(const std::string& source) {
  return ParseList<int>(source);
}

template <>
std::vector<std::string> FromProfileText(const std::string& source) {
  return ParseList<std::string>(source);
}

template <>
IdMap FromProfileText(const std::string& source) {
  return ParseMap<int>(source);
}

template <>
CustomTitles FromProfileText(const std::string& source) {
  return ParseMap<std::string>(source);
}

std::string ScalarText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return WriteJson(value);
  throw std::invalid_argument(std::string("a JSON ") + value.type_name() + " in place of a text or a number");
}

}  // namespace qb
