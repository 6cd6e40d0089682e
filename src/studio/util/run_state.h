#pragma once

#include "base/static_reset.h"

namespace TarsenSDK::Utils {

/// The static state of a class template, which has no .cpp file to reset it from: one `State` per
/// type, made anew when the engine shuts down.
template <class State>
class RunState {
 public:
  static State& Get() {
    (void)&kReset;  // a template's static exists only if it is used
    return _state;
  }

 private:
  static void Reset() { _state = State{}; }

  static inline State _state{};
  static inline const hx::StaticReset kReset{&Reset};
};

}  // namespace TarsenSDK::Utils
