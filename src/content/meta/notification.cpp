#include "content/meta/panels.h"
#include "content/screens/pieces.h"
#include "engine/ui/keep_clear.h"
#include "meta/notifications/notification_panel_data.h"
#include "meta/notifications/ui_notification_controller.h"
#include "meta/panel_names.h"
#include "shared/screen/safe_area_adjust.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content::meta {
namespace {

/// Narrow enough to pass between the buttons at the sides of the start screen.
constexpr float kWidth = 660;
constexpr float kPadding = 24;
constexpr float kIconSize = 96;

}  // namespace

void AddNotification(Kit& kit) {
  auto& view = kit.AddPanel<UINotificationController, UINotificationPanelData>(
      MetaPanels::kNotification, kFloatingPanel);
  view._animationTween = view.Owner().Add<AnimationTween>();
  view._defaultIcon = Sprite::Load("icons/bell");

  // Fitted as the game's own screens are, in order to stay clear of their counters.
  UiRect& safeArea = Box(UiRect::Of(view.Owner()), "SafeArea");
  screens::WhenShown(safeArea,
                     [&fit = safeArea.Add<SafeAreaAdjust>()] { fit.ApplySafeArea(true); });
  UiRect& belowCounters = Box(safeArea, "Place", Inset({.top = screens::kTopBarHeight + 8}));
  const Vec2 top(0.5f, 1);
  // Where the card comes to rest, moved aside while something that the player can use lies there.
  UiRect& place = Box(belowCounters, "Rest", {top, top, top, {0, 0}, {kWidth, 0}});
  UiRect& card = Box(place, "Notification", {top, top, top, {0, 0}, {kWidth, 0}});
  place.Add<KeepClear>().notice = card;
  view._notificationRect = card;

  // The message chooses the colour, so the rim and shadow must suit any.
  Unmanaged(Plate(card, "Shadow", Inset({-5, -5, -5, -5 - kLip}), kInk.WithAlpha(0.3f), 49));
  view._backgroundImage =
      Paint(Unmanaged(Box(card, "Background")), kPaper, 44).SetRaycastTarget(true);

  card.Add<HorizontalLayout>(
      LineSettings{.spacing = kPadding, .padding = Padding::All(kPadding), .controlHeight = true});
  card.Add<SizeFitter>(SizeFitter::Height);
  view._iconImage = Icon(card, "Icon", Sized(Vec2(kIconSize)), "");
  view._iconImage->Owner().Add<LayoutElement>().SetFixed(Vec2(kIconSize));
  view._textLabel =
      Heading(card, "Text", Sized({kWidth - kIconSize - 3 * kPadding, kIconSize}), "", 44)
          .SetWrap(true)
          .SetAlign(Align::Left);
}

}  // namespace content::meta
