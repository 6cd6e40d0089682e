#include "debugtools/debugger/override_value.h"

#include "base/numbers.h"
#include "base/text.h"

namespace BriskoSDK::Debugger {

std::string ToText(const OverrideValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
          return held;
        } else {
          return hx::ToText(held);
        }
      },
      value);
}

OverrideValue ParseOverrideValue(std::string_view typeName, const std::string& text) {
  const std::string type = hx::ToLowerAscii(typeName);
  if (type == "int" || type == "int32") {
    if (const auto number = hx::ParseInt(text)) return *number;
  } else if (type == "int64" || type == "long") {
    if (const auto number = hx::ParseInt64(text)) return *number;
  } else if (type == "bool" || type == "boolean") {
    if (const auto flag = hx::ParseBool(text)) return *flag;
  } else if (type == "float" || type == "single") {
    if (const auto number = hx::ParseFloat(text)) return *number;
  } else if (type == "double") {
    if (const auto number = hx::ParseDouble(text)) return *number;
  }
  return text;
}

}  // namespace BriskoSDK::Debugger
