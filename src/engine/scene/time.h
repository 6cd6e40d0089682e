#pragma once

#include <cstdint>

namespace hx {

namespace detail {

struct Clocks {
  void Advance(double seconds, bool appRunning);

  int64_t frame = 0;
  double game = 0;
  double real = 0;
  double realAtLastAppFrame = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  float physicsBlend = 0;
};

inline constinit Clocks gClocks;

}  // namespace detail

/// The frame's clocks, in seconds. All are constant within a frame. For dates see base/clock.h.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
/// Game time never jumps by more than this, however long a frame took.
inline constexpr float kLongestFrame = 0.1f;

/// Game time since the start: scaled, and standing still while the app is paused.
inline double Now() { return detail::gClocks.game; }
inline float Delta() { return detail::gClocks.delta; }

/// Real time since the start: unscaled, uncapped, and running on while the app is paused.
inline double Real() { return detail::gClocks.real; }
/// In the first frame after a pause this is the whole time away.
inline float RealDelta() { return detail::gClocks.realDelta; }

inline int64_t FrameCount() { return detail::gClocks.frame; }

inline float Scale() { return detail::gClocks.scale; }
/// Takes effect with the next frame.
inline void SetScale(float scale) { detail::gClocks.scale = scale > 0 ? scale : 0; }

/// One physics step in real time: longer while game time runs slow.
inline float UnscaledPhysicsStep() { return Scale() > 0 ? kPhysicsStep / Scale() : kPhysicsStep; }

/// How far game time has gone past the last physics step, as a share of one step.
inline float PhysicsBlend() { return detail::gClocks.physicsBlend; }

}  // namespace Time
}  // namespace hx
