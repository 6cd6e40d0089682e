#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace TarsenSDK::Utils::EnumUtils {

/// The one of `members` that `text` gives by its exact name or its number, or else the default.
template <class T>
T GetEnumValueOrDefault(std::string_view text, T defaultValue,
                        std::initializer_list<std::pair<std::string_view, T>> members) {
  const std::optional<int64_t> number = hx::ParseInt64(text);
  for (const auto& [name, member] : members) {
    if (name == hx::Trim(text) || number == static_cast<int64_t>(member)) return member;
  }
  return defaultValue;
}

}  // namespace TarsenSDK::Utils::EnumUtils
