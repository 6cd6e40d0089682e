#pragma once

#include "engine/ui/canvas.h"

// All of it runs on real time: popups stay lively while the game stands still.

namespace content::style {

/// Fades its object in, and springs it up from `fromScale`, each time it is shown.
class Appear final : public hx::Component {
 public:
  explicit Appear(float fromScale = 1) : _fromScale(fromScale) {}

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Show(float progress);

  float _fromScale;
  hx::Ref<hx::CanvasGroup> _group;
  double _shownAt = 0;
  bool _arrived = false;
};

/// How an `Idle` object moves.
struct IdleMotion {
  /// The share by which it grows and shrinks.
  float pulse = 0;
  /// How far it goes to either side of its place. Not for the members of a layout.
  hx::Vec2 sway{0};
  /// Degrees per second, clockwise.
  float spin = 0;
  /// Seconds for one pulse or sway.
  float period = 1.4f;
};

/// Keeps its object moving gently, to draw the eye.
class Idle final : public hx::UiComponent {
 public:
  explicit Idle(const IdleMotion& motion) : _motion(motion) {}

  void OnFrame() override;

 private:
  IdleMotion _motion;
  hx::Vec2 _swayed{0};
};

}  // namespace content::style
