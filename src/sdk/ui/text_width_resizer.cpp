/*
 * Fits a label's width to its text: OnCreate hooks ResizeText to the label's layout changes, and
 * OnDisable clears the preferred width.
 */
#include "sdk/ui/text_width_resizer.h"

using namespace hx;

namespace BriskoSDK {

void TextWidthResizer::OnCreate() {
  if (!_text) _text = Owner().Get<Label>();
  if (!_layoutElement) _layoutElement = Owner().Get<LayoutElement>();
  if (!_text || !_layoutElement) return Destroy(Owner());
  _text->Rectangle().onLayoutDirty.Add(this, &TextWidthResizer::ResizeText);
}

void TextWidthResizer::OnDisable() {
  if (!_layoutElement) return;
  _layoutElement->SetEnabled(false);
  SetPreferredWidth(0);
}

void TextWidthResizer::ResizeText() {
  if (!_text || !_layoutElement) return;
  const float width = Clamp(_text->PreferredWidth(), _minWidth, _maxWidth);
  // With limits 0 and 200, a text 120 wide sizes the rectangle directly, while one 260 wide is
  // clamped to 200 and goes through the layout element.
  if (width != _maxWidth) return SetWidth(width);
  _layoutElement->SetEnabled(true);
  SetPreferredWidth(width);
}

void TextWidthResizer::SetWidth(float width) { Rectangle().SetSize(kHorizontal, width); }

void TextWidthResizer::SetPreferredWidth(float width) {
  _layoutElement->SetPreferred({width, _layoutElement->Preferred().y});
}

}  // namespace BriskoSDK
