/*
 * Builds the kit's shared widgets under a rectangle or button that the caller supplies, and
 * returns the parts that the caller goes on to fill or wire. SmartButton draws on LoadingSpinner
 * for its loading state and on PlayClick for its sound; the popup and the safe area stand alone.
 */
#include "content/kit/widgets.h"

#include "content/kit/kit.h"
#include "sdk/device/sfx_event.h"
#include "sdk/ui/ui_button_manager.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content {
namespace {

void PlayClick() {
  // Looked up at each click, so a button may be built before the meta root exists; without the
  // root or the sounds the click is silent.
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  const Ref<SFXEvent> sounds = root ? root->GetMetaComponent<SFXEvent>() : nullptr;
  if (sounds) sounds->PlaySFX(SFXType::ButtonClick);
}

}  // namespace

PopupParts KitPopup(UiRect& root, std::string_view title, const Tone& tone) {
  const PopupParts popup = Popup(root, title, tone);
  const bool isModal =
      root.Owner().GetInParents<UIPanel>()->containerType == UIPanel::PanelType::PopupModal;
  // The two layers let through (1 - alpha) * (1 - FADE_VALUE), which has to equal 1 - kVeil.a.
  // With a veil of 0.7 over a fade of 0.4, alpha is 1 - 0.3 / 0.6 = 0.5.
  const float alpha = 1 - (1 - kVeil.a) / (1 - UIManager::FADE_VALUE);
  popup.veil.Owner().Get<Image>()->SetRaycastTarget(isModal).SetAlpha(alpha);
  return popup;
}

UIButtonExtension& SmartButton(const ButtonParts& parts) {
  auto& smart = parts.button.Owner().Add<UIButtonExtension>();
  smart._buttonManager = SmartButtons();
  smart.button = parts.button;
  const Vec2 spinnerSize(64);
  // Dark, so that it stands out on the faded face of the disabled button.
  smart._loadingIndicator = LoadingSpinner(parts.face, "Loading", Sized(spinnerSize), kInk).Owner();
  smart._loadingIndicator->Add<LayoutElement>().SetFixed(spinnerSize);
  parts.button.onClick.Add(&PlayClick);
  return smart;
}

LoadingView& LoadingSpinner(UiRect& parent, std::string name, const Spot& spot, Color color) {
  UiRect& holder = Box(parent, std::move(name), spot);
  // The view's angle rises, which is anticlockwise until it is mirrored.
  UiRect& mirror = Box(holder, "Mirror");
  mirror.Owner().SetLocalScale({-1, 1, 1});

  auto& view = holder.Add<LoadingView>();
  view._animationTween = holder.Add<AnimationTween>();
  view._loadingForeground = Icon(mirror, "Ring", Inset(), "glyphs/spinner", color).Owner();
  return view;
}

UISafeArea& KitSafeArea(UiRect& panel, bool belowTopBar) {
  auto& area = panel.AddChild("SafeArea").Add<UISafeArea>();
  // The flag is the reverse of the parameter: by default the area runs on under the top bar.
  area._ignoreTopUI = !belowTopBar;
  return area;
}

}  // namespace content
