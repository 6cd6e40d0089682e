#include "engine/storage/sqlite_file.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <sqlite3.h>
#include <sys/stat.h>

#include "base/date_time.h"
#include "base/guard.h"
#include "base/log.h"
#include "base/temp_folder.h"
#include "engine/storage/sqlite_schema.h"

namespace hx::SqliteFile {
namespace {

namespace fs = std::filesystem;

bool HasContent(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return !error && size > 0;
}

/// Shorter than SQLite's smallest page: no database, yet SQLite takes a file of one byte for a new
/// one and writes over it.
bool IsCutShort(const std::string& path) {
  constexpr uintmax_t kSmallestPage = 512;
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return !error && size > 0 && size < kSmallestPage;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// Each connection is used by one thread at a time, handed over before use, so it needs no lock of
// its own; with locks, a backup takes both connections' in the order of its direction, and copies
// made both ways from two threads read as a possible deadlock.
Handle OpenConnection(const std::string& path) {
  sqlite3* opened = nullptr;
  const int code =
      sqlite3_open_v2(path.c_str(), &opened,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Handle database(opened, sqlite3_close);
  Check(code);
  return database;
}

/// Whether the file and its journal hold nothing, as before the first write of a new file.
bool IsUnmade(const std::string& path) {
  // Until its first checkpoint a new file is empty and its journal holds it all.
  return !HasContent(path) && !HasContent(path + "-wal");
}

/// Throws `Error` unless SQLite finds the open file sound and it holds what is ours. Makes the
/// tables of ours that it lacks when `isWritable` and the schema allows it.
void CheckContent(sqlite3* database, const Schema& schema, bool isWritable) {
  const Statement check = Compile(database, "PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextAt(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);
  for (const std::string& sql : CheckOurs(database, schema)) {
    if (isWritable) Execute(database, sql.c_str());
  }
}

/// Opens the file for reading and writing, and makes it when there is none. A file that is there
/// but empty counts as damaged, as does a link to nothing: the caller has already removed an empty
/// one that a kill left before any good copy was made.
Handle Open(const std::string& path, const Schema& schema) {
  const bool isNew = IsUnmade(path);
  std::error_code error;
  if (fs::is_regular_file(path, error) && isNew) throw Error("the file is empty", true);
  if (IsCutShort(path)) throw Error("the file is cut short", true);
  if (fs::is_symlink(fs::symlink_status(path, error)) && !Exists(path)) {
    throw Error("it is a link to nothing", true);
  }
  Handle database = OpenConnection(path);
  Execute(
      database.get(),
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // SQLite falls back to reading a file that it may not write, and says so only at the first write.
  if (sqlite3_db_readonly(database.get(), "main") != 0) Check(SQLITE_READONLY);
  if (isNew) {
    Execute(database.get(), schema.statements);
  } else {
    CheckContent(database.get(), schema, true);
  }
  return database;
}

/// Throws `Error` unless the file at `path` is sound and ours. Opened as one that nothing
/// changes, it is read without a journal or a lock, so nothing on the disk changes.
void CheckFile(const std::string& path, const Schema& schema) {
  std::string uri = "file:";
  for (const char byte : path) {
    const bool isPlain = std::isalnum(static_cast<unsigned char>(byte)) || byte == '/' ||
                         byte == '.' || byte == '-' || byte == '_';
    uri += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
  }
  uri += "?mode=ro&immutable=1";
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(
      uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  const Handle database(opened, sqlite3_close);
  Check(code);
  CheckContent(database.get(), schema, false);
}

/// A database in memory with the content of a file that cannot be written. It is read through a
/// private copy of the file and its journal, so that the frames of a launch that was killed count.
Handle ReadCopyOf(const std::string& path, const Schema& schema) {
  if (!Exists(path)) throw Error("there is no such file", false);
  const TempFolder folder;
  const std::string copy = fs::path(folder.Path()) / fs::path(path).filename();
  for (const std::string suffix : {"", "-wal"}) {
    if (!suffix.empty() && !HasContent(path + suffix)) continue;
    std::error_code error;
    fs::copy_file(path + suffix, copy + suffix, error);
    // The copy is ours to write, whatever the original's permissions.
    if (!error)
      fs::permissions(copy + suffix, fs::perms::owner_write, fs::perm_options::add, error);
    if (error) throw Error(error.message(), false);
  }
  Handle memory = OpenInMemory();
  Copy(Open(copy, schema).get(), memory.get());
  return memory;
}

/// Renames a damaged file and its journal to a free name beside it, so that no earlier damaged
/// copy is lost. Nothing when the file cannot be moved.
std::optional<std::string> SetAside(const std::string& path) {
  std::string aside;
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path, number);
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  // A journal left beside the restored copy would be laid over it.
  std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
  return aside;
}

std::string WrittenAt(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return "an unknown date";
  return DateTime::FromUnixSeconds(status.st_mtime).Format("yyyy-MM-dd HH:mm") + " UTC";
}

/// Copies a file whole: a kill or a failure in the middle leaves what was at `to` before.
void CopyWhole(const std::string& from, const std::string& to) {
  const std::string draft = to + ".new";
  std::error_code error;
  fs::copy_file(from, draft, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(draft, to, error);
  if (error) {
    fs::remove(draft, error);
    throw Error(error.message(), false);
  }
}

class Opening {
 public:
  Opening(const std::string& path, const std::string& goodCopy, const Subject& subject,
          const Schema& schema)
      : _path(path), _goodCopy(goodCopy), _subject(subject), _schema(schema) {}

  Kept Run() {
    std::error_code error;
    const bool isThere = fs::exists(fs::symlink_status(_path, error));
    // A kill between setting a damaged file aside and restoring its copy leaves none.
    if (!isThere && IsUnmade(_path) && Exists(_goodCopy)) {
      return Restore(fmt::format("was missing from {}", _path));
    }
    // A kill between making a new file and its first write leaves it empty: with no good copy,
    // nothing was ever saved, so it is made anew rather than taken for damage.
    if (fs::is_regular_file(_path, error) && IsUnmade(_path) && !Exists(_goodCopy)) {
      fs::remove(_path, error);
      fs::remove(_path + "-wal", error);
    }
    try {
      const bool wasMade = !IsUnmade(_path);
      Handle database = Open(_path, _schema);
      // A copy of a file made just now would be no copy of the player's data.
      if (wasMade) KeepGoodCopy(database.get());
      return {std::move(database), true};
    } catch (const Error& error) {
      if (!error.isDamage) return ReadOnly(error.what());
      const std::optional<std::string> aside = SetAside(_path);
      // A damaged file is never overwritten: it may be all that is left of the player's data.
      if (!aside) return ReadOnly(error.what());
      return Restore(fmt::format("was damaged ({}) and was kept as {}", error.what(), *aside));
    }
  }

 private:
  /// Puts the good copy where the file was; `what` says what became of the file.
  Kept Restore(const std::string& what) {
    std::string without = "with no good copy to restore,";
    if (Exists(_goodCopy)) {
      try {
        CopyWhole(_goodCopy, _path);
        Handle database = Open(_path, _schema);
        Log::Error("{} {}; the copy kept on {} was restored", _subject.name, what,
                   WrittenAt(_goodCopy));
        return {std::move(database), true};
      } catch (const Error& error) {
        std::error_code ignored;
        fs::remove(_path, ignored);
        if (!error.isDamage) {
          return ReadGoodCopy(
              fmt::format("{}, and its last good copy cannot be put in its place ({})", what,
                          error.what()),
              error.what());
        }
        const std::optional<std::string> aside = SetAside(_goodCopy);
        without =
            aside ? fmt::format("its last good copy was damaged too ({}) and was kept as {}, and",
                                error.what(), *aside)
                  : fmt::format("its last good copy is damaged too ({}), and", error.what());
      }
    }
    try {
      Handle database = Open(_path, _schema);
      Log::Error("{} {}; {} {}", _subject.name, what, without, _subject.afresh);
      return {std::move(database), true};
    } catch (const Error& error) {
      Log::Error("{} {}; {} {} cannot be made ({}), so {}", _subject.name, what, without, _path,
                 error.what(), _subject.unsaved);
      return Afresh();
    }
  }

  Kept ReadOnly(const std::string& reason) {
    try {
      Handle database = ReadCopyOf(_path, _schema);
      Log::Error("{} in {} can be read but not written ({}); {}", _subject.name, _path, reason,
                 _subject.unsaved);
      return {std::move(database), false};
    } catch (const Error& error) {
      if (Exists(_goodCopy) && (error.isDamage || !Exists(_path))) {
        return ReadGoodCopy(
            error.isDamage ? fmt::format("is damaged ({}) and cannot be set aside", error.what())
                           : "is missing",
            reason);
      }
    } catch (const std::exception&) {  // no room for the copy
    }
    Log::Error("{} in {} cannot be opened ({}); {}", _subject.name, _path, reason,
               _subject.unsaved);
    return Afresh();
  }

  Kept ReadGoodCopy(const std::string& what, const std::string& reason) {
    try {
      Handle database = ReadCopyOf(_goodCopy, _schema);
      Log::Error("{} {}: the copy kept on {} is used, and {}", _subject.name, what,
                 WrittenAt(_goodCopy), _subject.unsaved);
      return {std::move(database), false};
    } catch (const std::exception&) {
      Log::Error("{} in {} cannot be opened ({}); {}", _subject.name, _path, reason,
                 _subject.unsaved);
      return Afresh();
    }
  }

  Kept Afresh() {
    Handle database = OpenInMemory();
    Execute(database.get(), _schema.statements);
    return {std::move(database), false};
  }

  void KeepGoodCopy(sqlite3* database) {
    try {
      if (Exists(_goodCopy)) CheckFile(_goodCopy, _schema);
    } catch (const Error& error) {
      const std::optional<std::string> aside = error.isDamage ? SetAside(_goodCopy) : std::nullopt;
      if (aside) {
        Log::Warning("The copy of {} kept against damage was damaged ({}) and was kept as {}",
                     _path, error.what(), *aside);
      }
    }
    try {
      CopyToFile(database, _goodCopy);
    } catch (const Error& error) {
      // The older copy stays, which is the best that there is.
      Log::Warning("The copy of {} kept against damage could not be renewed ({})", _path,
                   error.what());
    }
  }

  const std::string& _path;
  const std::string& _goodCopy;
  const Subject& _subject;
  const Schema& _schema;
};

}  // namespace

int Check(int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw Error(sqlite3_errstr(code), isDamage);
}

Statement Compile(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  Statement compiled(statement, sqlite3_finalize);
  Check(code);
  return compiled;
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void Execute(sqlite3* database, const char* sql) {
  Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Handle OpenInMemory() { return OpenConnection(":memory:"); }

Kept OpenKept(const std::string& path, const std::string& goodCopy, const Subject& subject,
              const Schema& schema) {
  return Opening(path, goodCopy, subject, schema).Run();
}

void Copy(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) Check(sqlite3_errcode(to));
  sqlite3_backup_step(backup, -1);
  Check(sqlite3_backup_finish(backup));
}

void CopyToFile(sqlite3* from, const std::string& path) {
  const std::string draft = path + ".new";
  // What a kill in the middle of an earlier copy left, its journal included.
  const auto dropDraft = [&] {
    std::remove(draft.c_str());
    std::remove((draft + "-journal").c_str());
  };
  dropDraft();
  const ScopeExit dropLeftovers(dropDraft);
  {
    const Handle copy = OpenConnection(draft);
    Copy(from, copy.get());
  }
  if (std::rename(draft.c_str(), path.c_str()) != 0) Check(SQLITE_CANTOPEN);
}

}  // namespace hx::SqliteFile
