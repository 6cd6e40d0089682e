/*
 * Fills numbered holes in a pattern with formatted arguments. FormatPattern copies the plain text
 * and passes the inside of each hole to FillHole, which picks the argument and lets FormatArgument
 * apply the format. Numbers first become plain text with '.' as the decimal point, are then
 * trimmed or padded, and go through Culture last, because the earlier steps look for that point. A
 * failure at any level comes back as nullopt and drops the whole result.
 */
#include <algorithm>

#include "base/culture.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hx {
namespace {

constexpr int kMostDigits = 99;

std::string Fixed(const Json& number, int decimals) {
  if (number.GetKind() == Json::Kind::Float) {
    // By way of its text, so that 12.35f is not taken for 12.3499994.
    return ToFixed(ParseDouble(number.ToDisplayText()).value_or(number.AsDouble()), decimals);
  }
  if (number.IsReal()) return ToFixed(number.AsDouble(), decimals);
  // Integers never pass through a double, so large ones keep all their digits. 5 with two decimals
  // gives "5.00".
  return ToText(number.AsInteger()) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
}

std::string PadWholePart(std::string number, int digits) {
  const int start = number.starts_with('-') ? 1 : 0;
  // Without a point the whole text counts. For "-5.20" and 2 digits, start is 1 and present is 1,
  // so one zero goes in after the sign: "-05.20".
  const int present = static_cast<int>(std::min(number.find('.'), number.size())) - start;
  return number.insert(start, std::max(0, digits - present), '0');
}

/// A picture such as "00", "0.##" or "#,0".
std::string FormatByPicture(const Json& number, std::string_view picture) {
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // In a picture without a point, the position after "whole" would lie past the end and substr
  // would throw, so it is capped.
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  std::string text = Fixed(number, static_cast<int>(fraction.size()));
  // Only as many zeros go as the fraction has '#': with "0.0#", 2 becomes "2.00" and then "2.0".
  // With "0.##" both go, and the bare point is removed below.
  for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && text.ends_with('0'); --spare) {
    text.pop_back();
  }
  if (text.ends_with('.')) text.pop_back();
  text = PadWholePart(std::move(text), static_cast<int>(std::ranges::count(whole, '0')));
  return Culture{}.Localize(text, Contains(whole, ","));
}

std::optional<std::string> FormatArgument(const Json& value, std::string_view format) {
  // A value that is not a number ignores its format instead of failing.
  if (format.empty() || !value.IsNumber()) return value.ToDisplayText();
  if (format.find_first_not_of("0#.,") == std::string_view::npos) {
    return FormatByPicture(value, format);
  }
  const std::string style = ToUpperAscii(format.substr(0, 1));
  const int usual = style == "D" ? 1 : 2;
  // A lone "F" or "N" means two decimals and a lone "D" one digit. A count that does not parse
  // becomes -1 and is refused below.
  const int digits = format.size() == 1 ? usual : ParseInt(format.substr(1)).value_or(-1);
  if (digits < 0 || digits > kMostDigits) return std::nullopt;
  if (style == "F" || style == "N") return Culture{}.Localize(Fixed(value, digits), style == "N");
  if (style == "D" && value.IsInteger()) return PadWholePart(Fixed(value, 0), digits);
  return std::nullopt;
}

std::optional<std::string> FillHole(std::string_view hole, std::initializer_list<Json> arguments) {
  // "1:00" splits into index 1 and format "00". Without a colon the whole hole is the index and
  // the format is empty.
  const size_t colon = std::min(hole.find(':'), hole.size());
  const int index = ParseInt(hole.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  return FormatArgument(arguments.begin()[index], hole.substr(std::min(colon + 1, hole.size())));
}

}  // namespace

std::optional<std::string> FormatPattern(std::string_view pattern,
                                         std::initializer_list<Json> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
    if (isEscape || (pattern[0] != '{' && pattern[0] != '}')) {
      result += pattern[0];
      pattern.remove_prefix(isEscape ? 2 : 1);
      continue;
    }
    const size_t end = pattern.find('}');
    // An end of 0 is a single '}' with no hole before it; npos is a hole that never closes. For
    // "{0:F1}" the end is 5, so the 4 characters "0:F1" are the hole.
    if (end == 0 || end == std::string_view::npos) return std::nullopt;
    const std::optional<std::string> filling = FillHole(pattern.substr(1, end - 1), arguments);
    if (!filling) return std::nullopt;
    result += *filling;
    pattern.remove_prefix(end + 1);
  }
  return result;
}

}  // namespace hx
