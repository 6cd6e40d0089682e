#include "standin/backend/database.h"

#include <sqlite3.h>

#include "base/log.h"
#include "standin/common/set_aside.h"

namespace standin {
namespace {

using namespace hx;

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

Database::Database(const std::string& path, const char* schema) {
  int result = Open(path, schema);
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
    _handle.reset();
    if (const std::string aside = SetAside(path); !aside.empty()) {
      Log::Warning("{} was damaged and has been set aside as {}", path, aside);
      result = Open(path, schema);
    }
  }
  if (result == SQLITE_OK) return;
  // A full disk or a folder that cannot be written must not keep the game from starting.
  const std::string reason = sqlite3_errstr(result);
  if (Open(":memory:", schema) != SQLITE_OK) throw std::runtime_error(path + ": " + reason);
  Log::Warning("{} cannot be used ({}); this launch's backend data is kept in memory only", path,
               reason);
}

int Database::Open(const std::string& path, const char* schema) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(path.c_str(), &handle);
  _handle.reset(handle, sqlite3_close);
  if (result != SQLITE_OK) return result;
  const std::string setUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";
  return sqlite3_exec(handle, (setUp + schema).c_str(), nullptr, nullptr, nullptr);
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
