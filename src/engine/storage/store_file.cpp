#include "engine/storage/store_file.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

#include <sqlite3.h>

#include "base/guard.h"
#include "base/log.h"
#include "base/temp_folder.h"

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

/// Nothing for what we never write: bytes, a null, an integer wider than 32 bits.
std::optional<StoredValue> ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, column);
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

bool HasContent(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return !error && size > 0;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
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
  // Until its first checkpoint a new file is empty and its journal holds it all.
  const bool hadContent = HasContent(path) || HasContent(path + "-wal");
  if (Exists(path) && !hadContent) throw Error("the file is empty", true);
  sqlite3* opened = nullptr;
  const int code =
      sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _database.reset(opened);
  Check(code);
  // An exclusive lock needs no shared-memory file, so the settings load even on a full disk.
  Execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // SQLite falls back to reading a file that it may not write, and says so only at the first write.
  if (sqlite3_db_readonly(_database.get(), "main") != 0) Check(SQLITE_READONLY);
  const Statement table = Prepare(
      _database.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
  if (Check(sqlite3_step(table.get())) == SQLITE_ROW) return;
  if (hadContent) throw Error("it holds no settings table", true);
  Execute("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

StoredValues StoreFile::ReadCopyOf(const std::string& path) {
  namespace fs = std::filesystem;
  if (!Exists(path)) throw Error("there is no such file", false);
  const TempFolder copy;
  const std::string copied = fs::path(copy.Path()) / "settings.db";
  for (const std::string suffix : {"", "-wal"}) {
    if (!suffix.empty() && !HasContent(path + suffix)) continue;
    std::error_code error;
    fs::copy_file(path + suffix, copied + suffix, error);
    // The copy is ours to write, whatever the original's permissions.
    if (!error)
      fs::permissions(copied + suffix, fs::perms::owner_write, fs::perm_options::add, error);
    if (error) throw Error(error.message(), false);
  }
  return StoreFile(copied).ReadAll();
}

StoredValues StoreFile::ReadAll() {
  const Statement check = Prepare(_database.get(), "PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextAt(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);

  StoredValues values;
  const Statement rows = Prepare(_database.get(), "SELECT key, value FROM settings");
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

void StoreFile::CopyTo(const std::string& path) {
  const std::string draft = path + ".new";
  std::remove(draft.c_str());
  sqlite3* opened = nullptr;
  const int code =
      sqlite3_open_v2(draft.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> copy(opened, sqlite3_close);
  const ScopeExit dropDraft([&] {
    copy.reset();
    std::remove(draft.c_str());
  });
  Check(code);
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", _database.get(), "main");
  if (!backup) Check(sqlite3_errcode(copy.get()));
  sqlite3_backup_step(backup, -1);
  Check(sqlite3_backup_finish(backup));
  Check(sqlite3_close(copy.release()));
  if (std::rename(draft.c_str(), path.c_str()) != 0) Check(SQLITE_CANTOPEN);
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
