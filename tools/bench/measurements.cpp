/*
 * Runs the game in several ways and stores what each costs under the names that the goals use.
 * Long play, level loads and drawing are measured in this process: a Game gives a driver its own
 * data folder, and a FrameMeter on the driver's host passes each frame's cost to a lambda that
 * gathers it. Starts and the window are measured from outside: MeasureStart and MeasureWindow run
 * this program again with a flag, and StartUp and PlayInWindow answer there with agreed lines on
 * standard output. MeasureWindow takes the first line to be the ready one, so nothing may be
 * printed before it.
 */
#include "bench/measurements.h"

#include <cstdio>
#include <optional>
#include <thread>

#include <fmt/core.h>

#include "app/windowed_game.h"
#include "base/json.h"
#include "base/temp_folder.h"
#include "bench/child.h"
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
  explicit Game(int level = 1, std::optional<app::ScreenSize> size = std::nullopt)
      : driver({.dataFolder = folder.Path(), .size = size}, /*seed=*/1) {
    // The stored number is one less than the level to be played: for level 700 it is 699.
    if (level > 1) driver.Run(fmt::format("store currentLevel {}", level - 1));
  }

  // Stands before the driver, which is built from its path and so has to be destroyed before it.
  TempFolder folder;
  drive::Driver driver;
};

void PrintLine(const char* line) {
  std::puts(line);
  // Output into a pipe is buffered in blocks; unflushed, a line would reach the timing parent
  // late.
  std::fflush(stdout);
}

bool TakesTap() { return drive::FindExactPressPoint("mainstart").has_value(); }

bool IsInRound() {
  return mc::State == UserState::PLAYING && !mc::IsPaused() && !Engine::Current().IsPaused();
}

/// Process start to its first finished frame, and to a start screen that takes a tap.
struct StartTimes {
  double firstFrame = 0;
  double takesTap = 0;
};

StartTimes TimeOneStart() {
  // Started before the child, so that creating the process counts.
  const Stopwatch watch;
  Child child({kStartUpFlag});
  StartTimes times;
  for (std::optional<std::string> line; (line = child.ReadLine());) {
    if (*line == kDrawnLine) times.firstFrame = watch.Milliseconds();
    if (*line == kReadyLine) {
      times.takesTap = watch.Milliseconds();
      // It ends by itself, and removes its data folder as it does: a signal then would leave it.
      while (child.ReadLine()) {
      }
      return times;
    }
  }
  throw std::runtime_error("the game did not reach its start screen");
}

/// Plays a round of `level` at each size in turn, and gives the frame times of each.
void DrawRounds(int level, const std::vector<app::ScreenSize>& sizes,
                std::vector<std::vector<float>>& frameTimes, int& mostDrawCalls) {
  Offscreen screen(Offscreen::Quality::AsInWindow);
  for (size_t i = 0; i < sizes.size(); ++i) {
    Game game(level, sizes[i]);
    const FrameMeter meter(game.driver.Host(), [&](const FrameCost& cost) {
      if (!IsInRound()) return;
      const Stopwatch drawing;
      // The cost was taken before this callback ran, so the drawing is timed apart and added: 4 ms
      // and 3 ms give a 7 ms frame.
      mostDrawCalls = std::max(mostDrawCalls, screen.Draw().drawCalls);
      frameTimes[i].push_back(static_cast<float>(cost.milliseconds + drawing.Milliseconds()));
    });
    game.driver.Run("play win");
  }
}

}  // namespace

void MeasureLongPlay(const Plan& plan, Figures& figures) {
  // Touched now, so that the samples do not show up as the game's growth.
  constexpr size_t kFramesPerLevel = 2500;
  std::vector<float> frameTimes(kFramesPerLevel * static_cast<size_t>(plan.lastLevel), 1);
  // Clearing keeps the capacity, so up to 2500 * 200 = 500,000 samples fit without a new block.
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
    // Runs before the meter exists, so the round that is won does not count. Level 699 comes
    // first, which makes 700 the first load measured.
    game.driver.Run("play win");
    const FrameMeter meter(game.driver.Host(), [&](const FrameCost& cost) {
      slowest = std::max(slowest, cost.milliseconds);
    });
    game.driver.Run("play start\nwait 0.2");
  }
  figures["level_load_ms"] = slowest;
}

void MeasureDrawing(const Plan& plan, Figures& figures) {
  // Both sizes in turn, level by level, so that what else the machine does weighs on both alike.
  const std::vector<app::ScreenSize> sizes{{540, 960}, {1080, 2400}};
  // Index for index with `sizes`; the samples of all drawn levels go into one list per size.
  std::vector<std::vector<float>> frameTimes(sizes.size());
  int mostDrawCalls = 0;
  for (const int level : plan.drawnLevels) DrawRounds(level, sizes, frameTimes, mostDrawCalls);
  figures["draw_calls_max"] = mostDrawCalls;
  figures["frame_p95_ms"] = Percentile(std::move(frameTimes[0]), 0.95);
  figures["tall_frame_p95_ms"] = Percentile(std::move(frameTimes[1]), 0.95);
  figures["tall_frame_ratio"] = figures["tall_frame_p95_ms"] / figures["frame_p95_ms"];
}

void MeasureJson(const Plan&, Figures& figures) {
  constexpr int kKeys = 1'000'000;
  std::string text = "{";
  for (int key = 0; key < kKeys; ++key) text += fmt::format("\"key{}\":{},", key, key);
  // Each pair ends in a comma, and the last comma becomes the closing brace.
  text.back() = '}';
  const Stopwatch watch;
  const Json json = Json::Parse(text);
  figures["json_million_keys_ms"] = watch.Milliseconds();
  if (json.AsObject().size() != kKeys) throw std::runtime_error("the object lost keys");
}

void MeasureStart(const Plan& plan, Figures& figures) {
  std::vector<float> firstFrames;
  std::vector<float> tapTakers;
  for (int start = 0; start < plan.starts; ++start) {
    const StartTimes times = TimeOneStart();
    firstFrames.push_back(static_cast<float>(times.firstFrame));
    tapTakers.push_back(static_cast<float>(times.takesTap));
  }
  // Of five starts this is the third fastest, as ceil(0.5 * 5) = 3. The two medians may come from
  // different starts.
  figures["first_frame_ms"] = Percentile(std::move(firstFrames), 0.5);
  figures["start_ms"] = Percentile(std::move(tapTakers), 0.5);
}

void MeasureWindow(const Plan& plan, Figures& figures) {
  // Declared before the child, so that a virtual server outlives the window on it.
  const Display display;
  Child child({kWindowFlag}, {display.Setting()});
  if (child.ReadLine() != kReadyLine)
    throw std::runtime_error("the game in a window did not reach its start screen");
  const Usage before = UsageOf(child.Id());
  const Stopwatch watch;
  std::this_thread::sleep_for(std::chrono::duration<double>(plan.windowSeconds));
  const Usage after = UsageOf(child.Id());
  // Four processor seconds in ten give 0.4 cores. The watch supplies the divisor, as a sleep may
  // last longer than asked.
  figures["window_cpu_cores"] =
      (after.cpuSeconds - before.cpuSeconds) / (watch.Milliseconds() / 1000);
  figures["window_rss_mb"] = after.residentMegabytes;
}

void StartUp() {
  constexpr double kPatienceSeconds = 30;
  Offscreen screen(Offscreen::Quality::AsInWindow);
  Game game;
  game.driver.Host().settles = false;
  bool hasDrawn = false;
  const FrameMeter pace(game.driver.Host(), [&, watch = Stopwatch()](const FrameCost&) {
    // The exchange is reached only when a frame is drawn, so undrawn ones do not use up the single
    // line.
    if (screen.Draw().isDrawn && !std::exchange(hasDrawn, true)) PrintLine(kDrawnLine);
    // Holds the game back to the wall clock: with Time::Real at 0.50 seconds after 480 ms it
    // sleeps 20 ms, and when late not at all.
    std::this_thread::sleep_for(
        std::chrono::duration<double>(Time::Real() - watch.Milliseconds() / 1000));
  });
  // Ending without the line closes the output, which TimeOneStart turns into an exception.
  if (!game.driver.WaitUntil(&TakesTap, kPatienceSeconds)) return;
  PrintLine(kReadyLine);
}

void PlayInWindow() {
  const TempFolder folder;
  app::WindowedGame game({.dataFolder = folder.Path(), .size = app::ScreenSize{540, 960}});
  bool isReady = false;
  while (!Engine::Current().IsQuitRequested()) {
    game.Step();
    // Once ready, TakesTap is not called again, so its cost stays out of what MeasureWindow
    // samples.
    if (!isReady && TakesTap()) {
      isReady = true;
      PrintLine(kReadyLine);
    }
  }
}

}  // namespace bench
