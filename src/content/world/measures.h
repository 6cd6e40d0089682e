#pragma once

// The sizes of the 3D world. The tower's axis is the y axis, and heights count from a layer's own.

namespace content {

inline constexpr float kPoleRadius = 4.2f;
inline constexpr float kPoleSegmentHeight = 15;
inline constexpr float kRingRadius = 11.5f;
inline constexpr float kRingTop = 1.45f;
inline constexpr float kRingBottom = -0.85f;

/// How far from the axis the ball bounces.
inline constexpr float kTrackRadius = 8;
inline constexpr float kBallRadius = 1.3f;

}  // namespace content
