#include "content/kit/fraud_checker.h"

#include "ads/ad_service.h"
#include "content/kit/kit.h"
#include "content/kit/widgets.h"
#include "content/screens/pieces.h"
#include "content/style/style.h"
#include "fraud/fraud_detector.h"
#include "fraud/fraud_detector_button_spawner.h"
#include "fraud/fraud_detector_handler.h"
#include "fraud/gyro_heartbeat.h"
#include "fraud/ui_panel_fraud_checker_controller.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content {
namespace {

const Vec2 kCheckButtonSize{400, 150};

/// A part of the screen where one button lands at random. The two parts do not overlap, so that
/// neither button can cover the other, and both stay clear of the card and of the banner.
Button& SpawnArea(UiRect& root, std::string name, Vec2 bottom, Vec2 top, const ButtonLook& look,
                  std::string captionKey) {
  UiRect& area = Box(root, std::move(name), Spot{.anchorMin = bottom, .anchorMax = top});
  const ButtonParts parts = PushButton(area, "Button", Sized(kCheckButtonSize), look);
  screens::Translate(parts.label, std::move(captionKey));
  Button& button = parts.button;
  auto& spawner = area.Owner().Add<FraudDetectorButtonSpawner>();
  spawner._transformButton = button.Rectangle();
  return button;
}

void AddCheckPanel(Kit& kit) {
  auto& panel = kit.AddPanel<UIPanelFraudCheckerController,
                             UIPanelFraudCheckerController::UIPanelFraudCheckerPanelData>(
      FraudDetectorHandler::PANEL_FRAUD_CHECKER, kModalPanel);
  UiRect& root = UiRect::Of(panel.Owner());

  PopupParts popup = KitPopup(root, "Still there?", kSky);
  screens::Translate(popup.title, "STILL_THERE");
  Put(popup.card, At(Align::Top, {0, -220}, {kPopupWidth, kPopupWidth}));
  screens::Translate(Paragraph(popup.card, "Body", Sized({kPopupInnerWidth, 120}), ""),
                     "STILL_THERE_TEXT");
  // Where the buttons will be, so that the eye is already there.
  panel._countdownText = Banner(root, "Countdown", At(Align::Center, {0, -60}, {400, 300}), "",
                                2 * kHugeText, kSky.lip);

  panel._correctButton = SpawnArea(root, "CorrectArea", {0.06f, 0.36f}, {0.94f, 0.56f},
                                   {"I'm here", "glyphs/check", kGreen}, "IM_HERE");
  panel._wrongButton = SpawnArea(root, "WrongArea", {0.06f, 0.1f}, {0.94f, 0.32f},
                                 {"Don't tap", "", kCoral}, "DONT_TAP");
}

void WireDetector(FraudDetectorHandler& handler) { handler._uiEvents = UiEvents(); }

}  // namespace

void AddFraudDetection(Kit& kit) {
  AddCheckPanel(kit);
  kit.AddMetaComponent<FraudDetector, FraudDetectorHandler>(
      "FraudDetector", {AdService::kServiceName}, &WireDetector);
  kit.AddMetaComponent<GyroHeartbeat, GyroHeartbeatHandler>("GyroHeartbeat");
}

}  // namespace content
