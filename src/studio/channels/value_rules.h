#pragma once

#include <type_traits>

#include "studio/channels/payloads.h"

// How a variable compares and orders each kind of value.

namespace TarsenSDK {

/// The ten number types.
template <class T>
concept ClampablePayload =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>;

/// A total order: NaN comes before every number.
template <ClampablePayload T>
bool OrdersBelow(T a, T b) {
  return a < b || (a != a && b == b);
}

template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
/// Goes by the difference, so that neither NaN nor an infinity equals itself.
bool SameValue(float a, float b);
// In these NaN equals NaN.
bool SameValue(double a, double b);
bool SameValue(const hx::Quat& a, const hx::Quat& b);
bool SameValue(const hx::Color& a, const hx::Color& b);

/// All zero, which a default-made colour or rotation is not.
template <class T>
T ZeroValue() {
  if constexpr (std::is_same_v<T, hx::Color> || std::is_same_v<T, hx::Quat>) {
    return {0, 0, 0, 0};
  } else {
    return {};
  }
}

}  // namespace TarsenSDK
