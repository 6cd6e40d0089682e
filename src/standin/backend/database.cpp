#include "standin/backend/database.h"

#include <sqlite3.h>

#include "base/log.h"
#include "engine/storage/sqlite_file.h"

namespace standin {
namespace {

using namespace hx;

/// The last copy that opened cleanly is kept beside the file under its name with this ending.
constexpr const char* kGoodCopySuffix = ".good";

void Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.IsInteger()) {
    sqlite3_bind_int64(statement, index, value.AsInteger());
  } else if (value.IsText()) {
    const std::string& text = value.AsText();
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

Json Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  }
}

}  // namespace

Database::Database(const std::string& path, const char* schema) : _path(path) {
  static constexpr SqliteFile::Subject kSubject{
      "The backend's data", "this launch's backend changes are kept in memory only",
      "the backend starts afresh"};
  // A table that a later build added is made in a file of an earlier one.
  const SqliteFile::Schema ours{schema, true};
  SqliteFile::Kept kept = SqliteFile::OpenKept(path, path + kGoodCopySuffix, kSubject, ours);
  if (!kept.isWritable) {
    _handle.reset(kept.database.release(), sqlite3_close);
    return;
  }
  _file.reset(kept.database.release(), sqlite3_close);
  _handle.reset(SqliteFile::OpenInMemory().release(), sqlite3_close);
  SqliteFile::Copy(_file.get(), _handle.get());
  _savedChanges = sqlite3_total_changes64(_handle.get());
}

Database::~Database() {
  _lastTry = {};
  Save();
}

bool Database::IsSaved() const {
  return _file && !_isFailing && _savedChanges == sqlite3_total_changes64(_handle.get());
}

void Database::Save() {
  const int64_t changes = sqlite3_total_changes64(_handle.get());
  if (!_file || (changes == _savedChanges && !_isFailing)) return;
  // As the stored settings do: a refused write is tried again, but not more than once a second.
  const auto now = std::chrono::steady_clock::now();
  if (_isFailing && now - _lastTry < std::chrono::seconds(1)) return;
  _lastTry = now;
  try {
    SqliteFile::Copy(_handle.get(), _file.get());
    _savedChanges = changes;
    if (std::exchange(_isFailing, false)) Log::Info("{} is being written again", _path);
  } catch (const SqliteFile::Error& error) {
    if (std::exchange(_isFailing, true)) return;
    Log::Error("{} could not be written ({}); the backend keeps its data and will keep trying",
               _path, error.what());
  }
}

std::vector<Database::Row> Database::Query(const char* sql, std::initializer_list<Json> values) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Json& value : values) Bind(statement, ++index, value);

  std::vector<Row> rows;
  for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (result != SQLITE_ROW) Fail();
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
  }
  if (sqlite3_get_autocommit(_handle.get())) Save();
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  Query("BEGIN");
  try {
    work();
    Query("COMMIT");
  } catch (...) {
    sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Fail() const { throw std::runtime_error(sqlite3_errmsg(_handle.get())); }

}  // namespace standin
