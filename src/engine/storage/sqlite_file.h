#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

/// An SQLite file that one connection of ours reads and writes, such as the stored settings or the
/// loopback backend's data, and that must survive damage, a full disk and a folder that cannot be
/// written. For one thread at a time.
namespace hx::SqliteFile {

class Error : public std::runtime_error {
 public:
  Error(const std::string& message, bool damaged) : runtime_error(message), isDamage(damaged) {}
  /// The content is at fault, rather than the disk.
  bool isDamage;
};

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// Returns `code` when it is no error, else throws `Error`. Our statements are sound, so a plain
/// error means that the tables are not ours, which counts as damage.
int Check(int code);

/// Runs statements that return no rows. Throws `Error`.
void Execute(sqlite3* database, const char* sql);

/// Readies a file that was opened, or a copy of it: checks that its tables are ours, or makes them
/// when `isNew`. Throws `Error`.
using Prepare = std::function<void(sqlite3* database, bool isNew)>;

/// How the file is called in the lines that tell the player what happened to it.
struct Subject {
  /// "The saved progress".
  std::string_view name;
  /// What the player is told when writes cannot reach the file, as "this launch cannot save".
  std::string_view unsaved;
  /// What happens with nothing to restore, as "the game starts afresh".
  std::string_view afresh;
};

/// What `OpenKept` found.
struct Kept {
  Handle database;
  /// False for a copy in memory of a file that cannot be written, or a database in memory where
  /// no file could be opened at all: nothing written to it reaches the disk.
  bool isWritable;
};

/// Opens `path` with the journal in a file beside it under an exclusive lock, which needs no
/// shared memory and so opens even on a full disk, and checks the content. After a clean open the
/// file is copied to `goodCopy`. A damaged file is set aside and that copy comes back in its place;
/// without one it starts afresh. A file that cannot be written is read into memory. Each of these
/// is logged in one line. Never throws for what is on the disk.
Kept OpenKept(const std::string& path, const std::string& goodCopy, const Subject& subject,
              const Prepare& prepare);

/// An empty database in memory. Throws `Error`.
Handle OpenInMemory();

/// Copies all of `from` into `to` with SQLite's backup interface. Throws `Error`.
void Copy(sqlite3* from, sqlite3* to);
/// Copies all of `from` to the file `path`. A kill or a failure in the middle leaves what was at
/// `path` before. Throws `Error`.
void CopyToFile(sqlite3* from, const std::string& path);

}  // namespace hx::SqliteFile
