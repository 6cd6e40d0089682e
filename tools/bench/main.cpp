// helix-bench: measures the game's speed and memory against its goals.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/options.h"
#include "base/json.h"
#include "base/log.h"
#include "bench/measurements.h"

namespace {

using Measurement = void (*)(const bench::Plan&, bench::Figures&);

/// In the order in which they run: the long play first, before anything has been drawn.
constexpr Measurement kMeasurements[] = {bench::MeasureLongPlay, bench::MeasureLevelLoad,
                                         bench::MeasureDrawing,  bench::MeasureJson,
                                         bench::MeasureStart,    bench::MeasureWindow};

// Ties a figure to the measurement that yields it, so that asking for the figure runs the right
// function. `limit` is a ceiling unless `isMinimum` is set.
struct Goal {
  const char* figure;
  const char* meaning;
  double limit;
  Measurement measurement;
  bool isMinimum = false;
};

// The order here is the order of the output. `figure` has to match the key that the measurement
// stores, letter for letter: a row whose key is not found is left out without a word.
constexpr Goal kGoals[] = {
    {"realtime_factor", "game seconds per wall second, not drawn", 100, bench::MeasureLongPlay,
     /*isMinimum=*/true},
    {"logic_p99_ms", "a frame without drawing, 99th percentile", 1, bench::MeasureLongPlay},
    {"level_load_ms", "slowest frame of a level load from level 700 on", 16,
     bench::MeasureLevelLoad},
    {"draw_calls_max", "busiest frame of a round", 100, bench::MeasureDrawing},
    {"allocations_per_frame", "mean in a running round, on the frame thread", 10,
     bench::MeasureLongPlay},
    {"frame_p95_ms", "a round's frame drawn at 540x960, 95th percentile", 16.7,
     bench::MeasureDrawing},
    {"tall_frame_p95_ms", "the same at 1080x2400", 16.7, bench::MeasureDrawing},
    {"tall_frame_ratio", "the one over the other", 1.3, bench::MeasureDrawing},
    {"json_million_keys_ms", "reading a JSON object of a million keys", 500, bench::MeasureJson},
    {"first_frame_ms", "process start to its first finished frame", 300, bench::MeasureStart},
    {"start_ms", "process start to a start screen that takes a tap", 1000, bench::MeasureStart},
    {"window_cpu_cores", "a real 540x960 window at the start screen, processor cores", 0.5,
     bench::MeasureWindow},
    {"window_rss_mb", "its resident memory after that", 120, bench::MeasureWindow},
    {"rss_mb", "resident memory after the last level, not drawn", 100, bench::MeasureLongPlay},
    {"rss_growth_percent", "its growth from level 20 to level 200", 5, bench::MeasureLongPlay},
};

void PrintTable(const bench::Figures& figures) {
  for (const Goal& goal : kGoals) {
    const double* value = figures.Find(goal.figure);
    if (!value) continue;
    // The limit itself still passes: a draw_calls_max of 100 is ok and 101 a MISS, a
    // realtime_factor of 100 is ok and 99 a MISS.
    const bool isMet = goal.isMinimum ? *value >= goal.limit : *value <= goal.limit;
    fmt::print("{:<22}{:>9.2f}  {} {:<5} {:<5} {}\n", goal.figure, *value,
               goal.isMinimum ? ">=" : "<=", goal.limit, isMet ? "ok" : "MISS", goal.meaning);
  }
}

void PrintJson(const bench::Figures& figures) {
  hx::Json json;
  for (const Goal& goal : kGoals) {
    // Rounds to three decimals, so 16.66667 is stored as 16.667.
    if (const double* value = figures.Find(goal.figure))
      json.Set(goal.figure, std::round(*value * 1000) / 1000);
  }
  fmt::print("{}\n", json.DumpIndented());
}

/// Runs what the figures in `only` need, or everything when it is empty.
bench::Figures Measure(const bench::Plan& plan, const std::vector<std::string>& only) {
  // The names are of figures, but whole functions run: rss_mb selects MeasureLongPlay, whose other
  // figures, such as logic_p99_ms, are then stored and printed as well.
  const auto isWanted = [&](Measurement measurement) {
    return only.empty() || std::ranges::any_of(only, [&](const std::string& figure) {
             return std::ranges::any_of(kGoals, [&](const Goal& goal) {
               return goal.figure == figure && goal.measurement == measurement;
             });
           });
  };
  bench::Figures figures;
  // Goes through the functions and not the names, so each runs at most once and in the fixed
  // order, however `only` is sorted or repeated.
  for (const Measurement measurement : kMeasurements) {
    if (isWanted(measurement)) measurement(plan, figures);
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  bool asJson = false;
  bool isQuick = false;
  bool onlyStartUp = false;
  bool onlyWindow = false;
  std::vector<std::string> only;
  CLI::App parser("Measures Helix Tower's speed and memory. Run it on an otherwise idle machine.",
                  "helix-bench");
  parser.add_flag("--json", asJson, "Print JSON in place of the table");
  parser.add_flag("--quick", isQuick, "Play a few levels only: shows that it runs, not how fast");
  std::vector<std::string> figures;
  // The accepted names come from the goals, so a new row can be asked for at once and a misspelt
  // name is turned down by the parser.
  for (const Goal& goal : kGoals) figures.emplace_back(goal.figure);
  parser.add_option("--only", only, "Measure these figures alone, and what runs with them")
      ->check(CLI::IsMember(figures));
  // The empty group keeps both flags out of the help. MeasureStart and MeasureWindow pass them to
  // the processes they start.
  parser.add_flag(bench::kStartUpFlag, onlyStartUp)->group("");
  parser.add_flag(bench::kWindowFlag, onlyWindow)->group("");

  return app::RunProgram(parser, argc, argv, [&] {
    hx::Log::SetPrintedLevel(hx::Log::Level::Warning);
    // The long play wins 1 level and then 3 - 1 = 2 more, so lastLevel has to stay above
    // warmLevel.
    const bench::Plan quick{.warmLevel = 1,
                            .lastLevel = 3,
                            .levelLoads = 1,
                            .drawnLevels = {1},
                            .starts = 1,
                            .windowSeconds = 1};
    // Child processes branch off before anything is measured, or each would measure and start
    // children in turn.
    if (onlyStartUp) {
      bench::StartUp();
    } else if (onlyWindow) {
      bench::PlayInWindow();
    } else {
      (asJson ? PrintJson : PrintTable)(Measure(isQuick ? quick : bench::Plan{}, only));
    }
    // Missed goals do not change the result: they show only as MISS in the table.
    return 0;
  });
}
