/*
 * Adds the kit's basic features: the user service, the meta components for sound, vibration,
 * Firebase and Facebook, and two popups. Services and components are registered on the Kit, and a
 * wiring callback completes a handler when one is made. The popups are laid out here at once, and
 * their buttons call the controller or ask the UiEvents channel to close them.
 */
#include "content/kit/core_features.h"

#include "content/kit/kit.h"
#include "content/kit/widgets.h"
#include "content/screens/pieces.h"
#include "game/meta/switches.h"
#include "platform/settings.h"
#include "sdk/core/core_service.h"
#include "sdk/core/template_component.h"
#include "sdk/core/ui_panel_no_internet_controller.h"
#include "sdk/device/sfx_handler.h"
#include "sdk/device/vibration_event.h"
#include "sdk/identity/facebook_init.h"
#include "sdk/identity/firebase_installations.h"
#include "sdk/identity/firebase_messaging.h"
#include "sdk/identity/user_id_controller.h"
#include "sdk/identity/user_service.h"
#include "sdk/ui/ui_test_panel_controller.h"

using namespace hx;
using namespace BriskoSDK;
using namespace content::style;

namespace content {
namespace {

// Names the service and also appears in FacebookInit's list of required services; the two must
// stay the same.
constexpr const char* kUserService = "UserService";

void WireSounds(SFXHandler& handler) {
  handler._sfxConfig = Assets::Shared<SFXConfig>("SFXConfig", [](SFXConfig& table) {
    table.sfxConfigItems = {{SFXType::ButtonClick, AudioClip::Load("ButtonClick")},
                            {SFXType::Notification, AudioClip::Load("Notification")}};
  });
}

// From the very start: the kit can sound before the game's screens have read the switches.
void FollowGameSwitches() {
  // The volume is applied once, at this moment, whereas the vibration check below asks the switch
  // at each query and so follows a later change by itself.
  Switches::ApplyVolume();
  Vibrations::Vibration::Instance().isAllowed = [] {
    return Switches::IsOn(Switches::kVibrationKey);
  };
}

void AddNoInternetPanel(Kit& kit) {
  auto& panel = kit.AddPanel<UIPanelNoInternetController, UIPanelNoInternetData>(
      UIPanelNoInternetData::kPanelName, kModalPanel);
  panel.uiGameEvent = UiEvents();
  panel.coreService = kit.root.coreService();

  const PopupParts popup = KitPopup(UiRect::Of(panel.Owner()), "No connection", kCoral);
  screens::Translate(popup.title, "NO_CONNECTION");
  UiRect& card = popup.card;
  UiRect& disc = Plate(card, "Picture", Sized({280, 280}), kWell, kFullRadius);
  Icon(disc, "Icon", Sized({180, 180}), "glyphs/wifi_off", kCoral.face);
  // Made empty because Translate supplies the text by its key.
  screens::Translate(Paragraph(card, "Body", Sized({kPopupInnerWidth, 130}), ""),
                     "NO_CONNECTION_TEXT");
  // The tap goes straight to the controller. The button does not close the panel itself, so the
  // popup stays until something else closes it.
  const ButtonParts retry =
      PushButton(card, "Retry", Sized(kButtonSize), {"Try again", "glyphs/restart"},
                 {&panel, &UIPanelNoInternetController::OnRetryButtonClicked});
  screens::Translate(retry.label, "TRY_AGAIN");
  SmartButton(retry);
}

void AddTestPanel(Kit& kit) {
  auto& panel = kit.AddPanel<UITestPanelController, UITestPanelData>(UITestPanelData::kPanelName,
                                                                     kPopupPanel);
  UiRect& card = KitPopup(UiRect::Of(panel.Owner()), "Test panel").card;
  panel._text = Heading(card, "Text", Sized({kPopupInnerWidth, 160}), "It works");
  // PushButton returns the button together with its other parts; the controller keeps only the
  // button, and the tap closes the panel by name.
  panel._button = PushButton(card, "Ok", Sized(kButtonSize), {"OK"}, [] {
                    UiEvents().ClosePanel(UITestPanelData::kPanelName);
                  }).button;
}

}  // namespace

void AddUserService(Kit& kit) {
  // The callback goes into the service's template, so the id controller sits on the scene object
  // made for the service.
  auto& user = kit.AddService<UserService>(kUserService,
                                           [](Object& object) { object.Add<UserIdController>(); });
  user._default_settings.RulesetIDAndroid = platform::TextSetting("/ids/consentRuleset");
}

void AddCoreComponents(Kit& kit) {
  FollowGameSwitches();
  // Qualified because hx has a Template too and both namespaces are opened above; the bare name
  // would be ambiguous.
  kit.AddMetaComponent<BriskoSDK::Template, TemplateHandler>("Template");
  // The empty braces mean that no service is required; they are written out only to reach the
  // third parameter.
  kit.AddMetaComponent<SFXEvent, SFXHandler>("SFXEvent", {}, &WireSounds);
  kit.AddMetaComponent<VibrationEvent, VibrationHandler>("VibrationEvent");
  kit.AddMetaComponent<FirebaseInstallations, FirebaseInstallationsHandler>(
      "FirebaseInstallations");
  kit.AddMetaComponent<FirebaseMessaging, FirebaseMessagingHandler>("FirebaseMessaging");
  kit.AddMetaComponent<FacebookInit, FacebookInitHandler>(
      "FacebookInit", {kUserService},
      [](FacebookInitHandler& handler) { handler._userService = Assets::Find<UserService>(); });
}

void AddCorePanels(Kit& kit) {
  AddNoInternetPanel(kit);
  AddTestPanel(kit);
}

}  // namespace content
