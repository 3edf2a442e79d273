/*
 * Keeps the values in a map and the keys changed since the last save in a set; a save hands both
 * to the file, which writes just those keys. During SaveTogether, Remember notes the old values so
 * that Undo can put them back. Until Open succeeds, changes live in memory alone.
 */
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
  // Lets go of the old folder's lock first, so that the same folder can be opened again.
  file.reset();
  auto opened = std::make_unique<PreferenceFile>(folder);
  std::optional<PreferenceValues> stored = opened->Load();
  setAsideFile = stored ? std::filesystem::path() : opened->SetAside();
  // SetAside has vacated the name, so the second Load creates an empty store there.
  values = stored ? std::move(*stored) : opened->Load().value();
  setAsideJournal = opened->SetAsideJournal();
  changedKeys.clear();
  file = std::move(opened);
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Find(values, key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const { return Find(values, key, fallback); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Find(values, key, fallback);
}

void Preferences::Set(const std::string& key, PreferenceValue value) {
  Remember(key);
  values.insert_or_assign(key, std::move(value));
  changedKeys.insert(key);
}

void Preferences::DeleteKey(const std::string& key) {
  if (!values.contains(key)) return;
  Remember(key);
  values.erase(key);
  changedKeys.insert(key);
}

void Preferences::Remember(const std::string& key) {
  // Only the first change of a key counts: with a value of 5, setting 7 and then 9 keeps 5 for
  // Undo.
  if (!isSaveHeld || before.contains(key)) return;
  const auto found = values.find(key);
  before.emplace(key, found == values.end() ? std::nullopt : std::optional(found->second));
}

void Preferences::Save() {
  if (!isSaveHeld) Write(Sync::Later);
}

void Preferences::Write(Sync sync) {
  if (!file || !HasUnsavedChanges()) return changedKeys.clear();
  try {
    file->Write(values, changedKeys, sync == Sync::Now);
  } catch (const PreferencesError& failure) {
    onSaveFailed(failure);
    throw;
  }
  changedKeys.clear();
}

void Preferences::SaveTogether(const std::function<void()>& change, Sync sync) {
  if (isSaveHeld) {
    // A nested call joins the outer save and can raise its urgency to Now, but never lower it.
    if (sync == Sync::Now) heldSync = sync;
    return change();
  }
  isSaveHeld = true;
  heldSync = sync;
  changedBefore = changedKeys;
  try {
    change();
    // The hold ends before the write but still inside the try, so a refused write is undone just
    // like a throwing `change`.
    isSaveHeld = false;
    Write(heldSync);
  } catch (...) {
    isSaveHeld = false;
    Undo();
    throw;
  }
  before.clear();
}

void Preferences::Undo() {
  for (auto& [key, value] : before) {
    if (value) {
      values.insert_or_assign(key, std::move(*value));
    } else {
      values.erase(key);
    }
  }
  before.clear();
  // Keys that were already waiting before the call stay due for the next save.
  changedKeys = std::move(changedBefore);
}

void Preferences::Flush() {
  Save();
  if (!file) return;
  try {
    file->Sync();
  } catch (const PreferencesError& failure) {
    onSaveFailed(failure);
    throw;
  }
}

}  // namespace qb
