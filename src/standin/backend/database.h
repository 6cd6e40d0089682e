#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/json.h"

struct sqlite3;

namespace standin {

/// An SQLite file whose values are integers, texts or null. Failures throw `std::runtime_error`.
class Database {
 public:
  using Row = std::vector<hx::Json>;

  /// Opens the file and runs `schema` on it. A damaged file is set aside and a new one begun; one
  /// that cannot be written gives way to a database in memory.
  Database(const std::string& path, const char* schema);

  /// Runs one statement with its "?" bound to `values`.
  std::vector<Row> Query(const char* sql, std::initializer_list<hx::Json> values = {});

  /// Keeps all that `work` writes, or nothing if it throws.
  void Transaction(const std::function<void()>& work);

 private:
  int Open(const std::string& path, const char* schema);
  [[noreturn]] void Fail() const;

  std::shared_ptr<sqlite3> _handle;
};

}  // namespace standin
