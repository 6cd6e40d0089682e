#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

// Each measurement plays a fresh installation with the shipped settings, so with every kit on.

namespace bench {

using Figures = hx::OrderedMap<double>;

/// How much is played.
struct Plan {
  /// Memory growth is measured between these two levels.
  int warmLevel = 20;
  int lastLevel = 200;
  int levelLoads = 5;
  std::vector<int> drawnLevels{1, 35, 120, 700};
  int starts = 5;
};

/// Plays from the first level on without drawing. Call it before anything has been drawn, or the
/// graphics driver's memory is counted too.
void MeasureLongPlay(const Plan& plan, Figures& figures);
void MeasureLevelLoad(const Plan& plan, Figures& figures);
void MeasureDrawing(const Plan& plan, Figures& figures);
/// Reads a JSON object of a million keys, as a hostile upload or stored queue could hold.
void MeasureJson(const Plan& plan, Figures& figures);
/// Times new processes, each of which runs `StartUp`, and takes the median.
void MeasureStart(const Plan& plan, Figures& figures);

inline constexpr const char* kStartUpFlag = "--only-start-up";
/// Starts the game, drawn and in real time, and prints a line once the start screen takes a tap.
void StartUp();

}  // namespace bench
