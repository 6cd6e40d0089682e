/*
 * Each check returns silently when the value fits, and otherwise throws a message that starts with
 * the member's name.
 */
#include "standin/common/option_checks.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace standin {

void RequireOneOf(std::string_view member, const std::string& value,
                  std::initializer_list<std::string_view> choices) {
  if (std::ranges::find(choices, value) != choices.end()) return;
  throw hx::MemberError(fmt::format("{}: must be one of {}", member, fmt::join(choices, ", ")));
}

void RequireAtLeast(std::string_view member, double value, double least) {
  // NaN compares false with everything, so the test below alone would let it through.
  if (!std::isfinite(value)) throw hx::MemberError(fmt::format("{}: must be finite", member));
  if (value < least) throw hx::MemberError(fmt::format("{}: must be at least {}", member, least));
}

// An absent value passes. `*value` is an int, which converts to the double overload, so this does
// not call itself.
void RequireAtLeast(std::string_view member, const std::optional<int>& value, double least) {
  if (value) RequireAtLeast(member, *value, least);
}

void RequireAbove(std::string_view member, double value, double floor) {
  if (!std::isfinite(value)) throw hx::MemberError(fmt::format("{}: must be finite", member));
  // The floor itself is refused: 0 fails with a floor of 0, where `RequireAtLeast` would accept
  // it.
  if (value <= floor) throw hx::MemberError(fmt::format("{}: must be above {}", member, floor));
}

}  // namespace standin
