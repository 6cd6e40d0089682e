#pragma once

#include <cmath>
#include <type_traits>

namespace BriskoSDK {

/// Equality for noticing changes: unlike `==`, it takes not-a-number as equal to itself.
template <class T>
bool IsSameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(a) && std::isnan(b)) return true;
  }
  return a == b;
}

}  // namespace BriskoSDK
