#pragma once

#include <array>

#include "base/event.h"
#include "base/math.h"
#include "engine/scene/engine.h"

namespace hx {

/// The rounds of refitting to a new screen size, in the order in which they run: each reads what
/// the rounds before it have set.
enum class Refit {
  /// Cameras and the scaling of canvases.
  Scale,
  /// Safe areas, and the room kept for the banner.
  Areas,
  /// What content placed in those areas by the screen's size, as a card resting at an edge.
  Content,
};

/// Runs the screen fitting again when the screen changes size, as a launch at the new size would
/// have run it: a desktop window can be resized, where a phone's screen never changes. It looks at
/// the start of each frame, before anything starts or takes input, refits every canvas, and then
/// raises `Resized` for each round. Nothing is loaded or closed: what is open stays open, and a
/// drag that is under way goes on from where the pointer is in the new pixels.
class ScreenFit final : public System {
 public:
  ScreenFit();
  static ScreenFit& Current() { return Engine::Use<ScreenFit>(); }

  /// Whatever fitted itself to the screen when it was made or started subscribes here, and fits
  /// itself again from what it was given, never from what an earlier fit left behind.
  static Event<>& Resized(Refit round) { return Current()._resized[static_cast<int>(round)]; }

  /// Refits now if the screen's size differs from that of the last fit.
  void BeginFrame() override;

 private:
  Vec2 _fitted;
  std::array<Event<>, 3> _resized;
};

}  // namespace hx
