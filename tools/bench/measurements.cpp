#include "bench/measurements.h"

#include <cstdio>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json.h"
#include "base/temp_folder.h"
#include "bench/meters.h"
#include "drive/driver.h"
#include "drive/play.h"
#include "drive/targets.h"
#include "engine/render/offscreen.h"
#include "game/core/mc.h"

namespace bench {

using namespace hx;

namespace {

/// A fresh installation that has reached `level`.
struct Game {
  explicit Game(int level = 1) : driver({.dataFolder = folder.Path()}, /*seed=*/1) {
    if (level > 1) driver.Run(fmt::format("store currentLevel {}", level - 1));
  }

  TempFolder folder;
  drive::Driver driver;
};

bool IsInRound() {
  return mc::State == UserState::PLAYING && !mc::IsPaused() && !Engine::Current().IsPaused();
}

double TimeOneStart() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  const char* arguments[] = {"helix-bench", kStartUpFlag, nullptr};

  const Stopwatch watch;
  pid_t child = 0;
  const int error = posix_spawn(&child, "/proc/self/exe", &actions, nullptr,
                                const_cast<char**>(arguments), environ);
  close(pipeEnds[1]);
  char line[16];
  const bool isReady = error == 0 && read(pipeEnds[0], line, sizeof line) > 0;
  const double milliseconds = watch.Milliseconds();

  if (error == 0) waitpid(child, nullptr, 0);
  close(pipeEnds[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (!isReady) throw std::runtime_error("the game did not reach its start screen");
  return milliseconds;
}

}  // namespace

void MeasureLongPlay(const Plan& plan, Figures& figures) {
  // Touched now, so that the samples do not show up as the game's growth.
  constexpr size_t kFramesPerLevel = 2500;
  std::vector<float> frameTimes(kFramesPerLevel * static_cast<size_t>(plan.lastLevel), 1);
  frameTimes.clear();

  Game game;
  bool wasInRound = false;
  double roundFrames = 0;
  double roundAllocations = 0;
  const FrameMeter meter(game.driver.Host(), [&](const FrameCost& cost) {
    frameTimes.push_back(static_cast<float>(cost.milliseconds));
    // The frame that starts a round builds its tower, and counts as the level load.
    if (!std::exchange(wasInRound, IsInRound()) || !wasInRound) return;
    ++roundFrames;
    roundAllocations += static_cast<double>(cost.allocations);
  });

  const Stopwatch watch;
  game.driver.Run(fmt::format("play win {}", plan.warmLevel));
  const double warmMegabytes = ResidentMegabytes();
  game.driver.Run(fmt::format("play win {}", plan.lastLevel - plan.warmLevel));

  figures["realtime_factor"] = Time::Now() / (watch.Milliseconds() / 1000);
  figures["rss_mb"] = ResidentMegabytes();
  figures["rss_growth_percent"] = (ResidentMegabytes() / warmMegabytes - 1) * 100;
  figures["allocations_per_frame"] = roundAllocations / roundFrames;
  figures["logic_p99_ms"] = Percentile(std::move(frameTimes), 0.99);
}

void MeasureLevelLoad(const Plan& plan, Figures& figures) {
  Game game(699);
  double slowest = 0;
  for (int load = 0; load < plan.levelLoads; ++load) {
    game.driver.Run("play win");
    const FrameMeter meter(game.driver.Host(), [&](const FrameCost& cost) {
      slowest = std::max(slowest, cost.milliseconds);
    });
    game.driver.Run("play start\nwait 0.2");
  }
  figures["level_load_ms"] = slowest;
}

void MeasureDrawing(const Plan& plan, Figures& figures) {
  Offscreen screen(Offscreen::Quality::AsInWindow);
  std::vector<float> frameTimes;
  int mostDrawCalls = 0;
  for (const int level : plan.drawnLevels) {
    Game game(level);
    const FrameMeter meter(game.driver.Host(), [&](const FrameCost& cost) {
      if (!IsInRound()) return;
      const Stopwatch drawing;
      mostDrawCalls = std::max(mostDrawCalls, screen.Draw().drawCalls);
      frameTimes.push_back(static_cast<float>(cost.milliseconds + drawing.Milliseconds()));
    });
    game.driver.Run("play win");
  }
  figures["draw_calls_max"] = mostDrawCalls;
  figures["frame_p95_ms"] = Percentile(std::move(frameTimes), 0.95);
}

void MeasureJson(const Plan&, Figures& figures) {
  constexpr int kKeys = 1'000'000;
  std::string text = "{";
  for (int key = 0; key < kKeys; ++key) text += fmt::format("\"key{}\":{},", key, key);
  text.back() = '}';
  const Stopwatch watch;
  const Json json = Json::Parse(text);
  figures["json_million_keys_ms"] = watch.Milliseconds();
  if (json.AsObject().size() != kKeys) throw std::runtime_error("the object lost keys");
}

void MeasureStart(const Plan& plan, Figures& figures) {
  std::vector<float> times;
  for (int start = 0; start < plan.starts; ++start)
    times.push_back(static_cast<float>(TimeOneStart()));
  figures["start_ms"] = Percentile(std::move(times), 0.5);
}

void StartUp() {
  constexpr double kPatienceSeconds = 30;
  Offscreen screen(Offscreen::Quality::AsInWindow);
  Game game;
  const FrameMeter pace(game.driver.Host(), [&, watch = Stopwatch()](const FrameCost&) {
    screen.Draw();
    std::this_thread::sleep_for(
        std::chrono::duration<double>(Time::Real() - watch.Milliseconds() / 1000));
  });
  const auto takesTap = [] { return drive::FindExactPressPoint("mainstart").has_value(); };
  if (!game.driver.WaitUntil(takesTap, kPatienceSeconds)) return;
  std::puts("ready");
  std::fflush(stdout);
}

}  // namespace bench
