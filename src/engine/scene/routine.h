#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "base/callback.h"
#include "engine/scene/waits.h"

namespace hx {

class Object;
template <class T>
class Task;

namespace detail {

struct Fiber;

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> caller;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
  void unhandled_exception() { failure = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
};

}  // namespace detail

/// A coroutine that gives a `T`. It does nothing until it is started (`Component::StartRoutine`,
/// `StartTask`) or awaited by one that was; awaited, it runs as part of its caller, which gets its
/// result or its exception. Take parameters by value: a reference dangles after the first wait.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Task() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    _frame.promise().caller = caller;
    return _frame;
  }
  T await_resume() {
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    if constexpr (!std::is_void_v<T>) return std::move(*_frame.promise().result);
  }

 private:
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;
  explicit Task(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// A coroutine without a result.
using Routine = Task<void>;

/// A lambda that is a coroutine. Start the lambda itself, not the result of calling it, so that its
/// captures live as long as it runs.
template <class F>
concept RoutineLambda = std::same_as<std::invoke_result_t<F&>, Routine>;

namespace detail {
template <RoutineLambda F>
Routine KeepCaptures(F lambda) {
  co_await lambda();
}
}  // namespace detail

/// Names a started routine or task. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// Whether the handle was assigned and has not been stopped or cleared through this copy since,
  /// even if its routine has ended by itself.
  bool IsSet() const { return _isSet; }

  /// Ends the routine and clears the handle. A routine that stops itself finishes its step.
  void Stop();

  /// `co_await handle` waits until the routine has ended or was stopped.
  Until operator co_await() const;

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber)
      : _fiber(std::move(fiber)), _isSet(true) {}

  std::weak_ptr<detail::Fiber> _fiber;
  bool _isSet = false;
};

/// Starts a coroutine that no object's active flag affects. It runs to its first wait inside this
/// call and is cancelled by its handle or by the end of `owner`, which may be null.
RoutineHandle StartTask(const Tracked* owner, Routine task);

template <RoutineLambda F>
RoutineHandle StartTask(const Tracked* owner, F lambda) {
  return StartTask(owner, detail::KeepCaptures(std::move(lambda)));
}

}  // namespace hx
