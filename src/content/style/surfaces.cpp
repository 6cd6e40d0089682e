/*
 * Makes the texts, pictures and plates that the style kit's controls and popups are built from. A
 * typical builder puts a child on its spot and adds one graphic to it. Plates share a disc sprite
 * that `Paint` fits to the wanted corner radius. Plates and icons let taps through, while the
 * layers of `Raise` take them.
 */
#include "content/style/surfaces.h"

#include "content/style/motion.h"
#include "content/style/shade.h"

using namespace hx;

namespace content::style {
namespace {

constexpr float kSmallestShare = 0.45f;

Label& AddLabel(UiRect& rect, std::string_view text, TextStyle style, Color color) {
  style.minSize = style.size * kSmallestShare;
  return rect.Add<Label>(text, style, color);
}

}  // namespace

Label& Heading(UiRect& parent, std::string name, const Spot& spot, std::string_view text,
               float size, Color color) {
  return AddLabel(Box(parent, std::move(name), spot), text, {.size = size, .wrap = false}, color);
}

Label& Banner(UiRect& parent, std::string name, const Spot& spot, std::string_view text, float size,
              Color outline) {
  return Heading(parent, std::move(name), spot, text, size, kWhite)
      .SetOutline(size * 0.08f, outline)
      .SetShadow({0, -size * 0.07f}, outline);
}

Label& Paragraph(UiRect& parent, std::string name, const Spot& spot, std::string_view text,
                 float size, Color color) {
  return AddLabel(Box(parent, std::move(name), spot), text, {.font = Font::Body, .size = size},
                  color);
}

Image& Icon(UiRect& parent, std::string name, const Spot& spot, std::string_view art, Color tint) {
  return Box(parent, std::move(name), spot)
      .Add<Image>(art.empty() ? Sprite() : Sprite::Load(art), tint)
      .SetKeepAspect()
      .SetRaycastTarget(false);
}

Image& Showpiece(UiRect& parent, std::string name, const Spot& spot, std::string_view art,
                 Color rays) {
  UiRect& stage = Box(parent, std::move(name), spot);
  const float height = stage.Height();
  // The rays go beyond the spot: at 560 high they measure 728 and the picture 448. They turn
  // alone, since the picture is their sibling and not their child.
  Icon(stage, "Rays", Sized(Vec2(height * 1.3f)), "shapes/rays", rays)
      .Owner()
      .Add<Idle>(IdleMotion{.spin = 14});
  return Icon(stage, "Icon", Sized(Vec2(height * 0.8f)), art);
}

Image& Spinner(UiRect& parent, std::string name, const Spot& spot, Color color) {
  Image& ring = Icon(parent, std::move(name), spot, "glyphs/spinner", color);
  ring.Owner().Add<Idle>(IdleMotion{.spin = 360});
  return ring;
}

Sprite RoundedSprite() {
  const Sprite disc = Sprite::Load("shapes/round");
  // Leaves just the middle 2 pixels to stretch: a disc 128 wide would get borders of 63, so the
  // corners stay round at any size.
  return disc.WithBorder(disc.Size().x / 2 - 1);
}

Image& Paint(UiRect& rect, Color color, float radius) {
  return rect.Add<Image>(RoundedSprite(), color).SetCornerRadius(radius).SetRaycastTarget(false);
}

UiRect& Plate(UiRect& parent, std::string name, const Spot& spot, Color color, float radius) {
  return Paint(Box(parent, std::move(name), spot), color, radius).Rectangle();
}

UiRect& Pill(UiRect& parent, std::string name, const Spot& spot, Color color) {
  return Plate(parent, std::move(name), spot, color, kFullRadius);
}

UiRect& Raise(UiRect& rect, const Tone& tone, float radius) {
  const auto addLayer = [&](std::string name, Padding margin, Color color) -> UiRect& {
    // Kept out of any layout on `rect`, such as the one that stacks a popup's contents, or the
    // layers would be lined up as members.
    UiRect& layer = Unmanaged(Box(rect, std::move(name), Inset(margin)));
    return Paint(layer, color, radius).SetRaycastTarget(true).Rectangle();
  };
  // Added first, so that the face lies over it. Both layers are 12 shorter than `rect`, one at its
  // bottom and one at its top, so 12 units of lip show below the face.
  addLayer("Lip", {.top = kLip}, tone.lip);
  return addLayer("Face", {.bottom = kLip}, tone.face);
}

UiRect& Card(UiRect& parent, std::string name, const Spot& spot, const Tone& tone, float radius) {
  UiRect& card = Box(parent, std::move(name), spot);
  Raise(card, tone, radius);
  return card;
}

UiRect& Veil(UiRect& parent, Color color) {
  // The negative margin reaches beyond the parent: one of 1080 by 1920 gets a veil of 3240 by
  // 4080, which leaves room for screens of another shape.
  UiRect& veil = Unmanaged(Box(parent, "Veil", Inset(Padding::All(-kCanvasSize.x))));
  MarkAsVeil(veil.Add<Image>(color));
  veil.Add<Appear>();
  return veil;
}

Image& ProgressBar(UiRect& parent, std::string name, const Spot& spot, Color bar, Color track) {
  UiRect& groove = Pill(parent, std::move(name), spot, track);
  // Returns the fill, not the groove: to hide or move the whole bar, take its parent.
  return Paint(Box(groove, "Fill", Inset(Padding::All(5))), bar, kFullRadius)
      .SetFill(Fill::FromLeft, 0);
}

}  // namespace content::style
