/*
 * Helpers for UTF-8 text that work on bytes and keep no shared state. The scanning functions take
 * a view and shorten it from the front as they go, which copies nothing and leaves the caller's
 * view alone; PopCodePoint takes its view by reference, so there the caller's own view moves on.
 * Case handling goes through Lower and Upper, and the tag functions share one scanner. Trim
 * returns a view into its argument, so the result lives no longer than the text it came from.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <unicode/utf8.h>

namespace hx {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Bytes outside A to Z pass through unchanged, among them the bytes of multi-byte characters, so
// folding cannot break UTF-8.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsUnreserved(char c) {
  return (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
  // A search for an empty piece yields an empty range, which looks just like a miss, so that case
  // is answered first.
  return piece.empty() || !std::ranges::search(text, piece, {}, Lower, Lower).empty();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  // Blank text gives an empty view at the end of the input, still pointing into it.
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpperAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty "from" would match at 0 forever without shortening the text. Inserted text is not
  // searched again: "aa" with "a" replaced by "aa" gives "aaaa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

char32_t PopCodePoint(std::string_view& text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  // A code point takes at most U8_MAX_LENGTH bytes, so the cap loses nothing and keeps the length
  // of a huge text within int32_t.
  const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
  int32_t used = 0;
  UChar32 codePoint = 0;
  // The macro reads the first byte before it looks at the length, hence the need for non-empty
  // text. It uses up at least one byte even when malformed, so loops over this function end.
  U8_NEXT_OR_FFFD(bytes, used, length, codePoint);
  text.remove_prefix(static_cast<size_t>(used));
  return static_cast<char32_t>(codePoint);
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
    int32_t used = 0;
    UChar32 codePoint = 0;
    // This variant reports malformed input as a negative value, so a real U+FFFD in the text still
    // counts as well-formed.
    U8_NEXT(bytes, used, length, codePoint);
    if (codePoint < 0) return false;
    text.remove_prefix(static_cast<size_t>(used));
  }
  return true;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  // The unsafe append below checks nothing, so surrogates and values past the Unicode range must
  // be replaced before it.
  if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = kReplacementCharacter;
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, codePoint);
  text.append(bytes, length);
}

std::string UrlEncode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // The cast keeps bytes from 0x80 up from being formatted as negative numbers: 0xC3 becomes
    // "%C3".
    result += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return result;
}

std::string UrlDecode(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const char* at = text.data();
    uint8_t byte = 0;
    // Both digits must be consumed for an escape. In "%4G" parsing stops after the 4, so the "%"
    // is copied as it stands and the scan moves on by one.
    const bool isEscape =
        *at == '%' && text.size() >= 3 && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
    result += isEscape ? static_cast<char>(byte) : *at;
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return result;
}

std::string StripColorTags(std::string_view text) {
  return ReplaceColorTags(text, [](std::string_view) { return std::string(); });
}

std::string ReplaceColorTags(std::string_view text, std::string (*replacement)(std::string_view)) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::string result;
  while (!text.empty()) {
    const bool opens = text.starts_with(kOpen);
    // A tag that is never closed by '>' counts as plain text and is copied character by character.
    const size_t end = opens || text.starts_with(kClose) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
      result += text.front();
      text.remove_prefix(1);
    } else {
      // With the colour #fff the '>' is at 11, so the 4 characters from 7 on are passed. The
      // replacement goes straight to the result and is not scanned for tags.
      result += replacement(opens ? text.substr(kOpen.size(), end - kOpen.size()) : "");
      text.remove_prefix(end + 1);
    }
  }
  return result;
}

}  // namespace hx
