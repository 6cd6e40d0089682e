#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace hx {

/// How a partly filled image grows.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite, or without one a plain rectangle of its colour. A sprite with borders is drawn in nine
/// slices, so that its corners keep their shape.
class Image final : public Graphic {
 public:
  explicit Image(Sprite sprite = nullptr, Color color = kWhite);
  explicit Image(Color color) : Image(Sprite(), color) {}

  const Sprite& GetSprite() const { return _sprite; }
  Image& SetSprite(Sprite sprite) { return Show(_sprite, std::move(sprite)); }
  /// Shown in place of the sprite while it is set.
  Image& SetOverrideSprite(Sprite sprite) { return Show(_override, std::move(sprite)); }
  const Sprite& ShownSprite() const { return _override ? _override : _sprite; }

  /// Draws the widest border of a sliced sprite this many units wide; 0 for the sprite's own size.
  /// Borders shrink evenly where the rectangle is too small, so a huge radius makes a pill.
  Image& SetCornerRadius(float units);
  /// Fits the sprite into the rectangle without distorting it.
  Image& SetKeepAspect(bool keep = true);
  /// Gives the rectangle the sprite's own size.
  Image& SetNativeSize();

  /// The round fills start at the top.
  Image& SetFill(Fill fill, float amount = 1);
  float FillAmount() const { return _fillAmount; }
  /// Held to 0..1.
  Image& SetFillAmount(float amount) { return SetFill(_fill, amount); }

  Image& SetColor(Color color) { return static_cast<Image&>(Graphic::SetColor(color)); }
  Image& SetRaycastTarget(bool target) {
    return static_cast<Image&>(Graphic::SetRaycastTarget(target));
  }

  SizeWish Wish(Axis axis) const override;

 private:
  Image& Show(Sprite& slot, Sprite sprite);
  bool IsSliced() const;
  void BuildMesh(UiMesh& mesh) const override;

  Sprite _sprite;
  Sprite _override;
  float _cornerRadius = 0;
  bool _keepAspect = false;
  Fill _fill = Fill::None;
  float _fillAmount = 1;
};

}  // namespace hx
