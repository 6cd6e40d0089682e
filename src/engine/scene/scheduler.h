#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace hx {

namespace detail {

/// One started routine together with all that it is awaiting.
struct Fiber {
  std::optional<Routine> root;  // empty once it has ended
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;
  int64_t waitFrame = 0;
  Lifetime owner;
  Ref<Object> host;
  bool isInStep = false;
  bool isStopped = false;

  void Stop();
};

}  // namespace detail

/// Runs the started routines, oldest first. Internal to the engine.
class Scheduler {
 public:
  /// Two calls, so that the owner can hold the handle before the first step tries to stop it.
  RoutineHandle Add(Routine routine, Lifetime owner, Ref<Object> host);
  void RunFirstStep(const RoutineHandle& handle);

  void Resume(ResumePoint point);
  void StopAll();

  /// Records what the routine now in its step waits for.
  void Park(std::coroutine_handle<> waiter, Wait& wait);

 private:
  bool IsDue(detail::Fiber& fiber, ResumePoint point) const;
  void RunStep(detail::Fiber& fiber);

  std::vector<std::shared_ptr<detail::Fiber>> _fibers;
  detail::Fiber* _stepping = nullptr;
};

}  // namespace hx
