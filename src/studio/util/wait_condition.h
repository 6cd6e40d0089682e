#pragma once

#include "engine/scene/routine.h"

namespace TarsenSDK::Utils::CustomYieldInstructions {

/// `co_await WaitCondition(...)` goes on in the first frame in which `predicate` holds, and runs
/// `onComplete` at that moment.
inline hx::Routine WaitCondition(hx::Predicate predicate, hx::Action onComplete = {}) {
  co_await hx::Until(predicate);
  onComplete();
}

}  // namespace TarsenSDK::Utils::CustomYieldInstructions
