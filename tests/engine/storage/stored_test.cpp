/*
 * Checks what survives from one launch to the next when the game ends normally, is killed, pauses
 * or runs out of disk. Kills happen in a forked child, so no destructor gets to tidy up, and the
 * parent then opens the same folder to see what was really saved. A folder admits one holder at a
 * time, so each launch has to be over before the next begins.
 */
#include "engine/storage/stored.h"

#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/guard.h"
#include "engine/storage/store_folder.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace hx {
namespace {

namespace fs = std::filesystem;
using test::TestEngine;

class StoredTest : public testing::Test {
 protected:
  /// What the next launch finds.
  Json Reopen() {
    const TestEngine engine;
    Stored::Open(folder.Path());
    return Stored::All();
  }

  /// Plays in a process of its own, which is killed when `play` returns or after `lifetime`.
  void PlayAndDie(const Callback<void(TestEngine&)>& play,
                  std::optional<std::chrono::microseconds> lifetime = {}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // If `play` throws, the child must not unwind into the test runner it inherited from the
      // parent.
      const ScopeExit neverReturn([] { raise(SIGKILL); });
      TestEngine engine;
      Stored::Open(folder.Path());
      play(engine);
      // Dies with the engine still alive, so its closing save cannot hide that something was never
      // written.
      if (!lifetime) raise(SIGKILL);
      // The timer starts after one whole `play`, so at least one has finished; the loop then runs
      // on until the kill lands at an arbitrary point.
      std::thread([delay = *lifetime] {
        std::this_thread::sleep_for(delay);
        raise(SIGKILL);
      }).detach();
      while (true) play(engine);
    }
    // Waits until the child is gone, and with it its hold on the folder.
    waitpid(child, nullptr, 0);
  }

  test::TempFolder folder;
};

TEST_F(StoredTest, KeepsTypesAndDeletionsAcrossLaunches) {
  // The length is given because the text contains a zero byte, at which a plain literal would end
  // after "a".
  const std::string awkward("a\0'; --\xFF", 8);
  {
    TestEngine engine;
    Stored::Open(folder.Path());
    Stored::SetInt("wiped", 1);
    // Puts the key on disk first, so that DeleteAll has to remove a saved row and not just a
    // pending one.
    Stored::FlushNow();
    engine.Frames();
    Stored::DeleteAll();
    Stored::SetString("int", "was a text");
    Stored::SetInt("int", -2);
    Stored::SetFloat("float", 2);
    Stored::SetString("digits", "2");
    Stored::SetString(awkward, awkward);
    // Kinds are not converted: a float asked for as an int gives the default, even when it is a
    // whole number.
    EXPECT_EQ(Stored::GetInt("float", 9), 9);
    EXPECT_EQ(Stored::GetString("int", "none"), "none");
    EXPECT_FALSE(Stored::Has("wiped"));
  }
  EXPECT_EQ(Reopen(),
            Json(JsonObject{{"int", -2}, {"float", 2.0f}, {"digits", "2"}, {awkward, awkward}}));
}

TEST_F(StoredTest, AKillLeavesWholeFramesOnly) {
  const auto frame = [](TestEngine& engine) {
    const int number = Stored::GetInt("a") + 1;
    Stored::SetInt("a", number);
    // Asks for the save in mid-frame, with `a` set and `z` not yet. Frame 1 uses FlushNow, as do 4
    // and 7, so even the shortest round finds a saved frame.
    number % 3 == 1 ? Stored::FlushNow() : Stored::Flush();
    Stored::SetString("m", std::string(20'000, 'x') + std::to_string(number));
    Stored::SetInt("z", number);
    engine.Frames();
  };
  for (int round = 1; round <= 15; ++round) {
    // Kills between 0.7 ms and 10.5 ms after the first frame, to hit different moments of a write.
    PlayAndDie(frame, std::chrono::microseconds(round * 700));
    const Json found = Reopen();
    ASSERT_GE(found["a"].AsInteger(), 1);
    ASSERT_EQ(found["a"], found["z"]);
    // Past the 20,000 filler characters only the frame number is left, which must match `a` and
    // `z`.
    ASSERT_EQ(found["m"].AsText().substr(20'000), found["a"].Dump());
  }
}

TEST_F(StoredTest, APauseSavesAtOnceButNeverHalfAFrame) {
  PlayAndDie([](TestEngine& engine) {
    Stored::SetInt("between frames", 1);
    engine.Frames();
    engine->Pause();
    engine->Resume();
    StartTask(nullptr, []() -> Routine {
      co_await NextFrame{};
      Stored::SetInt("first half", 1);
      Engine::Current().Pause();
      // Dies inside the frame, right after the pause, so the pause is the only chance the first
      // half had of being saved.
      raise(SIGKILL);
    });
    engine.Frames();
  });
  EXPECT_EQ(Reopen().Dump(), R"({"between frames":1})");
}

TEST_F(StoredTest, SavesWithoutBeingAsked) {
  PlayAndDie([this](TestEngine& engine) {
    const auto journalSize = [&] { return fs::file_size(folder.Path() + "/settings.db-wal"); };
    const auto before = journalSize();
    Stored::SetInt("level", 4);
    engine.Wait(1);
    // The writer's turn: until it has added a page and that page's header.
    for (int i = 0; i < 1000 && journalSize() <= before + 4096; ++i) {
      // At most 1000 waits of 10 ms, so a writer that never saves fails the check below instead of
      // hanging the test.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  EXPECT_EQ(Reopen().Dump(), R"({"level":4})");
}

TEST_F(StoredTest, ASecondCopyIsRefused) {
  const StoreFolder firstCopy(folder.Path());
  EXPECT_THAT([&] { Reopen(); },
              testing::ThrowsMessage<Stored::OpenError>(testing::HasSubstr("another copy")));
}

TEST_F(StoredTest, AFullDiskIsLoggedOnceAndTheWriteIsRetried) {
  {
    TestEngine engine;
    Stored::Open(folder.Path());
    test::FullDisk disk;
    for (const char* key : {"a", "b"}) {
      Stored::SetInt(key, 1);
      Stored::FlushNow();
      engine.Frames();
    }
    EXPECT_FALSE(Stored::LastCommitReachedDisk());
    disk.MakeRoom();
    EXPECT_EQ(engine.log.Count("could not be saved"), 1);
    // Nothing is set again: this flush has to carry both values whose commits failed.
    Stored::FlushNow();
    engine.Frames();
    EXPECT_TRUE(Stored::LastCommitReachedDisk());
  }
  EXPECT_EQ(Reopen().Dump(), R"({"a":1,"b":1})");
}

TEST_F(StoredTest, ASimulatedFullDiskRefusesWritesUntilItIsLifted) {
  {
    TestEngine engine;
    EXPECT_TRUE(Stored::LastCommitReachedDisk()) << "memory is all there is without a folder";
    Stored::Open(folder.Path());
    Stored::SetInt("kept", 1);
    Stored::FlushNow();
    engine.Frames();
    ASSERT_TRUE(Stored::LastCommitReachedDisk());

    StoreFile::SimulateFullDisk(true);
    // Declared after the engine and so run before its destructor: the disk has room again when the
    // writer makes its last try. It also keeps the switch from staying on for later tests.
    const ScopeExit lift([] { StoreFile::SimulateFullDisk(false); });
    Stored::SetInt("refused", 1);
    Stored::FlushNow();
    engine.Frames();
    EXPECT_FALSE(Stored::LastCommitReachedDisk());
    EXPECT_EQ(engine.log.Count("could not be saved"), 1);
  }
  EXPECT_EQ(Reopen().Dump(), R"({"kept":1,"refused":1})") << "the writer's last try at its end";
}

}  // namespace
}  // namespace hx
