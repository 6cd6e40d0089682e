#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/scene/waits.h"

namespace hx {

/// A result that comes later: the bridge from callbacks to coroutines. Copies share one result, and
/// any number of routines may await it. They go on at the frame's routine step, never inside `Set`.
///
///     Completion<bool> answer;
///     api.Ask([answer](bool ok) { answer.Set(ok); });
///     const bool ok = co_await answer;
template <class T>
class Completion {
  struct State {
    std::atomic<bool> claimed = false;
    std::atomic<bool> ready = false;
    std::optional<T> value;
  };

 public:
  /// From any thread. Only the first call counts; returns whether this was it.
  bool Set(T value) const {
    if (_state->claimed.exchange(true)) return false;
    _state->value.emplace(std::move(value));
    _state->ready = true;
    return true;
  }

  bool IsDone() const { return _state->ready; }
  /// Only once `IsDone`.
  const T& Value() const { return _state->value.value(); }

  auto operator co_await() const {
    struct Awaiter final : Wait {
      explicit Awaiter(std::shared_ptr<State> shared) : state(std::move(shared)) {}
      bool await_ready() const { return state->ready; }
      bool IsOver() override { return state->ready; }
      T await_resume() const { return *state->value; }
      std::shared_ptr<State> state;
    };
    return Awaiter(_state);
  }

 private:
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace hx
