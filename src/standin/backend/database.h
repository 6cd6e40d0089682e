#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/json.h"

struct sqlite3;

namespace standin {

/// An SQLite file whose values are integers, texts or null. Failures throw `std::runtime_error`.
///
/// Each change is written to the file as it is made, page by page. When the disk refuses a write,
/// the file's content and the change are taken into a copy in memory, which then serves; it is
/// written back whole once a second until the disk takes it, and the file serves again. So a full
/// disk costs only what could not be written, and the data that the file holds is served all the
/// same.
class Database {
 public:
  using Row = std::vector<hx::Json>;

  /// Opens the file and runs `schema` on it. A damaged file is set aside and the last copy that
  /// opened cleanly comes back in its place; a file that cannot be written is read, and this
  /// launch's changes stay in memory.
  Database(const std::string& path, const char* schema);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  /// Tries a last time to write what is not yet in the file.
  ~Database();

  /// Runs one statement with its "?" bound to `values`.
  std::vector<Row> Query(const char* sql, std::initializer_list<hx::Json> values = {});

  /// Keeps all that `work` writes, or nothing if it throws.
  void Transaction(const std::function<void()>& work);

  /// Whether every change so far is in the file.
  bool IsSaved() const { return _file && !_memory; }

 private:
  struct Statement {
    const char* sql;
    std::vector<hx::Json> values;
  };

  sqlite3* Serving() const { return _memory ? _memory.get() : _file.get(); }
  /// Runs a statement where the data is served, moving it to memory if the disk refuses it.
  std::vector<Row> Run(const Statement& statement);
  /// Takes the file's content, and the statements of the open transaction, into memory.
  void MoveToMemory(const std::string& reason);
  /// Writes the copy in memory back to the file, at most once a second, and serves from the file
  /// again when that worked.
  void TryToWriteBack();

  std::string _path;
  /// Null when the file cannot be written.
  std::shared_ptr<sqlite3> _file;
  /// Set while the disk refuses writes, and for a file that cannot be written.
  std::shared_ptr<sqlite3> _memory;
  bool _isInTransaction = false;
  /// What the open transaction has run so far, to be run again in memory.
  std::vector<Statement> _transaction;
  std::chrono::steady_clock::time_point _lastTry;
};

}  // namespace standin
