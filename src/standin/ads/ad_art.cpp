/*
 * Gives the drawn ads their common look: a table of invented products, an overlay measured in
 * density-independent pixels, and helpers that fill a rectangle the caller has already placed. The
 * picture and text helpers return what they added, so the caller can go on styling it, as the test
 * tag does with its own text.
 */
#include "standin/ads/ad_art.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "standin/overlay/phone_text.h"

namespace standin {

using namespace hx;

namespace {

constexpr Creative kCreatives[] = {
    {"rocket-post", "Rocket Post", "icons/rocket", Color::Hex(0x5238D6)},
    {"pumpkin-pals", "Pumpkin Pals", "icons/pumpkin", Color::Hex(0x12877F)},
    {"gem-garden", "Gem Garden", "icons/diamond", Color::Hex(0xC92A62)},
};

/// Keeps the canvas on its object at one unit per density-independent pixel.
class DensityScaler final : public Component {
 public:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    const Vec2 size = Screen::Current().Size() / Screen::Current().Density();
    // The exchange stores the new size and yields the old one, so the canvas is touched only when
    // the quotient changes. A screen of 1080 by 1920 at density 3 gives 360 by 640.
    if (size != std::exchange(_size, size)) Owner().Get<Canvas>()->SetReferenceSize(size);
  }

 private:
  Vec2 _size{0};
};

}  // namespace

// Wraps round the table: 4 % 3 is 1, Pumpkin Pals. The number must not be negative, or the index
// falls before the table.
const Creative& CreativeNumber(int number) { return kCreatives[number % std::ssize(kCreatives)]; }

std::string SloganOf(const Creative& creative) {
  return PhoneText(std::string("ad.slogan.") + creative.id);
}

UiRect& CreateDensityOverlay(std::string name) {
  UiRect& overlay = CreateOverlay(std::move(name), OverlayLayer::SmallAds);
  overlay.Add<DensityScaler>();
  return overlay;
}

void AddTestAdTag(UiRect& rect, float textSize) {
  AddRoundedBox(rect, Color::Hex(0xFFD43B), textSize / 2).SetRaycastTarget(false);
  // On one line, shrunk to fit, in every language.
  AddAdText(rect.AddChild("Text"), PhoneText("ad.tag"), Font::BodyBold, textSize)
      .SetWrap(false)
      .SetColor(kInk);
}

Image& AddPicture(UiRect& rect, const char* art) {
  return rect.Add<Image>(Sprite::Load(art)).SetKeepAspect().SetRaycastTarget(false);
}

Label& AddAdText(UiRect& rect, std::string_view text, Font font, float size) {
  const TextStyle style{.font = font, .size = size, .minSize = size / 2};
  return rect.Add<Label>(text, style).SetRaycastTarget(false);
}

}  // namespace standin
