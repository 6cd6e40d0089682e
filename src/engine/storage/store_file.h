#pragma once

#include <string>

#include "engine/storage/sqlite_file.h"
#include "engine/storage/stored_value.h"

namespace hx {

/// The SQLite database behind the stored settings. For one thread at a time.
class StoreFile {
 public:
  using Error = SqliteFile::Error;

  /// The settings table. A file without it is damaged.
  static constexpr SqliteFile::Schema kSchema{
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID"};

  /// Takes over a database that holds `kSchema`.
  explicit StoreFile(SqliteFile::Handle database);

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
