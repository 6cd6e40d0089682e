#pragma once

#include <deque>
#include <string_view>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"

namespace hx {

/// What `Animation` and `Animator` share: clips, of which one at a time runs in the frame's
/// animation step, after the routines and before the late hooks.
class ClipPlayer : public Component {
 public:
  void OnEnable() override;

  float speed = 1;
  /// Runs on real time, so that it goes on while game time stands still.
  bool unscaledTime = false;

 protected:
  /// Makes `clip`, which may be null, the running one from a moment on.
  void Begin(const Clip* clip, float moment = 0);
  /// Once per frame, after the running clip has been applied.
  virtual void AfterAdvance() = 0;

  std::deque<Clip> _clips;
  const Clip* _running = nullptr;
  /// Counts on past 1.
  float _moment = 0;

 private:
  class Conductor;

  void Advance();

  bool _isListed = false;
  bool _isFresh = false;
};

}  // namespace hx
