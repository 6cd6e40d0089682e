/*
 * Sets up the meta service and the panels that work with it. AddMetaFeatures fills the service's
 * fields first, then passes it on to the functions that build the panels. The helpers above it
 * serve those panels: ShowBalance and ShowGain tie a label to a named number through Watch, and
 * FollowGameShade keeps a floating branch beneath an open popup. The service and the labels are
 * given the same NumberRegistry, so an id means the same number to both.
 */
#include "content/meta/meta_features.h"

#include "backend/api_service.h"
#include "content/meta/panels.h"
#include "content/screens/pieces.h"
#include "content/studio/studio_assets.h"
#include "content/style/shade.h"
#include "engine/ui/canvas.h"
#include "meta/meta_service_manager.h"
#include "meta/notifications/notification_manager.h"
#include "platform/settings.h"
#include "sdk/device/sfx_event.h"
#include "sdk/device/vibration_event.h"
#include "shared/numbers/number_bar.h"

using namespace hx;
using namespace BriskoSDK;

namespace content {
namespace {

constexpr const char* kServiceName = "MetaService";
// The time for a whole fade: at 60 frames a second alpha moves by about 0.11 a frame and arrives
// after nine.
constexpr float kFadeSeconds = 0.15f;

void BuildServiceObject(Object& object) {
  auto& manager = object.Add<MetaServiceManager>();
  manager._metaService = Assets::Find<MetaService>();
  manager._uiEvent = UiEvents();
  manager._vibrationEvent = Assets::Find<VibrationEvent>();

  manager._notificationManager = object.Add<NotificationManager>();
  manager._notificationManager->_uiGameEvent = UiEvents();
  manager._notificationManager->_sfxEvent = Assets::Find<SFXEvent>();
}

GameShell::GSUINumberHandler& Watch(Label& label, std::string numberId, float countSeconds) {
  // Sits on the label's own object, so the handler goes when the label does.
  auto& handler = label.Owner().Add<GameShell::GSUINumberHandler>();
  handler._numberManager = NumberRegistry();
  handler._numberType = std::move(numberId);
  handler._animationDurationSeconds = countSeconds;
  handler._maxDigit = 6;
  return handler;
}

}  // namespace

Label& meta::ShowBalance(Label& label, std::string numberId) {
  auto& bar = label.Owner().Add<GameShell::NumberBar>();
  bar._numberHandler = Watch(label, std::move(numberId), 0.6f);
  bar._textAmount = label;
  return label;
}

Label& meta::ShowGain(Label& label, std::string numberId) {
  // A count of 0 seconds makes the amount jump instead of running up. "25" is shown as "+25",
  // while "-25" already has its sign.
  Watch(label, std::move(numberId), 0).OnChange.Add(&label, [&label](const std::string& amount) {
    label.SetText(amount.starts_with('-') ? amount : "+" + amount);
  });
  return label;
}

void meta::FollowGameShade(UiRect& branch, bool overPages) {
  CanvasGroup& group = branch.Add<CanvasGroup>();
  // Looked up before the branch gets a canvas of its own, since GetInParents also considers the
  // object itself and would then find that one.
  const Ref<Canvas> home = branch.Owner().GetInParents<Canvas>();
  Canvas& own = branch.Add<Canvas>();
  screens::WhileShown(branch, [&group, &own, home, overPages] {
    // Drawn just before the popup's canvas, the branch is dimmed and covered as the game is.
    const Ref<Canvas> shading = style::ShadingCanvasBelow(*home);
    // Done once, when shading begins: with the popup's canvas at order 20 the branch moves to 19,
    // under the veil. While the override is on, the order is left alone.
    if (shading && !own.OverridesSorting()) {
      own.SetSortingLayer(shading->Root().SortingLayer())
          .SetSortOrder(shading->Root().SortOrder() - 1)
          .SetOverrideSorting(true);
    } else if (!shading && own.OverridesSorting()) {
      own.SetOverrideSorting(false);
    }
    const bool isHidden = overPages && screens::IsPageOpen();
    // Input stops at once although the fade takes time, so a branch on its way out takes no taps.
    group.blocksRaycasts = !shading && !isHidden;
    // Uses real time, so that the fade also runs while game time is slowed or stopped.
    group.alpha = MoveTowards(group.alpha, isHidden ? 0 : 1, Time::RealDelta() / kFadeSeconds);
  });
}

void AddMetaFeatures(Kit& kit) {
  auto& service = kit.AddService<MetaService>(kServiceName, &BuildServiceObject);
  // The service's fields are filled before any panel is built with it.
  service._apiService = Assets::Find<APIService>();
  service._remoteConfigService = kit.root.remoteConfigService;
  service._numberManager = NumberRegistry();
  service.pushEndpoints = {platform::TextSetting("/addresses/push"),
                           platform::TextSetting("/addresses/pushDevelopment")};
  service.debugMessageIconUrl = platform::TextSetting("/addresses/debugMessageIcon");

  meta::AddTopBar(kit, service);
  meta::AddSingleWidget(kit, service);
  meta::AddMultiRowWidget(kit, service);
  meta::AddNotification(kit);
  meta::AddCashoutSheet(kit, service);
  meta::AddCoinBooster(kit, service);
}

}  // namespace content
