#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

namespace hx {

class Typeface;
class UiMesh;

/// A text on its way to the screen: shaped into glyphs, broken into lines in a box, and only then,
/// if it is drawn, turned into pictures. It keeps its memory from text to text.
class TextBlock {
 public:
  /// See `Label::SetLanguage`. True when it changed; texts shaped before keep their old breaks.
  static bool SetLanguage(std::string_view tag);

  /// `sprites` must stay as they are until the next call.
  void Shape(std::string_view text, const TextStyle& style, std::span<const Sprite> sprites);
  std::string PlainText() const;
  bool LacksGlyph() const { return _lacksGlyph; }
  /// The extent at full size, in a box of this width.
  Vec2 Measure(float width);

  /// Shrinks, breaks and aligns. Free when neither the text nor the box has changed.
  void Place(const Rect& box);

  // These need a placed text.
  const Rect& Bounds() const { return _bounds; }
  bool Overflows() const { return _overflows; }
  /// The size after shrinking.
  float FontSize() const { return _size; }
  size_t LineCount() const { return _lines.size(); }
  /// A line of no width before the character at this byte of the plain text.
  Rect CaretAt(size_t offset) const;
  /// The caret's offset that is nearest to a point.
  size_t OffsetAt(Vec2 point) const;
  void AddTo(UiMesh& mesh) const;

 private:
  /// Lengths are in ems.
  struct Glyph {
    enum Kind : uint8_t { Ink, Space, LineFeed, InlineSprite };

    Kind kind = Ink;
    bool mayStartLine = false;
    uint32_t span = 0;
    /// Where its character is in the plain text.
    uint32_t offset = 0;
    uint32_t id = 0;
    const Typeface* face = nullptr;
    float advance = 0;
    Vec2 shift{0};
  };
  struct Line {
    size_t first = 0;
    size_t end = 0;
    /// In ems, without the spaces at its end.
    float width = 0;
    /// Where the baseline starts, once it is placed.
    Vec2 origin{0};
  };
  /// What a breaking of the lines comes to, in ems.
  struct Extent {
    float width = 0;
    int lines = 0;
    bool splitsWord = false;
  };

  // The middle of a line is that of its capitals, whatever the font.
  static constexpr float kLineHeight = 1.24f;
  static constexpr float kMiddleAboveBaseline = 0.35f;
  static constexpr float kSpriteHeight = 1.1f;

  void ShapeSpan(uint32_t span);
  void ShapeRun(uint32_t span, const Typeface& face, size_t begin, size_t end);
  void FindBreaks();
  Line NextLine(size_t first, float room, bool& splitsWord);
  Extent Break(float room, std::vector<Line>* lines = nullptr);
  float HeightOf(int lines) const;
  bool Fits(const Extent& extent, float size) const;
  float LargestFittingSize();
  size_t OffsetOf(size_t glyph) const;
  /// The letters themselves or, given a colour, their outline or shadow.
  void AddLayer(UiMesh& mesh, Vec2 shift, float outline, std::optional<Color> backColor) const;

  RichText _text;
  TextStyle _style;
  std::span<const Sprite> _sprites;
  std::vector<Glyph> _glyphs;
  bool _lacksGlyph = false;
  bool _knowsBreaks = false;

  std::optional<Rect> _box;
  std::vector<Line> _lines;
  Rect _bounds;
  float _size = 0;
  bool _overflows = false;
};

}  // namespace hx
