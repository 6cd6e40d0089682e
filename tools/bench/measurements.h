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
  /// How long a window sits at the start screen while it is measured.
  double windowSeconds = 10;
};

/// Plays from the first level on without drawing. Call it before anything has been drawn, or the
/// graphics driver's memory is counted too.
void MeasureLongPlay(const Plan& plan, Figures& figures);
void MeasureLevelLoad(const Plan& plan, Figures& figures);
void MeasureDrawing(const Plan& plan, Figures& figures);
/// Reads a JSON object of a million keys, as a hostile upload or stored queue could hold.
void MeasureJson(const Plan& plan, Figures& figures);
/// Times new processes, each of which runs `StartUp`, and takes the medians.
void MeasureStart(const Plan& plan, Figures& figures);
/// Measures a process that runs `PlayInWindow`, on a virtual display where there is no other.
void MeasureWindow(const Plan& plan, Figures& figures);

// What the child processes are started with, and print.
inline constexpr const char* kStartUpFlag = "--only-start-up";
inline constexpr const char* kWindowFlag = "--only-window";
inline constexpr const char* kDrawnLine = "drawn";
inline constexpr const char* kReadyLine = "ready";

/// Starts the game, drawn and in real time, and prints a line once it has finished a frame and
/// another once the start screen takes a tap.
void StartUp();
/// Plays the game in a real window at 540x960 as helix-tower does, on a fresh installation, and
/// prints a line once the start screen takes a tap.
void PlayInWindow();

}  // namespace bench
