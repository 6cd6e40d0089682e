#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/text.h"

namespace hx {
namespace {

// Numbers with a decimal exponent outside this range are written with an "E".
constexpr int kLowestPlainExponent = -4;
constexpr int kHighestPlainExponent = 14;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (!std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

template <class T>
std::string Shortest(T value, std::chars_format format) {
  char buffer[400];  // the smallest double in full
  return {buffer, std::to_chars(buffer, std::end(buffer), value, format).ptr};
}

template <class T>
std::string RealToText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const std::string scientific = Shortest(value, std::chars_format::scientific);
  const int exponent = ParseInt(scientific.substr(scientific.find('e') + 1)).value();
  if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
    return ToUpperAscii(scientific);
  }
  // Through a double, since a large float in fixed form would show more than its shortest digits.
  return Shortest(ParseDouble(scientific).value(), std::chars_format::fixed);
}

/// Adds one in the last place to digits that may hold a point.
void RoundUp(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit == '.') continue;
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, "1");
}

template <class T>
T Truncate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(value);
}

template <class T>
T AddSaturating(T a, T b) {
  T sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) { return ParseNumber<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int32_t value) { return std::to_string(value); }
std::string ToText(int64_t value) { return std::to_string(value); }
std::string ToText(float value) { return RealToText(value); }
std::string ToText(double value) { return RealToText(value); }

std::string ToFixed(double value, int decimals) {
  if (!std::isfinite(value)) return ToText(value);
  std::string digits = Shortest(std::abs(value), std::chars_format::fixed);
  if (!Contains(digits, ".")) digits += '.';
  const size_t length = digits.find('.') + 1 + static_cast<size_t>(std::max(decimals, 0));
  const bool roundsUp = digits.size() > length && digits[length] >= '5';
  digits.resize(length, '0');
  if (roundsUp) RoundUp(digits);
  if (digits.ends_with('.')) digits.pop_back();
  const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !isZero ? "-" + digits : digits;
}

int32_t TruncateToInt(double value) { return Truncate<int32_t>(value); }
int64_t TruncateToInt64(double value) { return Truncate<int64_t>(value); }
int32_t FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int32_t CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int32_t RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int32_t SaturatingAdd(int32_t a, int32_t b) { return AddSaturating(a, b); }
int64_t SaturatingAdd(int64_t a, int64_t b) { return AddSaturating(a, b); }

}  // namespace hx
