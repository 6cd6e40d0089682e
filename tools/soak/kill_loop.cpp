#include "soak/kill_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/clock.h"
#include "drive/arguments.h"
#include "drive/driver.h"
#include "drive/random_player.h"
#include "engine/storage/stored.h"

namespace soak {

using namespace hx;

namespace {

/// What a launch leaves behind for the next one and for the loop, in memory that outlives it.
struct Shared {
  /// The launch's wall clock, so that the next one goes on from there.
  std::atomic<int64_t> clockTicks{0};
  /// The highest level that a launch saw on the disk.
  std::atomic<int> savedLevel{0};
  std::atomic<int> checkedLaunches{0};
  std::atomic<int> firstLevel{-1};
  std::atomic<int> lastLevel{0};
  /// Why a launch gave up, when it did.
  char failure[4096] = {};
};

void CheckSavedData(const std::string& folder, Shared& shared) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      throw drive::Failure("the saved data was set aside as damaged: " + entry.path().string());
  }
  const int level = Stored::GetInt("currentLevel");
  if (level < shared.savedLevel)
    throw drive::Failure(
        fmt::format("the level went back from {} to {}", shared.savedLevel.load(), level));
  int expected = -1;
  shared.firstLevel.compare_exchange_strong(expected, level);
  shared.lastLevel = level;
  ++shared.checkedLaunches;
}

/// Waits until what was changed is on the disk, and notes the level that is.
void ConfirmSaved(drive::Driver& driver, Shared& shared) {
  Stored::Flush();
  driver.Step();
  Stored::AwaitBackgroundSaves();
  shared.savedLevel = std::max(shared.savedLevel.load(), Stored::GetInt("currentLevel"));
}

/// The body of a launch's process. Plays until killed unless `onlyCheck`.
[[noreturn]] void Live(const KillLoop& loop, uint64_t seed, bool onlyCheck, Shared& shared) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    drive::Driver driver(loop.options, seed);
    CheckSavedData(loop.options.dataFolder, shared);
    if (onlyCheck) _exit(0);
    driver.Host().afterFrame.Add([&] { shared.clockTicks = WallClock::UtcNow().ticks; });
    drive::RandomPlayer player(driver, seed);
    for (;;) {
      player.PlayStretch();
      ConfirmSaved(driver, shared);
    }
  } catch (const std::exception& error) {
    std::strncpy(shared.failure, error.what(), sizeof(shared.failure) - 1);
  }
  _exit(1);
}

/// Runs a launch in a process of its own and kills it after `life`, unless it ends first.
/// Returns whether it was still alive then.
bool RunLaunch(const KillLoop& loop, uint64_t seed, std::chrono::microseconds life, bool onlyCheck,
               Shared& shared) {
  if (shared.clockTicks != 0) WallClock::Freeze(DateTime{shared.clockTicks, DateTime::Zone::Utc});
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a child process");
  if (child == 0) Live(loop, seed, onlyCheck, shared);

  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + life;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (shared.failure[0] != '\0') throw std::runtime_error(shared.failure);
  if (WIFSIGNALED(status))
    throw std::runtime_error(fmt::format("the game crashed with signal {}", WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0)
    throw std::runtime_error(fmt::format("the game ended with code {}", WEXITSTATUS(status)));
  return false;
}

}  // namespace

KillReport RunKillLoop(const KillLoop& loop) {
  void* memory =
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory with a child process");
  const std::unique_ptr<Shared, void (*)(Shared*)> shared(new (memory) Shared(), [](Shared* s) {
    s->~Shared();
    munmap(s, sizeof(Shared));
  });
  std::mt19937_64 random(loop.seed);
  std::uniform_int_distribution<int64_t> life(0, static_cast<int64_t>(loop.longestLife * 1e6));

  KillReport report;
  try {
    for (int kill = 1; kill <= loop.kills; ++kill) {
      const std::chrono::microseconds lifetime(life(random));
      if (!RunLaunch(loop, loop.seed * 1000 + kill, lifetime, /*onlyCheck=*/false, *shared))
        throw std::runtime_error("a launch ended by itself");
      ++report.kills;
    }
    RunLaunch(loop, loop.seed, std::chrono::hours(1), /*onlyCheck=*/true, *shared);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("after {} kills: {}", report.kills, error.what()));
  }
  report.checkedLaunches = shared->checkedLaunches;
  report.firstLevel = std::max(0, shared->firstLevel.load());
  report.lastLevel = shared->lastLevel;
  return report;
}

}  // namespace soak
