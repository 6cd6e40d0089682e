#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/record.h"

// For the `Check` methods of option records: each throws the `hx::MemberError` that names the
// member, so that a bad value is refused before it is put to use.

namespace standin {

/// A text member whose value must be one of `choices`.
void RequireOneOf(std::string_view member, const std::string& value,
                  std::initializer_list<std::string_view> choices);

/// A count, delay or amount: finite and not below `least`.
void RequireAtLeast(std::string_view member, double value, double least);
void RequireAtLeast(std::string_view member, const std::optional<int>& value, double least);

/// A length of time or a divisor that zero would make meaningless.
void RequireAbove(std::string_view member, double value, double floor);

}  // namespace standin
