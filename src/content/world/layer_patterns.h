#pragma once

#include <span>
#include <string_view>

namespace content {

/// A layer is drawn as a ring of this many cells, one character each:
///
///     =  plain      X  deadly      .  gap
///     c  plain, with a coin above it;  k  with a crown;  d  with a diamond
///
/// The cells run clockwise as seen from above, and cell 0 starts right below the ball.
inline constexpr int kCellsPerLayer = 24;
inline constexpr float kCellDegrees = 360.0f / kCellsPerLayer;

/// The layer that the ball starts on.
inline constexpr std::string_view kStartPattern = "===============......===";
inline constexpr std::string_view kFinishPattern = "========================";

/// The patterns of a grade from 1 to 6.
std::span<const std::string_view> PatternsOfGrade(int grade);

}  // namespace content
