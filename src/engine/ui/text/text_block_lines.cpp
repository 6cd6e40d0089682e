/*
 * Breaks shaped glyphs into lines and places them in a box. NextLine finds one line, Break repeats
 * it to the end of the text, and Place first tries sizes through Break and Fits, then keeps the
 * lines of the chosen size. Breaking works in ems, so a smaller size simply means more room. The
 * caret methods read the placed lines.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/text/text_block.h"

namespace hx {
namespace {

// In ems: what rounding may add to a line that fits exactly.
constexpr float kSlack = 0.005f;

}  // namespace

TextBlock::Line TextBlock::NextLine(size_t first, float room, bool& splitsWord) {
  Line line{first, first};
  for (float pen = 0; line.end < _glyphs.size(); ++line.end) {
    const Glyph& glyph = _glyphs[line.end];
    if (glyph.kind == Glyph::LineFeed) break;
    pen += glyph.advance;
    // Spaces move the pen but not the width, so those at a line's end neither overflow it nor
    // shift its alignment.
    if (glyph.kind == Glyph::Space) continue;
    // The first glyph is taken even when it is too wide; otherwise a narrow box would yield empty
    // lines forever.
    if (!_style.wrap || pen <= room + kSlack || line.end == first) {
      line.width = pen;
      continue;
    }
    // Most texts fit on their line, and never need to know where they could be broken.
    FindBreaks();
    size_t end = line.end;
    while (end > first && !_glyphs[end].mayStartLine) --end;
    if (end == first) {
      splitsWord = true;
      return line;
    }
    // The line keeps its trailing spaces, so that the next one starts after them, but its width is
    // summed without them.
    line = {first, end};
    while (end > first && _glyphs[end - 1].kind == Glyph::Space) --end;
    for (size_t i = first; i < end; ++i) line.width += _glyphs[i].advance;
    return line;
  }
  return line;
}

TextBlock::Extent TextBlock::Break(float room, std::vector<Line>* lines) {
  Extent extent;
  for (size_t first = 0;;) {
    const Line line = NextLine(first, room, extent.splitsWord);
    extent.width = std::max(extent.width, line.width);
    ++extent.lines;
    if (lines) lines->push_back(line);
    if (line.end == _glyphs.size()) return extent;
    // Skips the line feed itself. A text that ends in one therefore gets an empty last line, where
    // a caret can stand.
    first = line.end + (_glyphs[line.end].kind == Glyph::LineFeed);
  }
}

float TextBlock::HeightOf(int lines) const {
  return kLineHeight * (1 + (lines - 1) * _style.lineSpacing);
}

Vec2 TextBlock::Measure(float width) {
  if (_glyphs.empty()) return Vec2(0);
  const Extent extent = Break(width / _style.size);
  return Vec2(extent.width, HeightOf(extent.lines)) * _style.size;
}

bool TextBlock::Fits(const Extent& extent, float size) const {
  // The air above the first line and below the last may stick out.
  const float inkHeight = HeightOf(extent.lines) - (kLineHeight - 1);
  return extent.width <= _box->width / size + kSlack && inkHeight <= _box->height / size + kSlack;
}

float TextBlock::LargestFittingSize() {
  // In steps, so that all the shrunk texts of a screen share a few sizes of glyphs.
  constexpr float kStep = 0.95f;
  if (_style.minSize <= 0) return _style.size;
  // From 40 the sizes run 40, 38, 36.1 and so on. A size at which a word must be split is passed
  // over.
  for (float size = _style.size; size > _style.minSize; size *= kStep) {
    const Extent extent = Break(_box->width / size);
    if (Fits(extent, size) && !extent.splitsWord) return size;
  }
  return std::min(_style.minSize, _style.size);
}

void TextBlock::Place(const Rect& box) {
  // Shape resets the box, so a new text is placed even in the same box.
  if (_box == box) return;
  _box = box;
  _size = LargestFittingSize();
  _lines.clear();
  const Extent extent = Break(box.width / _size, &_lines);
  _overflows = !Fits(extent, _size);

  const Vec2 shares = ToShares(_style.align);
  const Vec2 size = Vec2(extent.width, HeightOf(extent.lines)) * _size;
  const Vec2 min = box.Min() + (box.Size() - size) * shares;
  _bounds = Rect::FromCorners(min, min + size);
  // The baseline of the first line lies 0.62 + 0.35 = 0.97 em below the top: 19.4 at size 20.
  float baseline = _bounds.Max().y - (kLineHeight / 2 + kMiddleAboveBaseline) * _size;
  for (Line& line : _lines) {
    line.origin = {box.x + (box.width - line.width * _size) * shares.x, baseline};
    baseline -= kLineHeight * _style.lineSpacing * _size;
  }
}

size_t TextBlock::OffsetOf(size_t glyph) const {
  return glyph < _glyphs.size() ? _glyphs[glyph].offset : _text.plain.size();
}

Rect TextBlock::CaretAt(size_t offset) const {
  // Place leaves at least one line, even for an empty text. An offset where a line starts belongs
  // to that line, not to the end of the one before.
  auto line = _lines.begin();
  while (line + 1 != _lines.end() && OffsetOf(line[1].first) <= offset) ++line;
  float pen = line->origin.x;
  for (size_t i = line->first; i < line->end && _glyphs[i].offset < offset; ++i) {
    pen += _glyphs[i].advance * _size;
  }
  return {pen, line->origin.y + (kMiddleAboveBaseline - 0.5f) * _size, 0, _size};
}

size_t TextBlock::OffsetAt(Vec2 point) const {
  const auto distance = [&](const Line& line) {
    return std::abs(line.origin.y + kMiddleAboveBaseline * _size - point.y);
  };
  const Line& line = *std::ranges::min_element(_lines, {}, distance);
  float pen = line.origin.x;
  for (size_t i = line.first; i < line.end; ++i) {
    const float advance = _glyphs[i].advance * _size;
    // The middle of a glyph decides: on one 10 wide, 4 gives the caret before it and 6 moves on.
    if (point.x < pen + advance / 2) return OffsetOf(i);
    pen += advance;
  }
  return OffsetOf(line.end);
}

}  // namespace hx
