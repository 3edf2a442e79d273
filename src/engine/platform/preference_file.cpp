#include "engine/platform/preference_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/platform/journal_check.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

constexpr const char* JOURNAL_SUFFIX = "-wal";
constexpr const char* PART_SUFFIX = ".part";  // of a copy not yet whole

struct DamageError : PreferencesError {
  using PreferencesError::PreferencesError;
};

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

bool HasContent(const fs::path& path) { return fs::exists(path) && !fs::is_empty(path); }

std::string Content(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::string content{std::istreambuf_iterator<char>(stream), {}};
  if (!stream) throw PreferencesError(fmt::format("cannot read {}", path.string()));
  return content;
}

// Gives 0 once the disk holds all of `content` under `target`, else the system's error.
int WriteSynced(const fs::path& target, std::string_view content) {
  const int handle = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0) return errno;
  int error = 0;
  for (size_t done = 0; done < content.size() && !error;) {
    const ssize_t written = write(handle, content.data() + done, content.size() - done);
    if (written > 0) done += static_cast<size_t>(written);
    if (written == 0) error = EIO;
    if (written < 0 && errno != EINTR) error = errno;
  }
  if (!error && fsync(handle) != 0) error = errno;
  if (close(handle) != 0 && !error) error = errno;
  return error;
}

// So that the new names outlast a power cut too.
int SyncFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return errno;
  const int error = fsync(handle) == 0 ? 0 : errno;
  close(handle);
  return error;
}

PreferencesError::Cause CauseOf(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return PreferencesError::Cause::NoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return PreferencesError::Cause::ReadOnly;
    default: return PreferencesError::Cause::Other;
  }
}

PreferencesError::Cause CauseOf(int status, int systemError) {
  switch (status & 0xff) {
    case SQLITE_FULL: return PreferencesError::Cause::NoRoom;
    case SQLITE_READONLY:
    case SQLITE_PERM: return PreferencesError::Cause::ReadOnly;
    default: return CauseOf(systemError);
  }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite's way to store "not a number"
    default: return ColumnText(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

void PreferenceFile::Closer::operator()(std::FILE* handle) const { std::fclose(handle); }
void PreferenceFile::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }
void PreferenceFile::Closer::operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }

PreferenceFile::PreferenceFile(const fs::path& folder) : path(folder / "preferences.db") {
  std::error_code ignored;  // a folder that cannot be made shows when the lock cannot be opened
  fs::create_directories(folder, ignored);
  lock.reset(std::fopen((folder / "preferences.lock").c_str(), "ae"));
  if (!lock) {
    const int error = errno;
    throw PreferencesError(fmt::format("cannot use the folder {}: {}", folder.string(), std::strerror(error)),
                           CauseOf(error));
  }
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
    throw PreferencesError(fmt::format("another copy of the game is already using {}", folder.string()));
  }
}

std::optional<PreferenceValues> PreferenceFile::Load() {
  // SQLite would take a journal without its file for litter and delete it.
  const fs::path journalPath = WithSuffix(path, JOURNAL_SUFFIX);
  if (!HasContent(path) && HasContent(journalPath)) return std::nullopt;
  // SQLite's recovery stops at the first damaged frame of the journal, and will later overwrite what it left.
  const std::string journal = HasContent(journalPath) ? Content(journalPath) : std::string();
  try {
    Connect();
    if (!IsIntact()) return std::nullopt;
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    PreferenceValues values = ReadAll();
    if (HoldsSavesBeyondRecovery(journal)) KeepJournal(journal);  // Nothing has written to the file yet.
    put = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    erase = Prepare("DELETE FROM preferences WHERE key = ?");
    Check(sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
    return values;
  } catch (const DamageError&) {
    return std::nullopt;
  }
}

// A kill between the two renames of a kept copy leaves its journal under its own name and its file under the part
// name. Both were whole on the disk before either was renamed, so that copy is finished here. Part names of a copy
// that never got so far are cleared, and its number is taken again.
fs::path PreferenceFile::FreeName() const {
  const auto partOf = [](const fs::path& half) { return WithSuffix(half, PART_SUFFIX); };
  for (int number = 1;; ++number) {
    fs::path target = path.parent_path() / fmt::format("preferences-damaged-{}.db", number);
    const fs::path journal = WithSuffix(target, JOURNAL_SUFFIX);
    std::error_code ignored;
    if (!fs::exists(target) && fs::exists(journal) && fs::exists(partOf(target))) {
      fs::rename(partOf(target), target, ignored);
    }
    if (fs::exists(target) || fs::exists(journal)) continue;
    for (const fs::path& half : {target, journal}) fs::remove(partOf(half), ignored);
    return target;
  }
}

fs::path PreferenceFile::SetAside() {
  database.reset();
  fs::path target = FreeName();
  for (const char* suffix : {JOURNAL_SUFFIX, ""}) {
    if (fs::exists(WithSuffix(path, suffix))) fs::rename(WithSuffix(path, suffix), WithSuffix(target, suffix));
  }
  return target;
}

// The copy is made before the store writes anything, so a person can still mend the journal and put both back. Both
// halves are written under other names first and take their own only once the disk holds all of both: a kept copy is
// always whole, and one that could not be made leaves nothing, so that the next try takes the same number.
void PreferenceFile::KeepJournal(const std::string& journal) {
  const fs::path target = FreeName();
  const std::pair<fs::path, std::string> halves[] = {{WithSuffix(target, JOURNAL_SUFFIX), journal},
                                                     {target, Content(path)}};
  const auto partOf = [](const fs::path& half) { return WithSuffix(half, PART_SUFFIX); };
  int error = 0;
  for (const auto& [half, content] : halves) {
    if (!error) error = WriteSynced(partOf(half), content);
  }
  for (const auto& [half, content] : halves) {
    if (!error && std::rename(partOf(half).c_str(), half.c_str()) != 0) error = errno;
  }
  if (!error) error = SyncFolder(target.parent_path());
  if (error) {
    std::error_code ignored;
    for (const auto& [half, content] : halves) {
      fs::remove(partOf(half), ignored);
      fs::remove(half, ignored);
    }
    throw PreferencesError(
        fmt::format("cannot keep the damaged journal of {}: {}", path.string(), std::strerror(error)), CauseOf(error));
  }
  setAsideJournal = target;
}

void PreferenceFile::Write(const PreferenceValues& values, const std::set<std::string>& keys, bool isSynced) {
  // In write-ahead mode only a full sync waits for the journal to reach the disk at its commit.
  if (isSynced) Execute("PRAGMA synchronous = FULL");
  try {
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      WriteOne(key, found == values.end() ? nullptr : &found->second);
    }
    Execute("COMMIT");
  } catch (const PreferencesError&) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // fails when SQLite has done so already
    if (isSynced) sqlite3_exec(database.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    throw;
  }
  if (isSynced) Execute("PRAGMA synchronous = NORMAL");
}

void PreferenceFile::Sync() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void PreferenceFile::Connect() {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  database.reset(handle);
  Check(status);
  // Until the file has proved sound, closing must not fold the journal into it.
  Check(sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
  Execute("PRAGMA locking_mode = EXCLUSIVE");
}

bool PreferenceFile::IsIntact() {
  const Statement verdict = Prepare("PRAGMA quick_check");
  return Check(sqlite3_step(verdict.get())) == SQLITE_ROW && ColumnText(verdict.get(), 0) == "ok";
}

PreferenceValues PreferenceFile::ReadAll() {
  PreferenceValues values;
  const Statement row = Prepare("SELECT key, value FROM preferences");
  while (Check(sqlite3_step(row.get())) == SQLITE_ROW) values[ColumnText(row.get(), 0)] = ColumnValue(row.get(), 1);
  return values;
}

void PreferenceFile::WriteOne(const std::string& key, const PreferenceValue* value) {
  sqlite3_stmt* statement = value ? put.get() : erase.get();
  Check(Bind(statement, 1, key));
  if (value) Check(std::visit([&](const auto& typed) { return Bind(statement, 2, typed); }, *value));
  sqlite3_step(statement);
  Check(sqlite3_reset(statement));  // repeats the step's error
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PreferenceFile::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

int PreferenceFile::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  // SQLite keeps the system's error only for some of its calls; otherwise it is still in errno.
  const int lastError = errno;
  const int systemError =
      database && sqlite3_system_errno(database.get()) ? sqlite3_system_errno(database.get()) : lastError;
  const std::string message = fmt::format("cannot use {}: {}", path.string(), sqlite3_errstr(status));
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamageError(message);
  throw PreferencesError(message, CauseOf(status, systemError));
}

}  // namespace qb
