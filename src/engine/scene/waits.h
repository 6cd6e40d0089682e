#pragma once

#include <coroutine>
#include <type_traits>

#include "base/callback.h"
#include "engine/scene/time.h"

namespace hx {

/// Where in a frame a waiting routine goes on.
enum class ResumePoint { PhysicsStep, Frame, EndOfFrame };

/// Base of everything a routine can wait for.
class Wait {
 public:
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}

 protected:
  explicit Wait(ResumePoint point = ResumePoint::Frame) : _point(point) {}
  Wait(const Wait&) = default;
  ~Wait() = default;

 private:
  friend class Scheduler;
  /// Asked once per visit to the resume point.
  virtual bool IsOver() { return true; }

  ResumePoint _point;
};

/// `co_await NextFrame{}` goes on after the next frame's `OnFrame` hooks.
struct NextFrame final : Wait {
  NextFrame() = default;
};

/// Goes on once this frame has been drawn.
struct EndOfFrame final : Wait {
  EndOfFrame() : Wait(ResumePoint::EndOfFrame) {}
};

/// Goes on after the next physics step and its contacts.
struct NextPhysicsStep final : Wait {
  NextPhysicsStep() : Wait(ResumePoint::PhysicsStep) {}
};

/// Waits on one of the frame's clocks, and for at least one frame.
template <double (*Clock)()>
class ClockWait final : public Wait {
 public:
  template <class Number>
    requires std::is_arithmetic_v<Number>
  explicit ClockWait(Number seconds) : _end(Clock() + static_cast<double>(seconds)) {}

 private:
  // The slack keeps six frames of 1/60 s from falling just short of 0.1 s.
  bool IsOver() override { return !(Clock() + 1e-6 < _end); }

  double _end;
};

using Seconds = ClockWait<&Time::Now>;
using RealSeconds = ClockWait<&Time::Real>;

/// Tests a condition now and then once per frame. If it already holds, no frame passes.
class Until final : public Wait {
 public:
  explicit Until(Predicate condition) : _condition(std::move(condition)) {}
  bool await_ready() const { return _condition(); }

 private:
  bool IsOver() override { return _condition(); }

  Predicate _condition;
};

}  // namespace hx
