/*
 * Checks what a backend keeps when its SQLite file is damaged, missing, changed from outside, out
 * of room or in a folder closed to writing. The fixture leaves 500 coins in the file and opens it
 * once more; most tests then close the backend, do their harm while nothing holds the file, open a
 * new backend on the same folder and read the balance over HTTP. Restores and failed writes are
 * told by counting log lines, so a capture has to exist before the backend it listens to.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include <sqlite3.h>

#include "backend_fixture.h"
#include "base/guard.h"
#include "standin/backend/database.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/unprivileged.h"

namespace standin {
namespace {

using namespace hx;
namespace fs = std::filesystem;

/// A backend whose account holds 500 coins, saved by one launch and opened cleanly by the next.
class BackendStorageTest : public BackendTest {
 protected:
  BackendStorageTest() {
    backend->Perform(JsonObject{{"credit", 500}});
    // The first backend is destroyed before the second is built, so the two never hold the file
    // together.
    backend.emplace(folder, settings);
  }

  std::string File() const { return folder + "/backend.sqlite"; }

  // The API gives the coins as text, which is why the tests compare with "500" and not with 500.
  Json Balance() {
    return Ask("/android/data/v2/fetch-game-data?",
               R"({"user":{"userId":"ada"},"desiredDataInResponse":["ACCOUNT_BALANCE"]})")
        .body["results"]
        .AsArray()
        .at(0)["accountBalance"]["coinsBalance"];
  }

  void Credit(int coins) { backend->Perform(JsonObject{{"credit", coins}}); }

  /// Changes the file as another program might, while no backend has it open.
  void Execute(const char* sql) const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }
};

TEST_F(BackendStorageTest, ADamagedFileGivesWayToTheLastGoodCopy) {
  const std::pair<const char*, std::function<void()>> kDamages[] = {
      {"truncated", [this] { fs::resize_file(File(), 3000); }},
      {"emptied", [this] { fs::resize_file(File(), 0); }},
      {"its header overwritten",
       [this] { std::fstream(File(), std::ios::in | std::ios::out | std::ios::binary) << "XXXX"; }},
      {"a column renamed",
       [this] { Execute("ALTER TABLE accounts RENAME COLUMN coins TO points"); }},
      {"a trigger",
       [this] {
         // The balance would still read 500 under this trigger; the loss would come with the next
         // update of an account.
         Execute(
             "CREATE TRIGGER t AFTER UPDATE ON accounts BEGIN UPDATE accounts SET coins = 0; END");
       }},
  };
  for (const auto& [damage, apply] : kDamages) {
    SCOPED_TRACE(damage);
    // Each round damages the file that the round before left, so the backend must let go of it
    // first.
    backend.reset();
    apply();
    const test::LogCapture log;
    backend.emplace(folder, settings);
    EXPECT_EQ(Balance(), "500");
    EXPECT_EQ(log.Count("was restored"), 1);
    ASSERT_TRUE(fs::exists(File() + ".damaged-1"));
    // Left in place, this file would meet the check of the next round, whatever that round did.
    fs::remove(File() + ".damaged-1");
  }
}

TEST_F(BackendStorageTest, AMissingFileGivesWayToTheLastGoodCopy) {
  backend.reset();
  fs::remove(File());
  const test::LogCapture log;
  backend.emplace(folder, settings);
  EXPECT_EQ(Balance(), "500");
  EXPECT_EQ(log.Count("was restored"), 1);
}

TEST_F(BackendStorageTest, ColumnsAndTablesOfALaterBuildAreLeftAloneAndOursAreMade) {
  backend.reset();
  Execute("ALTER TABLE accounts ADD COLUMN note TEXT; DROP TABLE paid_scores");
  const test::LogCapture log;
  backend.emplace(folder, settings);
  Credit(30);
  EXPECT_EQ(Balance(), "530");
  // A second opening shows that the 530 coins reached the changed file and were not only held in
  // memory.
  backend.emplace(folder, settings);
  EXPECT_EQ(Balance(), "530");
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(fs::exists(File() + ".damaged-1"));
}

TEST_F(BackendStorageTest, AFullDiskCostsOnlyWhatCouldNotBeWrittenAndTheWriteIsRetried) {
  backend.reset();
  test::FullDisk disk;

  const test::LogCapture log;
  backend.emplace(folder, settings);
  EXPECT_EQ(Balance(), "500") << "what the file holds is served";
  Credit(30);
  Credit(20);
  EXPECT_EQ(Balance(), "550");
  // Two credits could not be written, yet the log gets one line, not one for each change.
  EXPECT_EQ(log.Count("could not be written"), 1);

  disk.MakeRoom();
  // The fixture freezes the wall clock, so the retry can only come with real time.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(Balance(), "550");
  EXPECT_EQ(log.Count("is being written again"), 1);
  Credit(5);
  // 555 after a new opening means that the 50 coins credited on the full disk were written too,
  // not just the last 5.
  backend.emplace(folder, settings);
  EXPECT_EQ(Balance(), "555");
}

/// The bytes that this process has handed to the kernel to write so far.
int64_t BytesWritten() {
  // Linux lists a name and a number on each line; wchar counts what all threads of the process
  // passed to write calls, the server's included.
  std::ifstream io("/proc/self/io");
  for (std::string name; io >> name;) {
    int64_t bytes = 0;
    io >> bytes;
    if (name == "wchar:") return bytes;
  }
  return -1;
}

TEST_F(BackendStorageTest, AChangeWritesWhatItChangesRatherThanTheWholeFile) {
  backend.reset();
  {
    Database file(File(), "");
    // 1000 rows of over 4000 bytes each bring the file past the 4,000,000 bytes asserted below.
    const std::string message = Json(JsonObject{{"bodyText", std::string(4000, 'm')}}).Dump();
    file.Transaction([&] {
      for (int count = 0; count < 1000; ++count) {
        file.Query("INSERT INTO messages(user_id, json) VALUES('someone', ?)", {message});
      }
    });
  }
  backend.emplace(folder, settings);
  ASSERT_GT(fs::file_size(File()), 4'000'000u);

  // Taken after the opening, so that its writes do not count. The limit of 200,000 bytes is under
  // a twentieth of the file.
  const int64_t before = BytesWritten();
  Credit(30);
  EXPECT_LT(BytesWritten() - before, 200'000);
  backend.emplace(folder, settings);
  EXPECT_EQ(Balance(), "530");
}

TEST_F(BackendStorageTest, AFolderThatCannotBeWrittenIsReadAndChangesStayInMemory) {
  backend.reset();
  constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(folder, kWrite, fs::perm_options::remove);
  // The folder must be writable again before the fixture's temporary folder is cleared away, even
  // if the test ends early.
  const ScopeExit unlock([&] { fs::permissions(folder, kWrite, fs::perm_options::add); });
  // Root passes over permission bits, so the body runs without privileges and hands its findings
  // back as text.
  const std::string said = test::AsUnprivileged(folder, [this]() -> std::string {
    const test::LogCapture log;
    backend.emplace(folder, settings);
    const Json before = Balance();
    Credit(30);
    return Json(JsonArray{before, Balance(), log.Count("kept in memory only")}).Dump();
  });
  EXPECT_EQ(said, R"(["500","530",1])");
}

}  // namespace
}  // namespace standin
