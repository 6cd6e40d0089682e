#pragma once

#include "base/color.h"
#include "engine/ui/align.h"

namespace hx {

/// A typeface. Each falls back on others for the characters that it lacks.
enum class Font {
  /// Rounded and bold: titles, numbers and buttons.
  Display,
  /// For sentences.
  Body,
  BodyBold,
};

/// How a text is set. Lengths are in the units of its object.
struct TextStyle {
  Font font = Font::Display;
  float size = 36;
  Align align = Align::Center;
  /// Whether lines break at the edge of the box. A line feed always breaks.
  bool wrap = true;
  /// When above 0, the text shrinks as far as this size to fit its box.
  float minSize = 0;
  /// Multiplies the distance between lines.
  float lineSpacing = 1;
  /// Whether `<color=...>`, `<b>` and `<sprite=N>` are tags. Other text in brackets is shown.
  bool richText = true;

  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset{0};
  Color shadowColor = kClear;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace hx
