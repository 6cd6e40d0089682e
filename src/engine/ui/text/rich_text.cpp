/*
 * Splits marked-up text into plain text and spans. Parse finds the tags, ApplyTag updates the open
 * colours and the bold depth, and Append stamps that state on each stretch it adds, so a tag
 * affects only what follows it.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>

namespace hx {
namespace {

/// The value of a tag such as `color="red"`, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

}  // namespace

void RichText::Parse(std::string_view text, bool readTags) {
  plain.clear();
  spans.clear();
  _colors.clear();
  _boldDepth = 0;
  while (readTags) {
    const size_t close = text.find('>');
    if (close == std::string_view::npos) break;
    // The last opening bracket before the closing one counts: in "a < b <b>" the first stays text.
    // A closing bracket without an opening one is handled as a tag of one character.
    const size_t open = text.rfind('<', close);
    const size_t tagStart = open == std::string_view::npos ? close : open;
    Append(text.substr(0, tagStart));
    const std::string_view tag = text.substr(tagStart, close + 1 - tagStart);
    // What is not a known tag is shown as it was written.
    if (tag.size() < 2 || !ApplyTag(tag.substr(1, tag.size() - 2))) Append(tag);
    text.remove_prefix(close + 1);
  }
  Append(text);
}

bool RichText::ApplyTag(std::string_view tag) {
  if (tag == "b") {
    ++_boldDepth;
  } else if (tag == "/b") {
    // Subtracts one only above zero, so a stray closing tag cannot cancel a later opening one.
    _boldDepth -= _boldDepth > 0;
  } else if (tag == "/color") {
    if (!_colors.empty()) _colors.pop_back();
  } else if (const auto name = ValueOf(tag, "color=")) {
    const std::optional<Color> color = Color::Parse(*name);
    if (!color) return false;
    _colors.push_back(*color);
  } else if (const auto number = ValueOf(tag, "sprite=")) {
    size_t index = 0;
    if (std::from_chars(number->begin(), number->end(), index).ec != std::errc()) return false;
    Append(kSpriteMark, index);
  } else {
    return false;
  }
  return true;
}

void RichText::Append(std::string_view text, std::optional<size_t> sprite) {
  if (text.empty()) return;
  Span span{plain.size(), plain.size() + text.size(), {}, _boldDepth > 0, sprite};
  if (!_colors.empty()) span.color = _colors.back();
  spans.push_back(span);
  plain += text;
}

}  // namespace hx
