#pragma once

#include <string_view>
#include <utility>

namespace hx {

/// Logs the exception being handled as an error. Call it only inside a catch block.
void LogCurrentException(std::string_view where);

/// Runs `work` and logs whatever it throws. Returns whether it ran to its end.
template <class F>
bool Guarded(std::string_view where, F&& work) {
  try {
    std::forward<F>(work)();
    return true;
  } catch (...) {
    LogCurrentException(where);
    return false;
  }
}

/// Runs a function when the scope is left, also when a suspended routine is stopped.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F onExit) : _onExit(std::move(onExit)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _onExit(); }

 private:
  F _onExit;
};

}  // namespace hx
