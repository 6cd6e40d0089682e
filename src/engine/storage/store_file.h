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
  /// Opens the file for reading and writing, and makes it when there is none. A file that is there
  /// but empty, or holds no settings table, counts as damaged: we never leave one like that.
  explicit StoreFile(const std::string& path);
  /// Reads a file that cannot be written, through a private copy of it and its journal, so that
  /// the frames of a launch that was killed are read too.
  static StoredValues ReadCopyOf(const std::string& path);

  /// Every setting. A value of a kind that we never write is logged and left out.
  StoredValues ReadAll();
  /// Writes all of `changes` or none. Any write survives a kill; a durable one also a power cut.
  void Write(const StoredValues& changes, bool durable);
  /// Copies the whole content to `path` with SQLite's backup interface. A kill or a failure in the
  /// middle leaves what was at `path` before.
  void CopyTo(const std::string& path);

  /// Makes every later write fail as on a full disk, until called with false: for tests of what
  /// a refused write costs. Any thread.
  static void SimulateFullDisk(bool isFull);

 private:
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace hx
