#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text in the invariant culture, and arithmetic that is defined for every input.

namespace hx {

// Each accepts surrounding white space and a sign, and refuses anything else left over.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// "True" or "False".
std::string ToText(bool value);
std::string ToText(int32_t value);
std::string ToText(int64_t value);
/// The shortest text that reads back as the same number: "2", "0.1", "1E+21".
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(const void*) = delete;  // would silently become a bool

/// Exactly `decimals` digits after the point, with the shortest decimal form of `value` rounded
/// half away from zero: 12.35 gives "12.4".
std::string ToFixed(double value, int decimals);

/// Cuts towards zero. A value out of range gives the nearest end of it, and NaN gives 0.
int32_t TruncateToInt(double value);
int64_t TruncateToInt64(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
/// Halves go to the even neighbour.
int32_t RoundToInt(double value);

constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrappingSubtract(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrappingMultiply(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t SaturatingAdd(int32_t a, int32_t b);
int64_t SaturatingAdd(int64_t a, int64_t b);

}  // namespace hx
