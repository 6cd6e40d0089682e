/*
 * Turns a text into a row of glyphs measured in ems. Shape parses the tags and hands each span to
 * ShapeSpan, which cuts it into runs of one typeface for ShapeRun to pass through HarfBuzz. Glyphs
 * are added in the order of the text and carry byte offsets into it, on which line breaking and
 * carets rely. FindBreaks runs later, when a line first proves too long, and asks ICU where lines
 * may start.
 */
#include <memory>
#include <string>
#include <utility>

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include "base/text.h"
#include "engine/scene/engine.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/text/typeface.h"

namespace hx {
namespace {

struct Shaper {
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer{hb_buffer_create(),
                                                              hb_buffer_destroy};
};

/// ICU's name of the locale whose line rules a language's texts follow.
std::string BreakLocaleOf(const std::string& tag) {
  char locale[ULOC_FULLNAME_CAPACITY] = "";
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), locale, sizeof locale, nullptr, &status);
  if (U_FAILURE(status)) return "";
  char language[ULOC_LANG_CAPACITY] = "";
  // The language is taken out of the locale, so that a tag with a region, such as ja-JP, matches
  // as well.
  uloc_getLanguage(locale, language, sizeof language, &status);
  // Japanese sets no spaces, and a line that breaks between any two letters splits its words:
  // there lines break between phrases, as its readers expect.
  if (std::string_view(language) == "ja") {
    uloc_setKeywordValue("lw", "phrase", locale, sizeof locale, &status);
  }
  return U_SUCCESS(status) ? locale : "";
}

struct LineBreaker {
  LineBreaker() { Open(""); }

  /// Opens the iterator for `tag`; for a language that ICU has no rules of its own for, those for
  /// all languages.
  void Open(std::string_view tag) {
    // Remembered even if opening fails, so SetLanguage does not try the same tag again.
    language = tag;
    UErrorCode status = U_ZERO_ERROR;
    iterator.adoptInstead(
        ubrk_open(UBRK_LINE, BreakLocaleOf(language).c_str(), nullptr, 0, &status));
    if (U_FAILURE(status)) iterator.adoptInstead(nullptr);
  }

  std::string language;
  icu::LocalUBreakIteratorPointer iterator;
};

bool IsUnseen(char32_t character) {
  return character < ' ' || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

bool TextBlock::SetLanguage(std::string_view tag) {
  LineBreaker& breaker = Engine::Use<LineBreaker>();
  if (breaker.language == tag) return false;
  breaker.Open(tag);
  return true;
}

void TextBlock::Shape(std::string_view text, const TextStyle& style,
                      std::span<const Sprite> sprites) {
  _text.Parse(text, style.richText);
  _style = style;
  _sprites = sprites;
  _glyphs.clear();
  _lacksGlyph = _knowsBreaks = false;
  // Forgetting the box makes the next Place lay out the new text.
  _box.reset();
  for (uint32_t span = 0; span < _text.spans.size(); ++span) ShapeSpan(span);
}

std::string TextBlock::PlainText() const {
  return ReplaceAll(_text.plain, RichText::kSpriteMark, "");
}

void TextBlock::ShapeSpan(uint32_t index) {
  const RichText::Span& span = _text.spans[index];
  const auto addBare = [&](Glyph::Kind kind, size_t offset, float advance) {
    _glyphs.push_back(
        {.kind = kind, .span = index, .offset = static_cast<uint32_t>(offset), .advance = advance});
  };
  if (span.sprite) {
    // A sprite that is absent takes no room and is reported through LacksGlyph.
    if (*span.sprite >= _sprites.size() || !_sprites[*span.sprite]) {
      _lacksGlyph = true;
      return;
    }
    const Vec2 size = _sprites[*span.sprite].Size();
    // The width follows from the fixed height: a sprite of 64 by 32 advances 1.1 * 64 / 32 = 2.2
    // ems.
    return addBare(Glyph::InlineSprite, span.begin, kSpriteHeight * size.x / size.y);
  }

  // Only the body font turns bold; a bold span in another font keeps its face.
  const Font font = span.bold && _style.font == Font::Body ? Font::BodyBold : _style.font;
  const Typeface* runFace = nullptr;
  size_t runBegin = span.begin;
  std::string_view rest = std::string_view(_text.plain).substr(span.begin, span.end - span.begin);
  while (!rest.empty()) {
    // Taken before PopCodePoint shortens the rest, so it is the byte at which the character
    // begins.
    const size_t offset = span.end - rest.size();
    const char32_t character = PopCodePoint(rest);
    const Typeface* face = nullptr;
    if (!IsUnseen(character)) {
      face = Typeface::For(font, character);
      _lacksGlyph |= !face;
      if (!face) face = &Typeface::Primary(font);
    }
    // A run ends where the face changes. Unseen characters have no face, so they end it too and
    // are not shaped: "ab", a line feed and "c" give two runs with a bare glyph between them.
    if (face != runFace) {
      if (runFace) ShapeRun(index, *runFace, runBegin, offset);
      runFace = face;
      runBegin = offset;
    }
    // Added after the run before it has been shaped, which keeps the glyphs in text order.
    if (character == '\n') addBare(Glyph::LineFeed, offset, 0);
    if (character == '\t') addBare(Glyph::Space, offset, 1);
  }
  if (runFace) ShapeRun(index, *runFace, runBegin, span.end);
}

void TextBlock::ShapeRun(uint32_t span, const Typeface& face, size_t begin, size_t end) {
  // A caret must be able to stand between any two letters.
  constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
  hb_buffer_t* buffer = Engine::Use<Shaper>().buffer.get();
  hb_buffer_clear_contents(buffer);
  // HarfBuzz gets the whole text, with the run marked in it. It can see the letters around the
  // run, and its clusters count from the start of the plain text, so they serve as offsets
  // unchanged.
  hb_buffer_add_utf8(buffer, _text.plain.data(), static_cast<int>(_text.plain.size()), begin,
                     static_cast<int>(end - begin));
  // Set before the guess, which fills in only what is still unset.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.shaper, buffer, &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  for (unsigned i = 0; i < count; ++i) {
    _glyphs.push_back({.kind = _text.plain[infos[i].cluster] == ' ' ? Glyph::Space : Glyph::Ink,
                       .span = span,
                       .offset = infos[i].cluster,
                       .id = infos[i].codepoint,
                       .face = &face,
                       .advance = places[i].x_advance / face.unitsPerEm,
                       .shift = Vec2(places[i].x_offset, places[i].y_offset) / face.unitsPerEm});
  }
}

void TextBlock::FindBreaks() {
  // Marked as known at once, so the search runs at most once for each shaped text. Without an
  // iterator no glyph may start a line, and NextLine splits words where the room ends.
  if (std::exchange(_knowsBreaks, true)) return;
  UBreakIterator* breaks = Engine::Use<LineBreaker>().iterator.getAlias();
  if (!breaks) return;
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUTextPointer text(utext_openUTF8(
      nullptr, _text.plain.data(), static_cast<int64_t>(_text.plain.size()), &status));
  ubrk_setUText(breaks, text.getAlias(), &status);
  for (size_t i = 1; U_SUCCESS(status) && i < _glyphs.size(); ++i) {
    // Glyphs with the same offset belong to one cluster, such as a letter and its accent, and must
    // stay on one line. Over UTF-8 text ICU counts in bytes, as the offsets do.
    _glyphs[i].mayStartLine = _glyphs[i].offset != _glyphs[i - 1].offset &&
                              ubrk_isBoundary(breaks, static_cast<int32_t>(_glyphs[i].offset));
  }
}

}  // namespace hx
