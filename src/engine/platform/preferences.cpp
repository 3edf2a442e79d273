#include "engine/platform/preferences.h"

#include <utility>

#include "engine/platform/preference_file.h"

namespace qb {
namespace {

template <class T>
T Find(const PreferenceValues& values, const std::string& key, const T& fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::Open(const std::filesystem::path& folder) {
  file.reset();
  auto opened = std::make_unique<PreferenceFile>(folder);
  std::optional<PreferenceValues> stored = opened->Load();
  setAsideFile = stored ? std::filesystem::path() : opened->SetAside();
  values = stored ? std::move(*stored) : opened->Load().value();
  changedKeys.clear();
  file = std::move(opened);
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Find(values, key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const { return Find(values, key, fallback); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Find(values, key, fallback);
}

void Preferences::Set(const std::string& key, PreferenceValue value) {
  values.insert_or_assign(key, std::move(value));
  changedKeys.insert(key);
}

void Preferences::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) changedKeys.insert(key);
}

void Preferences::Save() {
  if (isSaveHeld) return;
  if (file && HasUnsavedChanges()) file->Write(values, changedKeys);
  changedKeys.clear();
}

void Preferences::SaveTogether(const std::function<void()>& change) {
  const bool wasHeld = std::exchange(isSaveHeld, true);
  try {
    change();
  } catch (...) {
    isSaveHeld = wasHeld;
    throw;
  }
  isSaveHeld = wasHeld;
  Save();
}

void Preferences::Flush() {
  Save();
  if (file) file->Sync();
}

}  // namespace qb
