/*
 * Keeps a text with its style and turns them into a shaped block only when somebody asks. The
 * setters compare first and, on a real change, go through ContentChanged, which marks the block
 * stale and the mesh and layout dirty. Measuring, plain text and drawing all read through
 * ShapedBlock, which shapes again only after such a change.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/scene/find.h"
#include "engine/ui/text/text_block.h"

namespace hx {

Label::Label(std::string_view text, const TextStyle& style, Color color)
    : Graphic(/*raycastTarget=*/false),
      _text(text),
      _style(style),
      _block(std::make_unique<TextBlock>()) {
  SetColor(color);
}

// Defined here, where TextBlock is complete, since the unique_ptr must be able to delete it.
Label::~Label() = default;

void Label::SetLanguage(std::string_view tag) {
  if (!TextBlock::SetLanguage(tag)) return;
  for (const Ref<Label>& label : FindAll<Label>(Search::IncludeInactive)) label->ContentChanged();
}

void Label::ContentChanged() {
  _blockIsStale = true;
  MarkMeshDirty();
  Rectangle().MarkLayoutDirty();
}

Label& Label::SetText(std::string_view text) {
  if (text == _text) return *this;
  _text = text;
  ContentChanged();
  return *this;
}

Label& Label::SetStyle(const TextStyle& style) {
  if (std::exchange(_style, style) != style) ContentChanged();
  return *this;
}

template <class T>
Label& Label::Restyle(T TextStyle::*field, T value) {
  // The exchange stores the new value and returns the old one, so one line both sets and compares.
  if (std::exchange(_style.*field, value) != value) ContentChanged();
  return *this;
}

Label& Label::SetFont(Font font) { return Restyle(&TextStyle::font, font); }
Label& Label::SetFontSize(float size) { return Restyle(&TextStyle::size, size); }
Label& Label::SetAlign(Align align) { return Restyle(&TextStyle::align, align); }
Label& Label::SetWrap(bool wrap) { return Restyle(&TextStyle::wrap, wrap); }
Label& Label::SetShrinkToFit(float minSize) { return Restyle(&TextStyle::minSize, minSize); }
Label& Label::SetRichText(bool rich) { return Restyle(&TextStyle::richText, rich); }

Label& Label::SetOutline(float width, Color color) {
  return Restyle(&TextStyle::outlineWidth, width).Restyle(&TextStyle::outlineColor, color);
}

Label& Label::SetShadow(Vec2 offset, Color color) {
  return Restyle(&TextStyle::shadowOffset, offset).Restyle(&TextStyle::shadowColor, color);
}

Label& Label::SetSprites(std::vector<Sprite> sprites) {
  if (sprites == _sprites) return *this;
  _sprites = std::move(sprites);
  ContentChanged();
  return *this;
}

TextBlock& Label::ShapedBlock() const {
  if (_blockIsStale) _block->Shape(_text, _style, _sprites);
  _blockIsStale = false;
  return *_block;
}

const TextBlock& Label::Block() const {
  // Placed on each call, since the rectangle may have changed while the shaped text has not.
  ShapedBlock().Place(Rectangle().LocalRect());
  return *_block;
}

std::string Label::PlainText() const { return ShapedBlock().PlainText(); }

// Rounded up, so that a rectangle of this width is not narrower than the text: 41.2 becomes 42.
float Label::PreferredWidth() const { return std::ceil(ShapedBlock().Measure(INFINITY).x); }

float Label::PreferredHeight() const {
  // Depends on the present width, so widths must be settled before heights are asked for.
  return std::ceil(ShapedBlock().Measure(Rectangle().Width()).y);
}

SizeWish Label::Wish(Axis axis) const {
  return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::BuildMesh(UiMesh& mesh) const { Block().AddTo(mesh); }

}  // namespace hx
