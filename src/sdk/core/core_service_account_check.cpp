/*
 * Asks the backend whether this user may play and turns the answer into a verdict and, if need be,
 * a blocking dialog. `CheckVpnRoutine` waits for the user and API services, sends the identifiers
 * with the local VPN finding and reports three flags. `RunVpnCheckRoutine` picks the dialog from
 * those flags and then passes the verdict on. The dialogs share `_isDialogShowing`, so the checks
 * at start-up and on resume do not stack them.
 */
#include "base/text.h"
#include "engine/scene/completion.h"
#include "engine/scene/engine.h"
#include "platform/links.h"
#include "platform/services.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/core_service.h"
#include "sdk/core/studio_build.h"
#include "sdk/core/vpn_detector.h"
#include "sdk/core/vpn_response.h"
#include "sdk/identity/user_service.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr float kReshowDelay = 0.2f;

std::optional<VpnResponse> ReadResponse(const std::string& text) {
  try {
    return FromJson<VpnResponse>(Json::Parse(text).AsObject());
  } catch (const JsonError& error) {
    BriskoMeta::LogError(std::string("Failed to parse VPN response: ") + error.what());
    // No value means an unreadable answer, which the check reports as an error and not as a
    // refusal.
    return std::nullopt;
  }
}

}  // namespace

Routine CoreService::CheckVpnRoutine(CheckCallback callback) {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  const Ref<UserService> user = root ? root->GetService<UserService>(false) : nullptr;
  const Ref<IBackendService> api = root ? root->GetService<IBackendService>(false) : nullptr;
  if (!user || !api) {
    BriskoMeta::LogWarning("The account check is skipped: it needs the user and API services");
    co_return callback(true, false, false);
  }
  // The lookups above also accept services that are still starting, so the wait covers the rest of
  // their start. The status call need only have ended: a failed one does not hold the check.
  co_await Until([&] {
    return user->IsInitialized() && root->IsServiceInitialized<IBackendService>() &&
           api->IsStatusComplete();
  });

  const TextMap identifiers = user->GetIdentifiers(true, true);
  const TextMap consentData = user->GetConsentDataParamsDict();
  VPNDetector detector;
  const bool vpnDetected = detector.IsVPNDetected();

  // No value stands for a transport failure. An empty text is still an answer and goes on to the
  // parser.
  const Completion<std::optional<std::string>> answer;
  api->CheckVPN(
      user->RoutineHost(), identifiers, consentData,
      [answer](const std::string& text) { answer.Set(text); },
      [answer](const std::string&) { answer.Set(std::nullopt); }, _settings.isSkipVpnCheck,
      vpnDetected);
  const std::optional<std::string> text = co_await answer;
  // A backend that cannot be reached never locks the player out.
  if (!text) co_return callback(true, vpnDetected, false);

  const std::optional<VpnResponse> response = ReadResponse(*text);
  if (response && analytics) {
    // The second flag marks a detected VPN that counts: with `isSkipVpnCheck` set, a detected one
    // is logged as true, false.
    analytics->LogVPN(vpnDetected, vpnDetected && !_settings.isSkipVpnCheck, *response,
                      detector.FoundVpnInterfaceName(), identifiers, consentData);
  }
  // A valid user gives passed; a refused one gives false without an error; an unreadable answer
  // gives false with the error flag. The local VPN finding is handed on but does not fail the
  // check here.
  callback(response && response->isValidUser, vpnDetected, !response);
}

Routine CoreService::RunVpnCheckRoutine(PassedCallback onComplete) {
  const auto showVerdict = [this, onComplete](bool passed, bool vpnDetected, bool isError) {
    // The error is tested first because an unreadable answer also has `passed` false. A refusal
    // with a VPN detected asks the player to disable it, but with `isSkipVpnCheck` set the same
    // refusal shows the account message. A valid user sees no dialog even with a VPN on.
    if (isError) {
      ShowMessageError();
    } else if (!passed && vpnDetected && !_settings.isSkipVpnCheck) {
      ShowVPNMessage();
    } else if (!passed) {
      ShowMessageUserNotValid();
    }
    onComplete(passed);
  };
  return CheckVpnRoutine({this, showVerdict});
}

Routine CoreService::RunVpnCheckOnResume(PassedCallback onComplete) {
  return RunVpnCheckRoutine(std::move(onComplete));
}

void CoreService::ShowVPNMessage() {
  ShowBlockingDialog("In order to play this game, you must disable your VPN connection",
                     {{"Ok", {this, &CoreService::QuitApp}}});
}

void CoreService::ShowMessageError() {
  ShowBlockingDialog("Something went wrong, Please try again shortly",
                     {{"Ok", {this, &CoreService::QuitApp}}});
}

void CoreService::ShowMessageUserNotValid() {
  ShowBlockingDialog(
      "It looks like there is something wrong with your account, please contact " + GetMail() + " ",
      {{"Contact support", {this, &CoreService::ContactSupport}},
       {"Quit", {this, &CoreService::QuitApp}}});
}

void CoreService::ShowBlockingDialog(const std::string& message,
                                     std::vector<NativePopupAction> buttons) {
  if (!uiGameEvent) return BriskoMeta::LogError("The core service has no UI channel");
  // Tests and claims the flag in one step: a second request finds true and is dropped, whatever
  // its message. The channel is tested before this, so a missing one does not leave the flag set
  // with no dialog up.
  if (std::exchange(_isDialogShowing, true)) return;
  uiGameEvent->ShowNativeCustomPopup("", message, std::move(buttons),
                                     {this, &CoreService::QuitApp});
}

// The dialog counts as showing meanwhile, so the check on returning from the mail app adds no
// other.
void CoreService::ContactSupport() {
  if (const Ref<BriskoMeta> root = BriskoMeta::Existing()) {
    const auto showAgain = [this] {
      // Cleared first, or `ShowBlockingDialog` would drop the request as a second dialog.
      _isDialogShowing = false;
      ShowMessageUserNotValid();
    };
    root->RunAfter(kReshowDelay, {this, showAgain});
  }
  platform::Get<platform::Links>().Open(GetMailtoLink());
}

std::string CoreService::GetMail() const {
  if (!IsBlank(_settings.customerSupportEmail)) return _settings.customerSupportEmail;
  return IsStudioBuild() ? studioSupportEmail : otherSupportEmail;
}

std::string CoreService::GetMailtoLink() const {
  const Ref<UserService> user = BriskoMeta::GetServiceStatic<UserService>();
  // Subject and body are encoded because they hold spaces and a colon. The lookup gives only an
  // initialised user service; without one the body is just "ID: ".
  return "mailto:" + GetMail() +
         "?subject=" + UrlEncode("User Support Request - Unable to Access Game") +
         "&body=" + UrlEncode("ID: " + (user ? user->Idfv() : ""));
}

void CoreService::QuitApp() {
  // Quitting is only requested, so the flag is released: if the app is still running at the next
  // check, a dialog can open again.
  _isDialogShowing = false;
  Engine::Current().RequestQuit();
}

}  // namespace BriskoSDK
