#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "sdk/core/core_service_base.h"
#include "sdk/core/internet_detector.h"

namespace BriskoSDK {

class Analytics;
class UIGameEvent;
struct NativePopupAction;

/// The settings of the remote key "core".
struct CoreSettings {
  bool isSkipVpnCheck = false;
  bool isSkipInternetCheck = false;
  /// Blank means the built-in address.
  std::string customerSupportEmail;
  bool isAnalyticsEnabled = true;
  std::string analyticsToken;

  void Fields(hx::FieldList& field);
};

/// Holds start-up until the device is online and the platform services are available, and asks the
/// rewards platform whether this user may play.
class CoreService final : public CoreServiceBase {
 public:
  using PassedCallback = hx::Callback<void(bool passed)>;
  using CheckCallback = hx::Callback<void(bool passed, bool vpnDetected, bool isError)>;

  hx::Ref<UIGameEvent> uiGameEvent;
  hx::Ref<Analytics> analytics;
  ProbeTargets probeTargets;
  /// The built-in support addresses: the studio's own, and the one for any other company's build.
  std::string studioSupportEmail;
  std::string otherSupportEmail;
  CoreSettings defaultSettings;

  const CoreSettings& Settings() const { return _settings; }

  void Initialize() override;
  void UpdateFromRemoteConfig(const std::string& jsonData) override;
  std::string GetDefaultConfigJson() const override;
  hx::Routine InitJobsRoutine(hx::Action onComplete) override;
  hx::Routine StartupJobsRoutine(hx::Action onComplete) override;

  // Connectivity

  /// Runs a new probe.
  hx::Task<bool> GetInternetConnectionStatus();
  /// Probes, and opens the no-internet panel when offline.
  void CheckInternetConnection() override;
  /// The gate before a score is sent: probes once the backend knows this user, reports the result
  /// and, when offline, opens the panel. Await it, or start it with `hx::StartTask`.
  hx::Task<bool> CheckInternetConnectionWithCallback(bool isHidePanelOnConnection,
                                                     hx::Callback<void(bool)> connectionCallback,
                                                     hx::Action OnResume);
  /// Opens "PanelNoInternet"; with the flag it looks for a connection by itself.
  void ShowMessageNoInternetConnection(bool isHidePanelOnConnection, hx::Action onResume);

  // The VPN and account check

  /// The check alone. A transport failure passes; an unreadable answer is an error.
  hx::Routine CheckVpnRoutine(CheckCallback callback);
  /// The check, and a blocking dialog when it does not pass.
  hx::Routine RunVpnCheckRoutine(PassedCallback onComplete);
  hx::Routine RunVpnCheckOnResume(PassedCallback onComplete);

  // The blocking dialogs, of which only one is up at a time. Every way out quits the app.
  void ShowVPNMessage();
  void ShowMessageError();
  void ShowMessageUserNotValid();

  std::string GetMail() const;
  std::string GetMailtoLink() const;
  void QuitApp();

 private:
  hx::Routine OpenGate();
  void ShowBlockingDialog(const std::string& message, std::vector<NativePopupAction> buttons);
  void ContactSupport();

  CoreSettings _settings;
  bool _isDialogShowing = false;
};

}  // namespace BriskoSDK
