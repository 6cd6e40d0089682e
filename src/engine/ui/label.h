#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"

namespace hx {

class TextBlock;

/// A text in a rectangle. Setting what it already has costs nothing.
class Label final : public Graphic {
 public:
  /// The language that the texts are in, as a tag such as "de", "ja" or "zh-Hans". Lines break
  /// by ICU's rules for it, Japanese ones between phrases rather than between any two letters;
  /// empty, as at the start, keeps to the rules shared by all languages. A change sets every
  /// label anew.
  static void SetLanguage(std::string_view tag);

  explicit Label(std::string_view text = {}, const TextStyle& style = {}, Color color = kWhite);
  ~Label() override;

  const std::string& Text() const { return _text; }
  Label& SetText(std::string_view text);
  /// The text as it is read: without tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return _style; }
  Label& SetStyle(const TextStyle& style);
  Label& SetFont(Font font);
  float FontSize() const { return _style.size; }
  Label& SetFontSize(float size);
  Label& SetAlign(Align align);
  Label& SetWrap(bool wrap);
  Label& SetShrinkToFit(float minSize);
  Label& SetRichText(bool rich);
  Label& SetOutline(float width, Color color);
  Label& SetShadow(Vec2 offset, Color color);
  /// What `<sprite=N>` shows. They are as high as the text, and keep their own colours.
  Label& SetSprites(std::vector<Sprite> sprites);

  Label& SetColor(Color color) { return static_cast<Label&>(Graphic::SetColor(color)); }
  Label& SetRaycastTarget(bool target) {
    return static_cast<Label&>(Graphic::SetRaycastTarget(target));
  }

  /// Marks the text as the title of its panel, screen or sheet: the one text that tells what is
  /// open, of which a player should be able to read one at a time.
  Label& SetTitle(bool isTitle = true) {
    _isTitle = isTitle;
    return *this;
  }
  bool IsTitle() const { return _isTitle; }

  /// At full size and without wrapping.
  float PreferredWidth() const;
  /// At full size, wrapped to the present width.
  float PreferredHeight() const;
  SizeWish Wish(Axis axis) const override;

  /// The text as it is set in the present rectangle.
  const TextBlock& Block() const;

 private:
  void BuildMesh(UiMesh& mesh) const override;
  template <class T>
  Label& Restyle(T TextStyle::*field, T value);
  void ContentChanged();
  TextBlock& ShapedBlock() const;

  std::string _text;
  TextStyle _style;
  std::vector<Sprite> _sprites;
  std::unique_ptr<TextBlock> _block;
  mutable bool _blockIsStale = true;
  bool _isTitle = false;
};

}  // namespace hx
