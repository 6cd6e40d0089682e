#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace BriskoSDK::Debugger {

/// A value that a tester sets in place of a remote one.
using OverrideValue = std::variant<std::string, bool, int32_t, int64_t, float, double>;

/// The short name that a stored override records for its type.
template <class T>
constexpr const char* TypeName();
template <>
constexpr const char* TypeName<std::string>() {
  return "String";
}
template <>
constexpr const char* TypeName<bool>() {
  return "Boolean";
}
template <>
constexpr const char* TypeName<int32_t>() {
  return "Int32";
}
template <>
constexpr const char* TypeName<int64_t>() {
  return "Int64";
}
template <>
constexpr const char* TypeName<float>() {
  return "Single";
}
template <>
constexpr const char* TypeName<double>() {
  return "Double";
}

/// "True" or "False", decimal numbers with a point, or the text itself.
std::string ToText(const OverrideValue& value);
/// Reads a value of a stored type name, in any case; a text that does not parse stays text.
OverrideValue ParseOverrideValue(std::string_view typeName, const std::string& text);

}  // namespace BriskoSDK::Debugger
