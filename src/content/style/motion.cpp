/*
 * Runs two animations from `Time::Real()`, writing straight to the object's scale, alpha, turn or
 * place. `Appear` starts over whenever it is enabled and stops once it arrives; `Idle` goes on for
 * as long as it gets frames.
 */
#include "content/style/motion.h"

#include <cmath>

using namespace hx;

namespace content::style {
namespace {

constexpr float kAppearSeconds = 0.25f;

// Goes a little past 1 before it settles there.
float Overshoot(float t) {
  // Gives 0 at t = 0 and 1 at t = 1. Halfway, `rest` is -0.5 and the result is 1 + 0.25 * 0.35 =
  // 1.0875.
  const float rest = t - 1;
  return 1 + rest * rest * (2.7f * rest + 1.7f);
}

}  // namespace

void Appear::OnCreate() { _group = Owner().GetOrAdd<CanvasGroup>(); }

void Appear::OnEnable() {
  _shownAt = Time::Real();
  Show(0);
}

void Appear::OnFrame() {
  if (!_arrived) Show(Clamp01(static_cast<float>(Time::Real() - _shownAt) / kAppearSeconds));
}

void Appear::Show(float progress) {
  _arrived = progress >= 1;
  _group->alpha = Lerp(0.3f, 1.0f, 2 * progress);
  Owner().SetLocalScale(Vec3(LerpUnclamped(_fromScale, 1.0f, Overshoot(progress))));
}

void Idle::OnFrame() {
  const auto phase = static_cast<float>(std::fmod(Time::Real() / _motion.period, 1));
  const float wave = std::sin(2 * kPi * phase);
  if (_motion.pulse != 0) Owner().SetLocalScale(Vec3(1 + _motion.pulse * wave));
  if (_motion.spin != 0) {
    Owner().SetLocalEuler({0, 0, std::fmod(-_motion.spin * Time::Real(), 360)});
  }
  if (_motion.sway != Vec2(0)) {
    const Vec2 swayed = _motion.sway * wave;
    // Adds just the change since the last frame, so that a move made by other code is kept.
    Rectangle().SetAnchoredPosition(Rectangle().AnchoredPosition() + swayed - _swayed);
    _swayed = swayed;
  }
}

}  // namespace content::style
