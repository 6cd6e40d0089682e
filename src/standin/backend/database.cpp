#include "standin/backend/database.h"

#include <sqlite3.h>

#include "base/log.h"
#include "engine/storage/sqlite_file.h"

namespace standin {
namespace {

using namespace hx;

/// The last copy that opened cleanly is kept beside the file under its name with this ending.
constexpr const char* kGoodCopySuffix = ".good";

/// A write that the disk refused, rather than a fault of the statement.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool IsRefusal(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
         primary == SQLITE_CANTOPEN;
}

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

[[noreturn]] void Fail(sqlite3* database, int code) {
  const std::string message = sqlite3_errmsg(database);
  if (IsRefusal(code)) throw Refused(message);
  throw std::runtime_error(message);
}

std::vector<Database::Row> RunOn(sqlite3* database, const char* sql,
                                 const std::vector<Json>& values) {
  sqlite3_stmt* statement = nullptr;
  if (const int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
      code != SQLITE_OK) {
    Fail(database, code);
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Json& value : values) Bind(statement, ++index, value);

  std::vector<Database::Row> rows;
  for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (result != SQLITE_ROW) Fail(database, result);
    Database::Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
  }
  return rows;
}

}  // namespace

Database::Database(const std::string& path, const char* schema) : _path(path) {
  static constexpr SqliteFile::Subject kSubject{
      "The backend's data", "this launch's backend changes are kept in memory only",
      "the backend starts afresh"};
  // A table that a later build added is made in a file of an earlier one.
  const SqliteFile::Schema ours{schema, true};
  SqliteFile::Kept kept = SqliteFile::OpenKept(path, path + kGoodCopySuffix, kSubject, ours);
  (kept.isWritable ? _file : _memory).reset(kept.database.release(), sqlite3_close);
}

Database::~Database() {
  _lastTry = {};
  TryToWriteBack();
}

std::vector<Database::Row> Database::Query(const char* sql, std::initializer_list<Json> values) {
  std::vector<Row> rows = Run({sql, values});
  if (!_isInTransaction) TryToWriteBack();
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  Run({"BEGIN", {}});
  _isInTransaction = true;
  try {
    work();
    Run({"COMMIT", {}});
  } catch (...) {
    sqlite3_exec(Serving(), "ROLLBACK", nullptr, nullptr, nullptr);
    _isInTransaction = false;
    _transaction.clear();
    throw;
  }
  _isInTransaction = false;
  _transaction.clear();
  TryToWriteBack();
}

std::vector<Database::Row> Database::Run(const Statement& statement) {
  std::vector<Row> rows;
  try {
    rows = RunOn(Serving(), statement.sql, statement.values);
  } catch (const Refused& refusal) {
    if (_memory) throw;
    MoveToMemory(refusal.what());
    rows = RunOn(Serving(), statement.sql, statement.values);
  }
  if (_isInTransaction && !_memory) _transaction.push_back(statement);
  return rows;
}

void Database::MoveToMemory(const std::string& reason) {
  // What the refused transaction wrote is not in the file: it is run again in memory.
  sqlite3_exec(_file.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  SqliteFile::Handle memory = SqliteFile::OpenInMemory();
  SqliteFile::Copy(_file.get(), memory.get());
  _memory.reset(memory.release(), sqlite3_close);
  if (_isInTransaction) {
    RunOn(_memory.get(), "BEGIN", {});
    for (const Statement& statement : std::exchange(_transaction, {})) {
      RunOn(_memory.get(), statement.sql, statement.values);
    }
  }
  _lastTry = std::chrono::steady_clock::now();
  Log::Error("{} could not be written ({}); the backend keeps its data and will keep trying", _path,
             reason);
}

void Database::TryToWriteBack() {
  if (!_file || !_memory) return;
  // As the stored settings do: a refused write is tried again, but not more than once a second.
  const auto now = std::chrono::steady_clock::now();
  if (now - _lastTry < std::chrono::seconds(1)) return;
  _lastTry = now;
  try {
    SqliteFile::Copy(_memory.get(), _file.get());
    _memory.reset();
    Log::Info("{} is being written again", _path);
  } catch (const SqliteFile::Error&) {
    // Still refused: it was said when the writes began to fail.
  }
}

}  // namespace standin
