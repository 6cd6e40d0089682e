/*
 * Runs keyed value animations as coroutines, one step per frame. The start functions pack their
 * arguments into a Tween for Start, which clears the key, claims a fresh number and launches Run.
 * Run reports an eased value, waits a frame, then asks SlotOf whether its key still carries its
 * number. The easing curves depend on nothing but their arguments.
 */
#include "sdk/ui/animation_tween.h"

#include <cmath>

using namespace hx;

namespace BriskoSDK {

template <class T>
struct AnimationTween::Tween {
  T from;
  T to;
  float duration;
  Callback<void(T)> onUpdate;
  Action onComplete;
  EaseType easeType;
  bool useUnscaledTime;
};

// Once a key has been restarted as number 8, asking for 7 gives null. Callers look the slot up
// again after callbacks, which may have changed the map.
AnimationTween::Slot* AnimationTween::SlotOf(std::string_view key, uint64_t number) {
  Slot* slot = _activeTweens.Find(key);
  return slot && slot->number == number ? slot : nullptr;
}

// The first step runs before its handle is known, and any callback may stop or replace the tween:
// so each tween has a number, and goes on only while its key still holds that number.
template <class T>
void AnimationTween::Start(const std::string& key, Tween<T> tween) {
  StopTween(key);
  // Numbers start at 1, so the 0 of a fresh slot matches no started tween.
  const uint64_t number = _activeTweens[key].number = ++_startedCount;
  const RoutineHandle routine = StartRoutine(Run(key, number, std::move(tween)));
  // A tween of zero duration is already over here and its slot gone, so its handle is dropped.
  if (Slot* slot = SlotOf(key, number)) slot->routine = routine;
}

// Takes its arguments by value because the coroutine outlives the call that started it. With a
// duration of 1 and steps of 0.25, progress is 0.25, 0.5, 0.75 and 1, and the closing calls follow
// one frame later.
template <class T>
Routine AnimationTween::Run(std::string key, uint64_t number, Tween<T> tween) {
  // A duration of zero or less skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < tween.duration;) {
    elapsed += tween.useUnscaledTime ? Time::RealDelta() : Time::Delta();
    const float progress = ApplyEasing(Clamp01(elapsed / tween.duration), tween.easeType);
    tween.onUpdate(Lerp(tween.from, tween.to, progress));
    co_await NextFrame{};
    // A tween stopped in its own first update had no stored handle to stop, so it ends here.
    if (!SlotOf(key, number)) co_return;
  }
  tween.onUpdate(tween.to);
  tween.onComplete();
  // onComplete may have started another tween under this key, whose slot must stay.
  if (SlotOf(key, number)) _activeTweens.Remove(key);
}

void AnimationTween::AnimateFloat(const std::string& key, float startValue, float endValue,
                                  float duration, Callback<void(float)> onUpdate, Action onComplete,
                                  EaseType easeType, bool useUnscaledTime) {
  Start<float>(key,
               {startValue, endValue, duration, onUpdate, onComplete, easeType, useUnscaledTime});
}

void AnimationTween::AnimateVector3(const std::string& key, Vec3 startValue, Vec3 endValue,
                                    float duration, Callback<void(Vec3)> onUpdate,
                                    Action onComplete, EaseType easeType, bool useUnscaledTime) {
  Start<Vec3>(key,
              {startValue, endValue, duration, onUpdate, onComplete, easeType, useUnscaledTime});
}

void AnimationTween::AnimateColor(const std::string& key, Color startValue, Color endValue,
                                  float duration, Callback<void(Color)> onUpdate, Action onComplete,
                                  EaseType easeType, bool useUnscaledTime) {
  Start<Color>(key,
               {startValue, endValue, duration, onUpdate, onComplete, easeType, useUnscaledTime});
}

void AnimationTween::StopTween(std::string_view key) {
  Slot* slot = _activeTweens.Find(key);
  if (!slot) return;
  // Copied out first, since removing the slot invalidates the pointer.
  RoutineHandle routine = slot->routine;
  _activeTweens.Remove(key);
  routine.Stop();
}

void AnimationTween::StopAllTweens() {
  // The map is emptied before any routine stops, so the loop walks a private copy.
  for (auto& [key, slot] : std::exchange(_activeTweens, {})) slot.routine.Stop();
}

// Expects t from 0 to 1. At 0.25, EaseIn gives 0.0625, EaseOut 0.4375 and EaseInOut 0.125.
float AnimationTween::ApplyEasing(float t, EaseType easeType) {
  switch (easeType) {
    case EaseType::EaseIn: return t * t;
    case EaseType::EaseOut: return 1 - (1 - t) * (1 - t);
    case EaseType::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case EaseType::Bounce: return 1 - BounceOut(1 - t);
    case EaseType::Elastic: return ElasticOut(t);
    default: return t;
  }
}

// Four parabolas that meet at 1. The second, for example, dips to 0.75 at t = 1.5 / 2.75 and is
// back at 1 when t = 2 / 2.75.
float AnimationTween::BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float middle, float lowest) {
    const float distance = t - middle / kSpan;
    return kSpan * kSpan * distance * distance + lowest;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float AnimationTween::ElasticOut(float t) {
  constexpr float kPeriod = 0.3f;
  // The ends are returned exactly, as the formula would give about 1.0005 at 1. In between it
  // swings past 1, to about 1.35 at 0.15.
  if (t == 0 || t == 1) return t;
  return std::exp2(-10 * t) * std::sin((t - kPeriod / 4) * 2 * kPi / kPeriod) + 1;
}

}  // namespace BriskoSDK
