#pragma once

#include <string>

#include "engine/platform/platform.h"

namespace qb {

// Changes one character in the stored value of the key's record, and saves, as a stray write on the disk would.
inline void DamageRecord(const std::string& key) {
  std::string record = Prefs().GetString("CRY_" + key);
  record.at(60) ^= 1;
  Prefs().SetString("CRY_" + key, record);
  Prefs().Save();
}

}  // namespace qb
