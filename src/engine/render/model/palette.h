#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/json_fwd.h"

namespace qb {

// The colour names in force at one place in a model.
class Palette {
 public:
  // `common` answers for the names that this one does not know, and must outlive it.
  explicit Palette(const Palette* common = nullptr) : common(common) {}

  // Both take an object of names and colours. Defaults yield to the names already known; overrides replace them.
  void AddDefaults(const Json& entries);
  void AddOverrides(const Json& entries);

  // Reads a name or "#RRGGBB", made darker by each "-" after it and lighter by each "+". Throws for an unknown name.
  Color Resolve(std::string_view text) const;

 private:
  const Palette* common;
  std::map<std::string, Color, std::less<>> named;
};

}  // namespace qb
