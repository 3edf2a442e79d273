#pragma once

#include <cstdio>
#include <optional>

#include "engine/platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qb {

// The disk side of Preferences: one SQLite table in write-ahead mode, in a folder locked for this process.
// Every failure but damage throws a PreferencesError.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::filesystem::path& folder);

  // Opens or creates the file and reads all of it. Gives nothing when it is damaged, and leaves it untouched.
  // A journal that held saves which could not be taken back is copied aside first, with the file as it was.
  std::optional<PreferenceValues> Load();
  // Renames the file and its journal to a name not yet taken, and returns that.
  std::filesystem::path SetAside();
  // Where Load copied a journal; empty when it took all of it.
  const std::filesystem::path& SetAsideJournal() const { return setAsideJournal; }

  // One transaction. A key that `values` lacks is deleted. `isSynced` waits until the disk has it.
  void Write(const PreferenceValues& values, const std::set<std::string>& keys, bool isSynced);
  void Sync();

 private:
  struct Closer {
    void operator()(std::FILE* handle) const;
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* handle) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  std::filesystem::path FreeName() const;
  void KeepJournal(const std::string& journal);
  void Connect();
  bool IsIntact();
  PreferenceValues ReadAll();
  void WriteOne(const std::string& key, const PreferenceValue* value);
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  int Check(int status) const;

  std::filesystem::path path;
  std::filesystem::path setAsideJournal;
  std::unique_ptr<std::FILE, Closer> lock;
  std::unique_ptr<sqlite3, Closer> database;
  Statement put;
  Statement erase;
};

}  // namespace qb
