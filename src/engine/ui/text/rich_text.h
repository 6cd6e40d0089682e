#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace hx {

/// A text with its tags taken out and turned into spans. It keeps its memory from text to text.
class RichText {
 public:
  /// What stands in `plain` for an inline sprite, so that lines break around it as around a word.
  static constexpr std::string_view kSpriteMark = "\uFFFC";

  /// The bytes of `plain` from `begin` to `end`.
  struct Span {
    size_t begin = 0;
    size_t end = 0;
    std::optional<Color> color;
    bool bold = false;
    /// Set when the span is one inline sprite.
    std::optional<size_t> sprite;
  };

  void Parse(std::string_view text, bool readTags);

  std::string plain;
  std::vector<Span> spans;

 private:
  bool ApplyTag(std::string_view tag);
  void Append(std::string_view text, std::optional<size_t> sprite = {});

  std::vector<Color> _colors;
  int _boldDepth = 0;
};

}  // namespace hx
