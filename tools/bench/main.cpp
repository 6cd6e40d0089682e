// helix-bench: measures the game's speed and memory against its goals.

#include <cmath>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/options.h"
#include "base/json.h"
#include "base/log.h"
#include "bench/measurements.h"

namespace {

struct Goal {
  const char* figure;
  const char* meaning;
  double limit;
  bool isMinimum = false;
};

constexpr Goal kGoals[] = {
    {"realtime_factor", "game seconds per wall second, not drawn", 100, /*isMinimum=*/true},
    {"logic_p99_ms", "a frame without drawing, 99th percentile", 1},
    {"level_load_ms", "slowest frame of a level load from level 700 on", 16},
    {"draw_calls_max", "busiest frame of a round", 100},
    {"allocations_per_frame", "mean in a running round, on the frame thread", 10},
    {"frame_p95_ms", "a round's frame drawn at 540x960, 95th percentile", 16.7},
    {"start_ms", "process start to a start screen that takes a tap", 1000},
    {"rss_mb", "resident memory after the last level, not drawn", 100},
    {"rss_growth_percent", "its growth from level 20 to level 200", 5},
};

void PrintTable(const bench::Figures& figures) {
  for (const Goal& goal : kGoals) {
    const double value = *figures.Find(goal.figure);
    const bool isMet = goal.isMinimum ? value >= goal.limit : value <= goal.limit;
    fmt::print("{:<22}{:>9.2f}  {} {:<5} {:<5} {}\n", goal.figure, value,
               goal.isMinimum ? ">=" : "<=", goal.limit, isMet ? "ok" : "MISS", goal.meaning);
  }
}

void PrintJson(const bench::Figures& figures) {
  hx::Json json;
  for (const Goal& goal : kGoals)
    json.Set(goal.figure, std::round(*figures.Find(goal.figure) * 1000) / 1000);
  fmt::print("{}\n", json.DumpIndented());
}

bench::Figures Measure(const bench::Plan& plan) {
  bench::Figures figures;
  bench::MeasureLongPlay(plan, figures);
  bench::MeasureLevelLoad(plan, figures);
  bench::MeasureDrawing(plan, figures);
  bench::MeasureStart(plan, figures);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  bool asJson = false;
  bool isQuick = false;
  bool onlyStartUp = false;
  CLI::App parser("Measures Helix Tower's speed and memory. Run it on an otherwise idle machine.",
                  "helix-bench");
  parser.add_flag("--json", asJson, "Print JSON in place of the table");
  parser.add_flag("--quick", isQuick, "Play a few levels only: shows that it runs, not how fast");
  parser.add_flag(bench::kStartUpFlag, onlyStartUp)->group("");

  return app::RunProgram(parser, argc, argv, [&] {
    hx::Log::SetPrintedLevel(hx::Log::Level::Warning);
    const bench::Plan quick{
        .warmLevel = 1, .lastLevel = 3, .levelLoads = 1, .drawnLevels = {1}, .starts = 1};
    if (onlyStartUp) {
      bench::StartUp();
    } else {
      (asJson ? PrintJson : PrintTable)(Measure(isQuick ? quick : bench::Plan{}));
    }
    return 0;
  });
}
