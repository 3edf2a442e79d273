/*
 * Looks up colours by name. Resolve peels the shade marks off the end by recursion, then tries its
 * own names, then the common palette; a palette without a common one parses the text as a colour.
 */
#include "engine/render/model/palette.h"

#include <stdexcept>

#include "engine/base/json.h"

namespace qb {
namespace {

constexpr Color ONE_SHADE_DARKER{0.8f, 0.76f, 0.84f};  // Leans to violet, as painted shadows do.
constexpr float ONE_SHADE_LIGHTER = 0.28f;

}  // namespace

void Palette::AddDefaults(const Json& entries) {
  for (const auto& [name, color] : entries.items()) named.emplace(name, Resolve(color.get<std::string>()));
}

void Palette::AddOverrides(const Json& entries) {
  // The new colour is resolved before the old one is replaced, so "red" may be redefined as
  // "red-".
  for (const auto& [name, color] : entries.items()) named.insert_or_assign(name, Resolve(color.get<std::string>()));
}

Color Palette::Resolve(std::string_view text) const {
  const std::string_view base = text.substr(0, text.size() - 1);
  // Marks add up: two of them turn a red of 1 into 0.64.
  if (text.ends_with('-')) return Resolve(base) * ONE_SHADE_DARKER;
  if (text.ends_with('+')) return Lerp(Resolve(base), colors::WHITE, ONE_SHADE_LIGHTER);
  if (const auto entry = named.find(text); entry != named.end()) return entry->second;
  if (common) return common->Resolve(text);
  if (const auto color = Color::Parse(text)) return *color;
  throw std::runtime_error("unknown colour \"" + std::string(text) + "\"");
}

}  // namespace qb
