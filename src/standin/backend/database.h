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
/// Requests are served from a copy in memory, which is written to the file after each change; a
/// write that fails is logged once and tried again with the next request, so a full disk costs
/// only what could not be written, and the data that the file holds is served all the same.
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
  bool IsSaved() const;

 private:
  /// Writes the copy in memory to the file if anything changed or an earlier write failed.
  void Save();
  [[noreturn]] void Fail() const;

  std::string _path;
  std::shared_ptr<sqlite3> _handle;
  /// Null when the file cannot be written.
  std::shared_ptr<sqlite3> _file;
  int64_t _savedChanges = 0;
  bool _isFailing = false;
  std::chrono::steady_clock::time_point _lastTry;
};

}  // namespace standin
