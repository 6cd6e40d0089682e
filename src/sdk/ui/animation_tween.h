#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/math.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

/// Animates values under text keys; starting a tween replaces the one running under its key. The
/// first update comes inside the start call, the last carries the exact end value.
class AnimationTween final : public hx::Component {
 public:
  /// `Bounce` bounces at the start, and `Elastic` is held so that it never overshoots.
  enum class EaseType { Linear, EaseIn, EaseOut, EaseInOut, Bounce, Elastic };

  void AnimateFloat(const std::string& key, float startValue, float endValue, float duration,
                    hx::Callback<void(float)> onUpdate, hx::Action onComplete = {},
                    EaseType easeType = EaseType::Linear, bool useUnscaledTime = false);
  void AnimateVector3(const std::string& key, hx::Vec3 startValue, hx::Vec3 endValue,
                      float duration, hx::Callback<void(hx::Vec3)> onUpdate,
                      hx::Action onComplete = {}, EaseType easeType = EaseType::Linear,
                      bool useUnscaledTime = false);
  void AnimateColor(const std::string& key, hx::Color startValue, hx::Color endValue,
                    float duration, hx::Callback<void(hx::Color)> onUpdate,
                    hx::Action onComplete = {}, EaseType easeType = EaseType::Linear,
                    bool useUnscaledTime = false);

  // Neither runs any callback.
  void StopTween(std::string_view key);
  void StopAllTweens();

  static float ApplyEasing(float t, EaseType easeType);
  static float BounceOut(float t);
  static float ElasticOut(float t);

 private:
  template <class T>
  struct Tween;
  struct Slot {
    uint64_t number = 0;
    hx::RoutineHandle routine;
  };

  template <class T>
  void Start(const std::string& key, Tween<T> tween);
  template <class T>
  hx::Routine Run(std::string key, uint64_t number, Tween<T> tween);
  Slot* SlotOf(std::string_view key, uint64_t number);

  hx::OrderedMap<Slot> _activeTweens;
  uint64_t _startedCount = 0;
};

}  // namespace BriskoSDK
