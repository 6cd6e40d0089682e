#include "engine/storage/store_file.h"

#include <atomic>

#include <sqlite3.h>

#include "base/guard.h"

namespace hx {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

std::atomic<bool> isDiskFullSimulated = false;

int Check(int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Our statements are sound, so a plain error means that the tables are not ours.
  const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw StoreFile::Error(sqlite3_errstr(code), isDamage);
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT: return TextAt(row, column);
    default: return {};
  }
}

void Bind(sqlite3_stmt*, int, std::monostate) {}
void Bind(sqlite3_stmt* statement, int index, int32_t value) {
  Check(sqlite3_bind_int(statement, index, value));
}
void Bind(sqlite3_stmt* statement, int index, float value) {
  Check(sqlite3_bind_double(statement, index, value));
}
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  Check(
      sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

}  // namespace

StoreFile::StoreFile(const std::string& path) : _database(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(path.c_str(), &opened);
  _database.reset(opened);
  Check(code);
  // An exclusive lock needs no shared-memory file, so the settings load even on a full disk.
  Execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

StoredValues StoreFile::ReadAll() {
  const Statement check = Prepare(_database.get(), "PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextAt(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);

  StoredValues values;
  const Statement rows = Prepare(_database.get(), "SELECT key, value FROM settings");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  }
  return values;
}

void StoreFile::SimulateFullDisk(bool isFull) { isDiskFullSimulated = isFull; }

void StoreFile::Write(const StoredValues& changes, bool durable) {
  if (isDiskFullSimulated) Check(SQLITE_FULL);
  sqlite3* database = _database.get();
  const ScopeExit rollBack([database] {
    if (!sqlite3_get_autocommit(database))
      sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
  });
  const Statement put = Prepare(database, "REPLACE INTO settings VALUES (?, ?)");
  const Statement remove = Prepare(database, "DELETE FROM settings WHERE key = ?");
  Execute("BEGIN");
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = (std::holds_alternative<std::monostate>(value) ? remove : put).get();
    Bind(statement, 1, key);
    std::visit([statement](const auto& held) { Bind(statement, 2, held); }, value);
    Check(sqlite3_step(statement));
    sqlite3_reset(statement);
  }
  Execute("COMMIT");
  // A checkpoint syncs the earlier transactions too.
  if (durable) Execute("PRAGMA wal_checkpoint");
}

void StoreFile::Execute(const char* sql) {
  Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace hx
