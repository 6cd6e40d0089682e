/*
 * Harms, removes or locks the settings database between launches and checks what the next launch
 * reads, logs and leaves on disk. A launch is a TestEngine followed by `Stored::Open` on the
 * shared temporary folder, and it ends with the engine's scope, which also saves what is pending.
 * Most tests first save known progress through two launches, because the second, clean one leaves
 * the good copy that later launches fall back on. Files set aside get numbered `.damaged-N` names,
 * so a test that repeats its cases either empties the folder or counts on the numbers going up.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "base/guard.h"
#include "engine/storage/store_folder.h"
#include "engine/storage/stored.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"
#include "support/unprivileged.h"

namespace hx {
namespace {

namespace fs = std::filesystem;
using test::TestEngine;
using testing::HasSubstr;

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadBytes(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Keeps the file's length as long as the bytes fit inside it; an offset past the end makes
// `replace` throw.
void Overwrite(const std::string& path, size_t offset, const std::string& bytes) {
  std::string content = ReadBytes(path);
  content.replace(offset, bytes.size(), bytes);
  WriteBytes(path, content);
}

// Takes several statements in one string. A failed ASSERT leaves only this helper, not the calling
// test, and a failed statement is only an EXPECT, so the database is still closed.
void Execute(const std::string& path, const char* sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

class StoreDamageTest : public testing::Test {
 protected:
  std::string File() const { return folder.Path() + "/settings.db"; }

  /// A player's progress, saved by one launch and opened cleanly by the next.
  void SaveProgress() {
    {
      // This scope must close before the next launch opens the folder, since a folder in use is
      // refused to a second copy.
      const TestEngine engine;
      Stored::Open(folder.Path());
      Stored::SetInt("currentLevel", 3);
      Stored::SetInt("revives", 18);
      Stored::SetString("pack", "bought");
    }
    const TestEngine engine;
    // Opened for its side effect: a clean open of a file that already holds data makes the good
    // copy.
    Stored::Open(folder.Path());
  }

  test::TempFolder folder;
  const Json progress = JsonObject{{"currentLevel", 3}, {"pack", "bought"}, {"revives", 18}};
};

TEST_F(StoreDamageTest, ADamagedFileGivesWayToTheLastGoodCopy) {
  // Each entry pairs a name for the failure trace with a function that harms the file at the given
  // path. The first ones break the bytes; the later ones leave a valid SQLite database whose
  // schema is not the expected one.
  const std::pair<const char*, std::function<void(const std::string&)>> kDamages[] = {
      {"truncated", [](const std::string& file) { fs::resize_file(file, 3000); }},
      {"emptied", [](const std::string& file) { fs::resize_file(file, 0); }},
      {"cut to one byte", [](const std::string& file) { fs::resize_file(file, 1); }},
      {"zeroed",
       [](const std::string& file) { WriteBytes(file, std::string(fs::file_size(file), '\0')); }},
      {"random bytes",
       [](const std::string& file) {
         // A fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 random(7);
         std::string bytes(fs::file_size(file), '\0');
         for (char& byte : bytes) byte = static_cast<char>(random());
         WriteBytes(file, bytes);
       }},
      {"a page overwritten",
       [](const std::string& file) { Overwrite(file, 4096, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"); }},
      {"its header overwritten", [](const std::string& file) { Overwrite(file, 0, "XXXX"); }},
      {"its table dropped", [](const std::string& file) { Execute(file, "DROP TABLE settings"); }},
      // As a newer or older build might leave it, or a hand that meant harm.
      {"a column renamed",
       [](const std::string& file) {
         Execute(file, "ALTER TABLE settings RENAME COLUMN value TO amount");
       }},
      {"a column that our writes cannot fill",
       [](const std::string& file) {
         // `kind` is NOT NULL and has no default, so an insert that names only key and value
         // fails. Reading alone would not reveal it, as both expected columns are there.
         Execute(file,
                 "CREATE TABLE wider (key TEXT PRIMARY KEY, value, kind TEXT NOT NULL);"
                 "INSERT INTO wider SELECT key, value, 'int' FROM settings;"
                 "DROP TABLE settings; ALTER TABLE wider RENAME TO settings");
       }},
      {"a trigger",
       [](const std::string& file) {
         // The data still reads correctly, but the first insert afterwards would empty the whole
         // table.
         Execute(file,
                 "CREATE TRIGGER wipe AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
       }},
      {"a view", [](const std::string& file) { Execute(file, "CREATE VIEW v AS SELECT 1"); }},
      {"an index",
       [](const std::string& file) { Execute(file, "CREATE INDEX i ON settings(value)"); }},
  };
  for (const auto& [damage, apply] : kDamages) {
    SCOPED_TRACE(damage);
    // The cases share one folder. A `.damaged-1` left by the case before would push this one to
    // `.damaged-2`, and the check below would read the wrong file.
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
    SaveProgress();
    apply(File());
    // Taken after the harm and before the launch, so the comparison below shows that the file was
    // moved aside without a byte changed.
    const std::string damaged = ReadBytes(File());
    {
      TestEngine engine;
      Stored::Open(folder.Path());
      EXPECT_EQ(Json(Stored::All()), progress);
      EXPECT_EQ(engine.log.Count("was restored"), 1);
      EXPECT_EQ(engine.log.Errors().size(), 1u) << "one line says what happened";
      // No flush is asked for: the end of the engine's scope has to save this, and into the
      // restored file.
      Stored::SetInt("currentLevel", 4);
    }
    EXPECT_EQ(ReadBytes(File() + ".damaged-1"), damaged) << "the damaged file is kept as it was";
    const TestEngine engine;
    Stored::Open(folder.Path());
    EXPECT_EQ(Stored::GetInt("currentLevel"), 4) << "the restored file is saved to";
    // A second launch with no errors shows that the restored file passes the same checks and that
    // the message does not come back.
    EXPECT_TRUE(engine.log.Errors().empty());
  }
}

TEST_F(StoreDamageTest, AMissingFileGivesWayToTheLastGoodCopy) {
  // In each case opening the path finds no file, yet a good copy exists, so this must not pass for
  // a first launch.
  const std::pair<const char*, std::function<void(const std::string&)>> kLosses[] = {
      {"deleted", [](const std::string& file) { fs::remove(file); }},
      {"killed after it was set aside",
       [](const std::string& file) { fs::rename(file, file + ".damaged-1"); }},
      {"a link to nothing",
       [](const std::string& file) {
         fs::remove(file);
         // `fs::exists` follows links and answers false here, although the name itself is still
         // taken in the folder.
         fs::create_symlink(file + ".gone", file);
       }},
  };
  for (const auto& [loss, apply] : kLosses) {
    SCOPED_TRACE(loss);
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
    SaveProgress();
    apply(File());
    {
      TestEngine engine;
      Stored::Open(folder.Path());
      EXPECT_EQ(Json(Stored::All()), progress);
      EXPECT_EQ(engine.log.Count("was restored"), 1);
      EXPECT_EQ(engine.log.Errors().size(), 1u);
      Stored::SetInt("currentLevel", 4);
    }
    const TestEngine engine;
    Stored::Open(folder.Path());
    EXPECT_EQ(Stored::GetInt("currentLevel"), 4);
    // Never set after the loss, so 18 can only have come through the good copy.
    EXPECT_EQ(Stored::GetInt("revives"), 18);
  }
}

TEST_F(StoreDamageTest, ColumnsThatOurWritesMayLeaveOutAreReadAndWritten) {
  SaveProgress();
  // The counterpart of the column that cannot be filled: one new column may be null and the other
  // has a default, so an insert of key and value still works. An additional table does no harm
  // either.
  Execute(File(),
          "ALTER TABLE settings ADD COLUMN note TEXT; ALTER TABLE settings ADD COLUMN n INT "
          "NOT NULL DEFAULT 0; CREATE TABLE later (id INTEGER PRIMARY KEY)");
  for (const int level : {4, 5}) {
    TestEngine engine;
    Stored::Open(folder.Path());
    // The first round reads the 3 from SaveProgress and saves 4; the second reads that 4, which
    // shows the first save arrived in the altered table.
    EXPECT_EQ(Stored::GetInt("currentLevel"), level - 1);
    EXPECT_EQ(Stored::GetInt("revives"), 18);
    Stored::SetInt("currentLevel", level);
    Stored::FlushNow();
    engine.Frames();
    EXPECT_TRUE(Stored::LastCommitReachedDisk());
    EXPECT_TRUE(engine.log.Errors().empty());
  }
  EXPECT_FALSE(fs::exists(File() + ".damaged-1"));
}

TEST_F(StoreDamageTest, TheGoodCopyIsMadeOnlyFromACleanOpenOfDataThatWasThere) {
  const std::string goodCopy = folder.Path() + "/" + StoreFolder::kGoodCopyName;
  // Hands the engine to the caller, who decides how long the launch lasts. Called as a bare
  // statement, it opens and closes within that line.
  const auto launch = [&] {
    auto engine = std::make_unique<TestEngine>();
    Stored::Open(folder.Path());
    return engine;
  };
  launch();
  EXPECT_FALSE(fs::exists(goodCopy)) << "a new file is no copy of the player's data";
  SaveProgress();

  // A damaged good copy is set aside by name, beside a sound file and behind a damaged one.
  const std::string notOurs = "not a database at all, though longer than a header";
  WriteBytes(goodCopy, notOurs);
  {
    const auto engine = launch();
    EXPECT_EQ(Json(Stored::All()), progress);
    EXPECT_EQ(engine->log.Count("settings.good.db.damaged-1"), 1);
  }
  EXPECT_EQ(ReadBytes(goodCopy + ".damaged-1"), notOurs);
  // Both sources are now unusable: the good copy has a schema that is not accepted, and the file
  // has a broken header. The number 1 is taken by the text set aside above, so the good copy
  // becomes `.damaged-2`.
  Execute(goodCopy, "CREATE VIEW v AS SELECT 1");
  Overwrite(File(), 0, "XXXX");
  {
    const auto engine = launch();
    EXPECT_EQ(Json(Stored::All()), Json(JsonObject{}));
    EXPECT_EQ(engine->log.Count("settings.good.db.damaged-2, and the game starts afresh"), 1);
    EXPECT_EQ(engine->log.Errors().size(), 1u);
    // Gives the fresh file some data, so that the next clean open has something worth copying.
    Stored::SetInt("currentLevel", 1);
  }
  EXPECT_TRUE(fs::exists(File() + ".damaged-1"));
  EXPECT_FALSE(fs::exists(goodCopy)) << "nor is a file made afresh";
  launch();
  EXPECT_TRUE(fs::exists(goodCopy));
}

TEST_F(StoreDamageTest, WithNoGoodCopyTheGameStartsAfresh) {
  // Two sizes, so that the files set aside can be told apart at the end: 5000 bytes must be number
  // 1 and 6000 number 2, with neither replacing the other.
  for (const size_t size : {5000, 6000}) {
    folder.Write("settings.db", std::string(size, 'x'));
    // Removing a file that is not there is no error, as in the first round.
    fs::remove(folder.Path() + "/" + StoreFolder::kGoodCopyName);
    TestEngine engine;
    Stored::Open(folder.Path());
    EXPECT_EQ(engine.log.Count("the game starts afresh"), 1);
    Stored::SetInt("level", 1);
  }
  const TestEngine engine;
  Stored::Open(folder.Path());
  EXPECT_EQ(Json(Stored::All()).Dump(), R"({"level":1})");
  EXPECT_EQ(fs::file_size(File() + ".damaged-1"), 5000u);
  EXPECT_EQ(fs::file_size(File() + ".damaged-2"), 6000u);
}

TEST_F(StoreDamageTest, AnEmptyFileWithNoGoodCopyIsWhatAKillBeforeTheFirstWriteLeaves) {
  folder.Write("settings.db", "");
  folder.Write("settings.db-wal", "");
  {
    TestEngine engine;
    Stored::Open(folder.Path());
    // The same empty file counts as damage when a good copy lies beside it. Here nothing was lost,
    // so nothing is logged or set aside.
    EXPECT_TRUE(engine.log.Errors().empty());
    Stored::SetInt("level", 2);
  }
  const TestEngine engine;
  Stored::Open(folder.Path());
  EXPECT_EQ(Json(Stored::All()).Dump(), R"({"level":2})");
  EXPECT_FALSE(fs::exists(File() + ".damaged-1"));
}

TEST_F(StoreDamageTest, AValueOfNoKindThatWeWriteIsNamedAndReadAsMissing) {
  SaveProgress();
  // A blob is neither number nor text, and 4294967296 is 2^32, one past what 32 bits hold: cut
  // down to an int it would read as 0 revives. Each bad row is dropped alone, and `pack` survives.
  Execute(File(),
          "UPDATE settings SET value = x'0003' WHERE key = 'currentLevel';"
          "UPDATE settings SET value = 4294967296 WHERE key = 'revives'");
  const TestEngine engine;
  Stored::Open(folder.Path());
  EXPECT_EQ(Json(Stored::All()).Dump(), R"({"pack":"bought"})");
  EXPECT_EQ(engine.log.Count("currentLevel holds a value of no kind"), 1);
  EXPECT_EQ(engine.log.Count("revives holds a value of no kind"), 1);
}

TEST_F(StoreDamageTest, AFileThatCannotBeWrittenIsReadAndTheLaunchSaysItCannotSave) {
  // File locks the database alone, Folder only the directory around it, and AllAfterAKill both of
  // them and the journal.
  enum class Locked { File, Folder, AllAfterAKill };
  for (const Locked locked : {Locked::File, Locked::Folder, Locked::AllAfterAKill}) {
    SCOPED_TRACE(static_cast<int>(locked));
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
    SaveProgress();
    if (locked == Locked::AllAfterAKill) {
      // Leaves the last frames in the journal, which a reader must not miss.
      const pid_t child = fork();
      if (child == 0) {
        TestEngine engine;
        Stored::Open(folder.Path());
        Stored::SetInt("currentLevel", 3);
        Stored::SetInt("revives", 18);
        Stored::SetInt("currentLevel", 5);
        Stored::FlushNow();
        engine.Frames();
        // SIGKILL runs no destructors, so the journal is not folded back into the database, and
        // the child never goes on into the rest of the test.
        raise(SIGKILL);
      }
      waitpid(child, nullptr, 0);
      // With an empty journal this case would prove nothing about reading it.
      ASSERT_GT(fs::file_size(File() + "-wal"), 0u);
    }
    const std::string before = ReadBytes(File());
    std::vector<fs::path> lockedPaths;
    if (locked != Locked::Folder) lockedPaths.push_back(File());
    if (locked == Locked::AllAfterAKill) lockedPaths.push_back(File() + "-wal");
    if (locked != Locked::File) lockedPaths.push_back(folder.Path());
    // Only write permission is taken away; reading stays possible, which the test relies on.
    constexpr auto kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::path& path : lockedPaths)
      fs::permissions(path, kWrite, fs::perm_options::remove);
    // Runs at the end of each round, also when a check leaves early, because a folder without
    // write permission could not be emptied for the next one.
    const ScopeExit unlock([&] {
      for (const fs::path& path : lockedPaths) fs::permissions(path, kWrite, fs::perm_options::add);
    });

    // Permission bits do not hold back root, so the launch runs without privileges. What it saw
    // comes back as one JSON text and is compared out here.
    const std::string said = test::AsUnprivileged(folder.Path(), [this]() -> std::string {
      TestEngine engine;
      Stored::Open(folder.Path());
      Stored::SetInt("revives", 17);
      Stored::FlushNow();
      engine.Frames();
      return Json(JsonObject{{"stored", Stored::All()},
                             {"cannot save", engine.log.Count("this launch cannot save")},
                             {"errors", static_cast<int>(engine.log.Errors().size())},
                             {"reached disk", Stored::LastCommitReachedDisk()}})
          .Dump();
    });
    Json expected = JsonObject{
        {"stored", progress}, {"cannot save", 1}, {"errors", 1}, {"reached disk", false}};
    // The new value is visible in memory although it never reaches the disk. After the kill the
    // level must be 5, the last one written to the journal, not the 3 from SaveProgress.
    expected.SetAt("/stored/revives", 17);
    if (locked == Locked::AllAfterAKill) expected.SetAt("/stored/currentLevel", 5);
    EXPECT_EQ(Json::Parse(said), expected) << said;
    EXPECT_TRUE(ReadBytes(File()) == before) << "nothing was written";
  }
}

}  // namespace
}  // namespace hx
