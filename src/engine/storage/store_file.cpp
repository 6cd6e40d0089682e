/*
 * Reads and writes the settings table through the one connection it owns. ReadAll turns rows into
 * values by the storage class that SQLite reports for each, and Write applies a set of changes in
 * a single transaction, where an empty value stands for a deletion. SQLite's errors leave as
 * exceptions, and the changes stay with the caller, who can offer them again.
 */
#include "engine/storage/store_file.h"

#include <atomic>
#include <limits>
#include <optional>

#include <sqlite3.h>

#include "base/guard.h"
#include "base/log.h"

namespace hx {
namespace {

using SqliteFile::Check;
using SqliteFile::Compile;
using SqliteFile::Statement;
using SqliteFile::TextAt;

std::atomic<bool> isDiskFullSimulated = false;

/// Nothing for what we never write: bytes, a null, an integer wider than 32 bits.
std::optional<StoredValue> ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, column);
      // A stored 3000000000 is refused here, where a plain cast would turn it into another number.
      if (number < std::numeric_limits<int32_t>::min() ||
          number > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return static_cast<int32_t>(number);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT: return TextAt(row, column);
    default: return std::nullopt;
  }
}

// A deletion has no second parameter to bind, yet std::visit needs an overload for this kind too.
void Bind(sqlite3_stmt*, int, std::monostate) {}
void Bind(sqlite3_stmt* statement, int index, int32_t value) {
  Check(sqlite3_bind_int(statement, index, value));
}
void Bind(sqlite3_stmt* statement, int index, float value) {
  Check(sqlite3_bind_double(statement, index, value));
}
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC makes no copy, so the text must stay in place until the statement has run. In
  // Write it belongs to the changes, which outlive both statements.
  Check(
      sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

}  // namespace

StoreFile::StoreFile(SqliteFile::Handle database) : _database(std::move(database)) {}

StoredValues StoreFile::ReadAll() {
  StoredValues values;
  const Statement rows = Compile(_database.get(), "SELECT key, value FROM settings");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = TextAt(rows.get(), 0);
    if (std::optional<StoredValue> value = ValueAt(rows.get(), 1)) {
      values[std::move(key)] = std::move(*value);
    } else {
      Log::Warning(
          "The stored setting {} holds a value of no kind that the game writes; it is read as "
          "missing",
          key);
    }
  }
  return values;
}

void StoreFile::SimulateFullDisk(bool isFull) { isDiskFullSimulated = isFull; }

void StoreFile::Write(const StoredValues& changes, bool durable) {
  if (isDiskFullSimulated) Check(SQLITE_FULL);
  sqlite3* database = _database.get();
  // Declared before the statements, so it runs after they are finalized. Once a commit has
  // succeeded, or SQLite has rolled back by itself, autocommit is on again and there is nothing to
  // undo. A transaction left open would make the next BEGIN fail.
  const ScopeExit rollBack([database] {
    if (!sqlite3_get_autocommit(database))
      sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
  });
  const Statement put = Compile(database, "REPLACE INTO settings (key, value) VALUES (?, ?)");
  const Statement remove = Compile(database, "DELETE FROM settings WHERE key = ?");
  Execute("BEGIN");
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = (std::holds_alternative<std::monostate>(value) ? remove : put).get();
    Bind(statement, 1, key);
    std::visit([statement](const auto& held) { Bind(statement, 2, held); }, value);
    Check(sqlite3_step(statement));
    sqlite3_reset(statement);
  }
  // Should the checkpoint after this throw, the changes are committed already, and writing them
  // again gives the same rows.
  Execute("COMMIT");
  // A checkpoint syncs the earlier transactions too.
  if (durable) Execute("PRAGMA wal_checkpoint");
}

void StoreFile::Execute(const char* sql) { SqliteFile::Execute(_database.get(), sql); }

}  // namespace hx
