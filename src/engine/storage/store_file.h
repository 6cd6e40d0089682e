#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/stored_value.h"

struct sqlite3;

namespace hx {

/// The SQLite file behind the stored settings. For one thread at a time.
class StoreFile {
 public:
  class Error : public std::runtime_error {
   public:
    Error(const std::string& message, bool damaged) : runtime_error(message), isDamage(damaged) {}
    /// The content is at fault, rather than the disk.
    bool isDamage;
  };

  // Each throws `Error`.
  explicit StoreFile(const std::string& path);
  StoredValues ReadAll();
  /// Writes all of `changes` or none. Any write survives a kill; a durable one also a power cut.
  void Write(const StoredValues& changes, bool durable);

  /// Makes every later write fail as on a full disk, until called with false: for tests of what
  /// a refused write costs. Any thread.
  static void SimulateFullDisk(bool isFull);

 private:
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace hx
