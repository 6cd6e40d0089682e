#include "soak/kill_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/json.h"
#include "drive/arguments.h"
#include "drive/checks.h"
#include "drive/driver.h"
#include "drive/play.h"
#include "drive/random_player.h"
#include "drive/targets.h"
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
  /// Revives before the first purchase, and launches that found the shop's grants right.
  std::atomic<int> firstRevives{-1};
  std::atomic<int> checkedShops{0};
  /// Why a launch gave up, when it did.
  char failure[4096] = {};
};

/// One process's part in the loop.
struct Launch {
  std::string folder;
  uint64_t seed = 1;
  /// Buys packs, on a folder of its own, rather than playing.
  bool shops = false;
  bool onlyCheck = false;
};

void CheckSavedData(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      throw drive::Failure("the saved data was set aside as damaged: " + entry.path().string());
  }
}

void CheckLevel(Shared& shared) {
  const int level = Stored::GetInt("currentLevel");
  if (level < shared.savedLevel)
    throw drive::Failure(
        fmt::format("the level went back from {} to {}", shared.savedLevel.load(), level));
  int expected = -1;
  shared.firstLevel.compare_exchange_strong(expected, level);
  shared.lastLevel = level;
}

/// Waits until what was changed is on the disk, and notes the level that is.
void ConfirmSaved(drive::Driver& driver, Shared& shared) {
  Stored::Flush();
  driver.Step();
  Stored::AwaitBackgroundSaves();
  shared.savedLevel = std::max(shared.savedLevel.load(), Stored::GetInt("currentLevel"));
}

/// The revives that each product grants, as the game's design sets them. The loop keeps its own
/// figures rather than the game's constants, so that a wrong count in the game fails the check
/// instead of agreeing with it.
constexpr std::pair<std::string_view, int> kRevivesPerProduct[] = {
    {"helix.life.small", 0},
    {"helix.life.large", 0},
    {"helix.revive.small", 15},
    {"helix.revive.large", 60},
};

int RevivesOf(std::string_view product) {
  for (const auto& [id, revives] : kRevivesPerProduct) {
    if (id == product) return revives;
  }
  throw drive::Failure(fmt::format("the store was paid for an unknown product {}", product));
}

/// The revives that the store's own file says were paid for.
int PaidRevives(const std::string& folder) {
  std::ifstream file(std::filesystem::path(folder) / "standins" / "store.json");
  if (!file) return 0;
  std::ostringstream text;
  text << file.rdbuf();
  const std::optional<Json> state = Json::TryParse(text.str());
  if (!state) throw drive::Failure("the store's file cannot be read");
  int revives = 0;
  for (const Json& transaction : (*state)["transactions"].AsArray()) {
    revives += RevivesOf(transaction["productId"].AsText());
  }
  return revives;
}

/// Opens the shop, checks that every revive pack that the store was paid for was granted once,
/// then buys packs until killed. Nothing else changes the revives on this folder, as no round is
/// played there.
[[noreturn]] void Shop(drive::Driver& driver, const std::string& folder, bool onlyCheck,
                       std::mt19937_64& random, Shared& shared) {
  const double answerDelay = std::uniform_real_distribution<double>(0, 3)(random);
  driver.Run(fmt::format(R"(set /remoteConfig/IAPService {{"useRevenueCat": true}}
                            set /standins/store/purchase "success"
                            set /standins/store/answerDelaySeconds {:.2f}
                            until "TAP TO PLAY" 30)",
                         answerDelay));
  // The shop opens, once the popups of a launch have been answered.
  constexpr double kShopPatience = 60;
  const bool isOpen = driver.WaitUntil(
      [&] {
        if (drive::IsTextShown("$0.99")) return true;
        if (const std::optional<Vec2> shop = drive::FindExactPressPoint("ShopButton")) {
          driver.TapAt(*shop);
        } else {
          drive::Dismiss(driver);
        }
        return false;
      },
      kShopPatience);
  if (!isOpen) drive::FailWithScreen(driver, "the shop did not open");
  const int paid = PaidRevives(folder);
  int expected = -1;
  if (paid == 0)
    shared.firstRevives.compare_exchange_strong(expected, Stored::GetInt("revivemoney"));
  expected = shared.firstRevives + paid;
  // A purchase that the last launch did not hear of is granted once the store is asked again.
  constexpr double kReconcileSeconds = 20;
  const auto isRight = [&] { return Stored::GetInt("revivemoney") == expected; };
  if (!driver.WaitUntil(isRight, kReconcileSeconds) || (driver.Wait(5), !isRight())) {
    throw drive::Failure(fmt::format("{} revives were paid for on top of {}, but there are {}",
                                     paid, shared.firstRevives.load(),
                                     Stored::GetInt("revivemoney")));
  }
  ++shared.checkedShops;
  if (onlyCheck) _exit(0);
  for (;;) {
    const char* pack =
        std::bernoulli_distribution(0.7)(random) ? "ReviveSmallPack" : "ReviveLargePack";
    // A popup may come up over the shop, such as the bonus for coming back after a while.
    const bool canTap = driver.WaitUntil(
        [&] { return drive::FindExactPressPoint(pack) || (drive::Dismiss(driver), false); },
        kShopPatience);
    if (!canTap) drive::FailWithScreen(driver, fmt::format("{} stayed covered", pack));
    driver.Run(fmt::format("tap {}", pack));
    // A store's sheet takes a while to confirm; the kit takes two grants of one pack within a
    // second for one purchase.
    driver.Wait(std::uniform_real_distribution<double>(1.5, 5)(random));
  }
}

/// The body of a launch's process. Plays, or shops, until killed unless `onlyCheck`.
[[noreturn]] void Live(const KillLoop& loop, const Launch& launch, Shared& shared) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    app::Options options = loop.options;
    options.dataFolder = launch.folder;
    drive::Driver driver(options, launch.seed);
    try {
      CheckSavedData(launch.folder);
      ++shared.checkedLaunches;
      driver.Host().afterFrame.Add([&] { shared.clockTicks = WallClock::UtcNow().ticks; });
      std::mt19937_64 random(launch.seed);
      if (launch.shops) Shop(driver, launch.folder, launch.onlyCheck, random, shared);
      CheckLevel(shared);
      if (launch.onlyCheck) _exit(0);
      drive::RandomPlayer player(driver, launch.seed);
      for (;;) {
        player.PlayStretch();
        ConfirmSaved(driver, shared);
      }
    } catch (const std::exception&) {
      if (!loop.failureShot.empty()) driver.Capture().SavePng(loop.failureShot);
      throw;
    }
  } catch (const std::exception& error) {
    std::strncpy(shared.failure, error.what(), sizeof(shared.failure) - 1);
  }
  _exit(1);
}

/// Runs a launch in a process of its own and kills it after `life`, unless it ends first.
/// Returns whether it was still alive then.
bool RunLaunch(const KillLoop& loop, const Launch& launch, std::chrono::microseconds life,
               Shared& shared) {
  if (shared.clockTicks != 0) WallClock::Freeze(DateTime{shared.clockTicks, DateTime::Zone::Utc});
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a child process");
  if (child == 0) Live(loop, launch, shared);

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
    const std::string play = loop.options.dataFolder + "/play";
    const std::string shop = loop.options.dataFolder + "/shop";
    for (int kill = 1; kill <= loop.kills; ++kill) {
      const std::chrono::microseconds lifetime(life(random));
      const bool shops = loop.withPurchases && std::bernoulli_distribution(0.5)(random);
      const Launch launch{shops ? shop : play, loop.seed * 1000 + kill, shops};
      if (!RunLaunch(loop, launch, lifetime, *shared))
        throw std::runtime_error("a launch ended by itself");
      ++report.kills;
    }
    const auto last = std::chrono::hours(1);
    RunLaunch(loop, {play, loop.seed, false, /*onlyCheck=*/true}, last, *shared);
    if (loop.withPurchases)
      RunLaunch(loop, {shop, loop.seed, true, /*onlyCheck=*/true}, last, *shared);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("after {} kills: {}", report.kills, error.what()));
  }
  report.checkedLaunches = shared->checkedLaunches;
  report.firstLevel = std::max(0, shared->firstLevel.load());
  report.lastLevel = shared->lastLevel;
  report.checkedShops = shared->checkedShops;
  return report;
}

}  // namespace soak
