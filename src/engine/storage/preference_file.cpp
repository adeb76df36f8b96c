/*
 * Reads and writes the whole preference table through a short-lived SQLite connection. Each call
 * opens its own Connection, runs its statements through Run and closes it on return or on an
 * exception. Check turns SQLite's failures into StorageError, which tells damaged content from a
 * disk that refuses and carries the DiskTrouble behind it.
 */
#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace dunholt {
namespace {

// A lock held by another connection is waited for this long; after that the statement fails as
// busy, which does not count as damage.
constexpr int kLockWaitMs = 50;

// Closing rolls back a transaction that is still open.
class Connection {
 public:
  // SQLite usually hands out a handle even when opening fails. It is stored before the check so
  // that the error text can be read from it and it is closed when the check throws.
  Connection(const std::filesystem::path& file, int flags) : file_(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    database_.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kLockWaitMs);
  }

  // Runs one statement and returns the cells of its rows, one after the other.
  std::vector<std::string> Run(const char* sql,
                               std::initializer_list<std::string_view> bound = {}) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    // Finalises the statement on an exception too; sqlite3_close refuses to close a connection
    // that still has one.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement,
                                                                           sqlite3_finalize);
    int index = 0;
    for (std::string_view text : bound) {
      // Parameters count from 1. SQLITE_STATIC makes no copy, so the bound texts must stay alive
      // until the statement is finalised.
      Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8));
    }
    std::vector<std::string> cells;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        // The length comes from the byte count, so a text with a zero byte inside is kept whole.
        cells.emplace_back(text, text + sqlite3_column_bytes(statement, column));
      }
    }
    return cells;
  }

 private:
  int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    throw StorageError(
        sqlite3_errmsg(database_.get()),
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR,
        Trouble(result));
  }

  DiskTrouble Trouble(int result) const {
    // The low byte is the primary code: the extended code 1032 & 0xff gives 8, SQLITE_READONLY.
    switch (result & 0xff) {
      case SQLITE_FULL:
        return DiskTrouble::Full;
      case SQLITE_READONLY:
      case SQLITE_PERM:
        return DiskTrouble::ReadOnly;
      case SQLITE_CANTOPEN:
        return TroubleOpening();
      default:
        return TroubleOf(sqlite3_system_errno(database_.get()));
    }
  }

  // The database names the error of its last, read-only try: an unwritable folder read as missing.
  DiskTrouble TroubleOpening() const {
    std::error_code ignored;
    const std::filesystem::path& place =
        std::filesystem::exists(file_, ignored) ? file_ : file_.parent_path();
    // Asks about the file, or about its folder where there is no file: a write-protected folder
    // gives EACCES and so ReadOnly, an absent one ENOENT and so Missing.
    if (faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) != 0) return TroubleOf(errno);
    return TroubleOf(sqlite3_system_errno(database_.get()));
  }

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

}  // namespace

DiskTrouble TroubleOf(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return DiskTrouble::Full;
    case EROFS:
    case EACCES:
    case EPERM:
      return DiskTrouble::ReadOnly;
    case ENOENT:
    case ENOTDIR:
      return DiskTrouble::Missing;
    default:
      return DiskTrouble::Other;
  }
}

PreferenceStore::Values ReadPreferenceFile(const std::filesystem::path& file, Access access) {
  // Neither mode creates the file, so an absent one is an error and not an empty store.
  Connection database(file,
                      access == Access::Repairing ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
  // A sound database answers with the single row `ok`. A file of zero bytes passes as an empty
  // database, but then fails as damaged at the SELECT, for want of the table.
  if (database.Run("PRAGMA integrity_check") != std::vector<std::string>{"ok"}) {
    throw StorageError("the integrity check failed", true);
  }
  std::vector<std::string> cells = database.Run("SELECT key, value FROM prefs");
  PreferenceStore::Values values;
  // Cells alternate between key and value: two rows give key, value, key, value.
  for (std::size_t i = 0; i < cells.size(); i += 2) values[cells[i]] = std::move(cells[i + 1]);
  return values;
}

void WritePreferenceFile(const std::filesystem::path& file, const PreferenceStore::Values& values,
                         Durability durability) {
  Connection database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Has to come before BEGIN, as SQLite does not change this setting inside a transaction. OFF
  // leaves the flushing to the system, so the data outlives the process but perhaps not a power
  // cut.
  if (durability == Durability::SurvivesKill) database.Run("PRAGMA synchronous = OFF");
  // A save rewrites a few long texts within one frame, and its cost is the number of pages.
  database.Run("PRAGMA page_size = 32768");
  database.Run("PRAGMA secure_delete = OFF");
  // Takes the write lock at once, so a lock held elsewhere stops the save before it has changed a
  // row.
  database.Run("BEGIN IMMEDIATE");
  database.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  // Emptying the table first drops deleted keys. If an insert fails, closing without COMMIT brings
  // the old rows back.
  database.Run("DELETE FROM prefs");
  for (const auto& [key, value] : values) {
    database.Run("INSERT INTO prefs(key, value) VALUES(?, ?)", {key, value});
  }
  database.Run("COMMIT");
}

}  // namespace dunholt
