#include "standin/overlay/overlay.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/backdrop.h"
#include "engine/ui/canvas.h"

namespace standin {

using namespace hx;

namespace {

/// Hides the raw pointer too, which the game reads even where the UI lies over it.
class PointerCover final : public Component {
 public:
  void OnEnable() override { Engine::Use<Input>().Cover(); }
  void OnDisable() override { Engine::Use<Input>().Uncover(); }
};

}  // namespace

UiRect& CreateOverlay(std::string name, OverlayLayer layer) {
  Object& root = Object::Create(std::move(name)).KeepAcrossScenes().MakeOverlay();
  root.Add<Canvas>().SetReferenceSizeToFit({1080, 1920}).SetSortOrder(static_cast<int>(layer));
  return UiRect::Of(root);
}

Button& CoverApp(UiRect& overlay, Color veil) {
  UiRect& backdrop = overlay.AddChild("Backdrop");
  backdrop.Add<Image>(veil);
  // Over a popup of the app, it covers the popup's title as the app's own popups do.
  backdrop.Add<Backdrop>();
  backdrop.Add<PointerCover>();
  return backdrop.Add<Button>();
}

Image& AddRoundedBox(UiRect& rect, Color color, float cornerRadius) {
  const Sprite disc = Sprite::Load("shapes/round");
  return rect.Add<Image>(disc.WithBorder(disc.Size().x / 2), color).SetCornerRadius(cornerRadius);
}

Button& AddPillButton(UiRect& rect, std::string_view caption, Color fill, Color ink) {
  constexpr float kFullyRound = 1000;
  Button& button = rect.Add<Button>();
  button.targetGraphic = AddRoundedBox(rect, fill, kFullyRound);
  rect.AddChild("Caption")
      .Stretch(Padding::Sides(32, 8))
      .Add<Label>(caption, TextStyle{.font = Font::BodyBold, .size = 42, .minSize = 24}, ink);
  return button;
}

}  // namespace standin
