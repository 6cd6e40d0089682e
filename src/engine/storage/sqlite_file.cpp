#include "engine/storage/sqlite_file.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include <sqlite3.h>
#include <sys/stat.h>

#include "base/date_time.h"
#include "base/guard.h"
#include "base/log.h"
#include "base/temp_folder.h"

namespace hx::SqliteFile {
namespace {

namespace fs = std::filesystem;

bool HasContent(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return !error && size > 0;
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

/// Opens the file for reading and writing, and makes it when there is none. A file that is there
/// but empty counts as damaged: we never leave one like that.
Handle Open(const std::string& path, const Prepare& prepare) {
  // Until its first checkpoint a new file is empty and its journal holds it all.
  const bool isNew = !HasContent(path) && !HasContent(path + "-wal");
  std::error_code error;
  if (fs::is_regular_file(path, error) && isNew) throw Error("the file is empty", true);
  Handle database = OpenConnection(path);
  Execute(
      database.get(),
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // SQLite falls back to reading a file that it may not write, and says so only at the first write.
  if (sqlite3_db_readonly(database.get(), "main") != 0) Check(SQLITE_READONLY);
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), "PRAGMA quick_check(1)", -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(statement, sqlite3_finalize);
  Check(sqlite3_step(statement));
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  if (!verdict || std::string_view(verdict) != "ok") Check(SQLITE_CORRUPT);
  prepare(database.get(), isNew);
  return database;
}

/// A database in memory with the content of a file that cannot be written. It is read through a
/// private copy of the file and its journal, so that the frames of a launch that was killed count.
Handle ReadCopyOf(const std::string& path, const Prepare& prepare) {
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
  Copy(Open(copy, prepare).get(), memory.get());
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

class Opening {
 public:
  Opening(const std::string& path, const std::string& goodCopy, const Subject& subject,
          const Prepare& prepare)
      : _path(path), _goodCopy(goodCopy), _subject(subject), _prepare(prepare) {}

  Kept Run() {
    try {
      Handle database = Open(_path, _prepare);
      KeepGoodCopy(database.get());
      return {std::move(database), true};
    } catch (const Error& error) {
      if (error.isDamage) return Restore(error.what());
      return ReadOnly(error.what());
    }
  }

 private:
  Kept Restore(const std::string& reason) {
    const std::optional<std::string> aside = SetAside(_path);
    // A damaged file is never overwritten: it may be all that is left of the player's data.
    if (!aside) return ReadOnly(reason);
    std::string without = "with no good copy to restore,";
    if (Exists(_goodCopy)) {
      try {
        std::error_code error;
        fs::copy_file(_goodCopy, _path, error);
        if (error) throw Error(error.message(), false);
        Handle database = Open(_path, _prepare);
        Log::Error("{} was damaged ({}) and was kept as {}; the copy kept on {} was restored",
                   _subject.name, reason, *aside, WrittenAt(_goodCopy));
        return {std::move(database), true};
      } catch (const Error& error) {
        std::error_code ignored;
        fs::remove(_path, ignored);
        without = fmt::format("its last good copy could not be restored ({}), and", error.what());
      }
    }
    try {
      Handle database = Open(_path, _prepare);
      Log::Error("{} was damaged ({}) and was kept as {}; {} {}", _subject.name, reason, *aside,
                 without, _subject.afresh);
      return {std::move(database), true};
    } catch (const Error& error) {
      Log::Error("{} was damaged ({}) and was kept as {}; {} {} cannot be made ({}), so {}",
                 _subject.name, reason, *aside, without, _path, error.what(), _subject.unsaved);
      return Afresh();
    }
  }

  Kept ReadOnly(const std::string& reason) {
    try {
      Handle database = ReadCopyOf(_path, _prepare);
      Log::Error("{} in {} can be read but not written ({}); {}", _subject.name, _path, reason,
                 _subject.unsaved);
      return {std::move(database), false};
    } catch (const Error& error) {
      if (error.isDamage && Exists(_goodCopy)) return ReadGoodCopy(error.what(), reason);
    } catch (const std::exception&) {  // no room for the copy
    }
    Log::Error("{} in {} cannot be opened ({}); {}", _subject.name, _path, reason,
               _subject.unsaved);
    return Afresh();
  }

  Kept ReadGoodCopy(const std::string& damage, const std::string& reason) {
    try {
      Handle database = ReadCopyOf(_goodCopy, _prepare);
      Log::Error("{} is damaged ({}) and cannot be set aside: the copy kept on {} is used, and {}",
                 _subject.name, damage, WrittenAt(_goodCopy), _subject.unsaved);
      return {std::move(database), false};
    } catch (const std::exception&) {
      Log::Error("{} in {} cannot be opened ({}); {}", _subject.name, _path, reason,
                 _subject.unsaved);
      return Afresh();
    }
  }

  Kept Afresh() {
    Handle database = OpenInMemory();
    _prepare(database.get(), true);
    return {std::move(database), false};
  }

  void KeepGoodCopy(sqlite3* database) {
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
  const Prepare& _prepare;
};

}  // namespace

int Check(int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw Error(sqlite3_errstr(code), isDamage);
}

void Execute(sqlite3* database, const char* sql) {
  Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Handle OpenInMemory() { return OpenConnection(":memory:"); }

Kept OpenKept(const std::string& path, const std::string& goodCopy, const Subject& subject,
              const Prepare& prepare) {
  return Opening(path, goodCopy, subject, prepare).Run();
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
