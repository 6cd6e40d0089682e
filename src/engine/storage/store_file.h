#pragma once

#include <string>

#include "engine/storage/sqlite_file.h"
#include "engine/storage/stored_value.h"

namespace hx {

/// The SQLite database behind the stored settings. For one thread at a time.
class StoreFile {
 public:
  using Error = SqliteFile::Error;

  /// Takes over a database that `Prepare` has readied.
  explicit StoreFile(SqliteFile::Handle database);

  /// Checks that the settings table is there, or makes it in a new file. Throws `Error`.
  static void Prepare(sqlite3* database, bool isNew);

  // Each throws `Error`.
  /// Every setting. A value of a kind that we never write is logged and left out.
  StoredValues ReadAll();
  /// Writes all of `changes` or none. Any write survives a kill; a durable one also a power cut.
  void Write(const StoredValues& changes, bool durable);

  /// Makes every later write fail as on a full disk, until called with false: for tests of what
  /// a refused write costs. Any thread.
  static void SimulateFullDisk(bool isFull);

 private:
  void Execute(const char* sql);

  SqliteFile::Handle _database;
};

}  // namespace hx
