#pragma once

// What the source files of PlayerDataManager share. Nobody else includes this.

#include <limits>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "game/profile/crypto_prefs.h"
#include "game/profile/player_data_manager.h"
#include "game/profile/profile_keys.h"
#include "game/profile/profile_text.h"

namespace qb {

// An imported profile can hold any number, so sums stop at the ends of the range.
inline int SaturatingSum(int64_t a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class T>
T ValueOr(const OrderedMap<int, T>& map, int id, const T& fallback) {
  const T* value = map.Find(id);
  return value ? *value : fallback;
}

inline int ReadPlain(const IntKey& key) { return Prefs().GetInt(key.name, key.fallback); }
inline float ReadPlain(const FloatKey& key) { return Prefs().GetFloat(key.name, key.fallback); }
inline std::string ReadPlain(const TextKey& key) { return Prefs().GetString(key.name, key.fallback); }

template <class T>
T PlayerDataManager::Read(const ProfileKey<T>& key) {
  if constexpr (std::is_same_v<T, int>) {
    return GetInt_VelquonData(key.name, key.fallback);
  } else if constexpr (std::is_same_v<T, float>) {
    return GetFloat_VelquonData(key.name, key.fallback);
  } else {
    return GetString_VelquonData(key.name, key.fallback);
  }
}

// Reads without creating a missing record.
template <class T>
T PlayerDataManager::Peek(const ProfileKey<T>& key) {
  return CryptoPrefs::HasKey(key.name) ? Read(key) : ReadPlain(key);
}

template <class T>
void PlayerDataManager::Write(const ProfileKey<T>& key, const T& value) {
  if constexpr (std::is_same_v<T, int>) {
    SetInt_VelquonData(key.name, value);
  } else if constexpr (std::is_same_v<T, float>) {
    SetFloat_VelquonData(key.name, value);
  } else {
    SetString_VelquonData(key.name, value);
  }
}

// Writes, saves and returns the value.
template <class T>
T PlayerDataManager::Store(const ProfileKey<T>& key, const T& value) {
  Write(key, value);
  Prefs().Save();
  return value;
}

// Only reading fails over. A save that the disk refuses says nothing about the record, and must not retire it.
template <class T>
T PlayerDataManager::ReadOrFailOver(const TextKey& key) {
  try {
    return FromProfileText<T>(Read(key));
  } catch (const std::exception&) {
    AddFailCrySaveList(key.name);
  }
  try {
    return FromProfileText<T>(Read(key));
  } catch (const std::exception& failure) {
    Log::Error("the plain value of {} is unreadable too: {}", key.name, failure.what());
    return FromProfileText<T>(key.fallback);
  }
}

}  // namespace qb
