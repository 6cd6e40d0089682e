#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

// Text is UTF-8 throughout. Case-insensitive tests here know only ASCII; see Culture for more.

namespace hx {

bool Contains(std::string_view text, std::string_view piece);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Empty or only white space.
bool IsBlank(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Removes the first code point from a non-empty `text` and returns it; U+FFFD for a bad byte.
char32_t PopCodePoint(std::string_view& text);
/// Whether `text` is well-formed UTF-8, as the protocol's text fields must be.
bool IsUtf8(std::string_view text);
void AppendCodePoint(std::string& text, char32_t codePoint);

/// Percent-encodes all but letters, digits and "-._~", with upper-case hex digits.
std::string UrlEncode(std::string_view text);
/// Undoes percent-encoding. A "+" stays a "+".
std::string UrlDecode(std::string_view text);

/// Removes `<color=...>` and `</color>`.
std::string StripColorTags(std::string_view text);
/// Puts in each tag's place what `replacement` gives for its colour, which is empty for `</color>`.
std::string ReplaceColorTags(std::string_view text, std::string (*replacement)(std::string_view));

/// Fills a pattern that comes from data: "{0}", "{1:00}", "{0:F1}", "{0:N0}", "{0:0.##}", with
/// "{{" and "}}" for braces. Returns nothing for a malformed pattern or a missing argument.
std::optional<std::string> FormatPattern(std::string_view pattern,
                                         std::initializer_list<Json> arguments);

}  // namespace hx
