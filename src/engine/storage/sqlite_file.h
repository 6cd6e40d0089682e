#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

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

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
/// Compiles one statement. Throws `Error`.
Statement Compile(sqlite3* database, const char* sql);
/// The text of a column of the current row; the empty text for a null.
std::string TextAt(sqlite3_stmt* row, int column);

/// Runs statements that return no rows. Throws `Error`.
void Execute(sqlite3* database, const char* sql);

/// What makes a file ours.
struct Schema {
  /// The statements that make our tables in a new file.
  const char* statements;
  /// Whether a table of ours that a file lacks is made, as for a file of an earlier build. Else
  /// such a file counts as damaged.
  bool makesMissingTables = false;
};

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
/// shared memory and so opens even on a full disk, and checks that it is sound and holds what
/// `schema` makes. After a clean open of a file that was there, it is copied to `goodCopy`, and a
/// damaged good copy is first set aside. A damaged file is set aside and the good copy comes back
/// in its place, as it does for a missing file; without one it starts afresh, and a damaged good
/// copy is set aside too. A file that cannot be written is read into memory. Each of these is
/// logged in one line. Never throws for what is on the disk.
Kept OpenKept(const std::string& path, const std::string& goodCopy, const Subject& subject,
              const Schema& schema);

/// An empty database in memory. Throws `Error`.
Handle OpenInMemory();

/// Copies all of `from` into `to` with SQLite's backup interface. Throws `Error`.
void Copy(sqlite3* from, sqlite3* to);
/// Copies all of `from` to the file `path`. A kill or a failure in the middle leaves what was at
/// `path` before. Throws `Error`.
void CopyToFile(sqlite3* from, const std::string& path);

}  // namespace hx::SqliteFile
