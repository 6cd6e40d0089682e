#pragma once

#include "base/ref.h"

namespace hx {

/// A part of the engine that takes its turn in each frame. The methods stand here in frame order;
/// within one of them, systems run in the order in which they were made.
class System : public Tracked {
 public:
  /// Headless only, before time moves: waits for work on other threads that should seem instant.
  virtual void Settle() {}
  virtual void BeginFrame() {}
  virtual void HandleInput() {}
  /// Hands over what has finished elsewhere. Skipped while the app is paused.
  virtual void Deliver() {}
  /// After the components' `OnPhysicsStep`. Skipped while the app is paused.
  virtual void StepPhysics(float /*seconds*/) {}
  virtual void Animate() {}
  virtual void LayOut() {}
  virtual void Draw() {}
  /// After destruction: the frame's last word.
  virtual void EndFrame() {}

  // Each comes after the components have had theirs.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
};

}  // namespace hx
