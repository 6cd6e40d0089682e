/*
 * Holds the start-up gate and the connectivity checks. `Initialize` resets the settings to the
 * defaults and starts `OpenGate`, which sets the initialised flag only after the internet probe
 * and the platform dependency check have both succeeded. `BriskoMeta::Init` waits for that flag
 * and merges the remote settings afterwards, so the gate itself runs without them.
 */
#include "sdk/core/core_service.h"

#include "base/log.h"
#include "engine/scene/completion.h"
#include "engine/storage/stored.h"
#include "platform/dependency_check.h"
#include "platform/services.h"
#include "sdk/config/remote_settings.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/ui_panel_no_internet_controller.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {

void CoreSettings::Fields(FieldList& field) {
  field("isSkipVpnCheck", isSkipVpnCheck)("isSkipInternetCheck", isSkipInternetCheck);
  field("customerSupportEmail", customerSupportEmail);
  field("isAnalyticsEnabled", isAnalyticsEnabled)("analyticsToken", analyticsToken);
}

void CoreService::Initialize() {
  _isInitialized = false;
  _settings = defaultSettings;
  StartTask(this, OpenGate());
}

Routine CoreService::OpenGate() {
  if (!co_await GetInternetConnectionStatus()) {
    // The gate ends here with the flag still false; the panel's resume action calls `Initialize`,
    // which runs the whole sequence again.
    co_return ShowMessageNoInternetConnection(true, {this, &CoreService::Initialize});
  }

  // Turns the callback into something to await: the lambda's copy sets the status, and the
  // `co_await` below resumes with it.
  const Completion<platform::DependencyStatus> answer;
  platform::Get<platform::DependencyCheck>().CheckAndFix(
      [answer](const platform::DependencyStatus& status) { answer.Set(status); });
  const platform::DependencyStatus status = co_await answer;
  if (!status.isAvailable) {
    co_return BriskoMeta::LogError("Could not resolve all Firebase dependencies: " + status.name);
  }
  _isInitialized = true;
}

void CoreService::UpdateFromRemoteConfig(const std::string& jsonData) {
  MergeRemoteSettings(_settings, jsonData, "Core");
  if (!_settings.analyticsToken.empty()) Log::HideSecret(_settings.analyticsToken);
}

// Written from `defaultSettings`, not `_settings`, so values merged from remote configuration do
// not pass for defaults.
std::string CoreService::GetDefaultConfigJson() const { return ToJson(defaultSettings).Dump(); }

Routine CoreService::InitJobsRoutine(Action onComplete) {
  return RunVpnCheckRoutine([onComplete](bool passed) {
    // A check that does not pass leaves `onComplete` uncalled; the blocking dialog is then the
    // only outcome.
    if (passed) onComplete();
  });
}

Routine CoreService::StartupJobsRoutine(Action onComplete) { co_return onComplete(); }

Task<bool> CoreService::GetInternetConnectionStatus() {
  return InternetDetector::IsInternetConnectionAvailable(probeTargets);
}

void CoreService::CheckInternetConnection() {
  StartTask(this, [this]() -> Routine {
    if (!co_await GetInternetConnectionStatus()) ShowMessageNoInternetConnection(false, {});
  });
}

Task<bool> CoreService::CheckInternetConnectionWithCallback(bool isHidePanelOnConnection,
                                                            Callback<void(bool)> connectionCallback,
                                                            Action OnResume) {
  // A device without a successful status call is not probed and counts as online. With a stored 0
  // the callback gets true; with 1 it gets the probe's result.
  bool isOnline = true;
  if (Stored::GetInt(IBackendService::kHasUserIdKey) == 1) {
    isOnline = co_await GetInternetConnectionStatus();
  }
  // The caller learns the result before the panel opens, so it can settle its own state first.
  connectionCallback(isOnline);
  if (!isOnline) ShowMessageNoInternetConnection(isHidePanelOnConnection, OnResume);
  co_return isOnline;
}

void CoreService::ShowMessageNoInternetConnection(bool isHidePanelOnConnection, Action onResume) {
  if (!uiGameEvent) return BriskoMeta::LogError("The core service has no UI channel");
  UIPanelNoInternetData data;
  data.isHidePanelOnConnection = isHidePanelOnConnection;
  data.onResume = std::move(onResume);
  uiGameEvent->OpenPanel(std::move(data));
}

}  // namespace BriskoSDK
