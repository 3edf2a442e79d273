#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/base/event.h"

namespace qb {

class PreferenceFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

// The message is fit to be shown to the player.
struct PreferencesError : std::runtime_error {
  // Why the disk refused, where the system said.
  enum class Cause { Other, NoRoom, ReadOnly };

  explicit PreferencesError(const std::string& message, Cause cause = Cause::Other)
      : runtime_error(message), cause(cause) {}

  Cause cause;
};

// How soon a save must outlast a power cut. A kill it always outlasts.
enum class Sync { Later, Now };

// Small typed values by key. Reads and writes work on memory; Save puts all changes since the last save on disk in one
// step, so a process killed at any moment leaves a whole save behind.
class Preferences {
 public:
  // Lives in memory only, until it is opened.
  Preferences();
  ~Preferences();

  // Replaces the content by that of the store in `folder`, creating it where needed, and keeps other processes out of
  // the folder. A damaged file is moved aside, never overwritten, and the store then starts empty: see SetAsideFile.
  // Throws when the folder is in use or out of reach.
  void Open(const std::filesystem::path& folder);
  // Where Open moved a damaged file; empty when there was none.
  const std::filesystem::path& SetAsideFile() const { return setAsideFile; }
  // Where Open kept a copy of a journal that held saves which the store could not take back, together with the file
  // as it was found; empty when there was none. The store then goes on from the saves before the damage.
  const std::filesystem::path& SetAsideJournal() const { return setAsideJournal; }

  bool HasKey(const std::string& key) const { return values.contains(key); }
  // An absent key, or one that holds another type, gives the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  const PreferenceValues& All() const { return values; }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(const std::string& key);

  // Throws when the disk refuses. The earlier save then stands, and the changes wait for the next one.
  void Save();
  // Holds back every save that `change` asks for, and saves once at its end: all of it reaches the disk, or none.
  // When `change` throws or the disk refuses, its changes are undone here too, and the failure passes on.
  // Sync::Now waits until the disk has it, which takes a millisecond or more.
  void SaveTogether(const std::function<void()>& change, Sync sync = Sync::Later);
  // Saves and waits until the disk has it, which also outlasts a power cut. Slow: for pausing and quitting.
  void Flush();
  bool HasUnsavedChanges() const { return !changedKeys.empty(); }

  // Raised by every save that the disk refuses, before the failure is thrown.
  Event<const PreferencesError&> onSaveFailed;

 private:
  void Set(const std::string& key, PreferenceValue value);
  void Remember(const std::string& key);
  void Write(Sync sync);
  void Undo();

  PreferenceValues values;
  std::set<std::string> changedKeys;
  bool isSaveHeld = false;
  Sync heldSync = Sync::Later;
  // While a save is held: what each key changed since held on to before, or nothing for a key that was absent.
  std::map<std::string, std::optional<PreferenceValue>> before;
  std::set<std::string> changedBefore;
  std::unique_ptr<PreferenceFile> file;
  std::filesystem::path setAsideFile;
  std::filesystem::path setAsideJournal;
};

}  // namespace qb
