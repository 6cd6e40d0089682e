#pragma once

#include <string_view>
#include <vector>

namespace content {

/// One segment of a layer.
struct Piece {
  /// Of its middle; see `shapes::Heading`.
  float heading;
  int cells;
  bool isDeadly = false;
};

/// The heading of a point of a pattern, counted in cells from its start.
float HeadingOfCell(float cell);

/// The segments that a pattern of layer_patterns.h stands for. The pattern must have a gap.
std::vector<Piece> CutRing(std::string_view pattern);

}  // namespace content
