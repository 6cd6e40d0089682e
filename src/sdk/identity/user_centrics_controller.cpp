/*
 * Drives consent from start-up to the events that other code listens to. `Init` starts an attempt;
 * a failure leads to a retry or to offline mode, while a ready answer settles the region flags and
 * goes to `Decide`. Consent sheet, stored list, accept-all and offline mode all end in
 * `_OnServicesUpdated`, which raises `OnSet` once per `Init` and `OnChanged` by way of
 * `AnnounceChange`. The TCF data and the last reported tracking status are shared by the whole
 * run, not held per controller.
 */
#include "sdk/identity/user_centrics_controller.h"

#include "base/static_reset.h"
#include "base/text.h"
#include "engine/storage/stored.h"
#include "platform/services.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/on_frame_thread.h"
#include "sdk/identity/data_providers.h"
#include "sdk/identity/user_settings.h"

using namespace hx;
using platform::ConsentReadyStatus;
using platform::ServiceConsent;
using platform::ServiceConsents;
using platform::TcfData;

namespace BriskoSDK {
namespace {

std::optional<TcfData> gTcfData;
std::string gLastAttStatus;

const StaticReset kReset{[] {
  gTcfData.reset();
  gLastAttStatus.clear();
}};

platform::ConsentPlatform& Platform() { return platform::Get<platform::ConsentPlatform>(); }

void RequestTcfData(Callback<void(const std::optional<TcfData>&)> onDone) {
  Platform().GetTcfData(OnFrameThread<std::optional<TcfData>>(std::move(onDone)));
}

/// "true" when the list has entries of this kind and all of them are consented.
const char* AllConsented(const ServiceConsents& consents, bool (*isOfKind)(const ServiceConsent&)) {
  bool hasAny = false;
  for (const ServiceConsent& entry : consents) {
    if (!isOfKind(entry)) continue;
    if (!entry.status) return "false";
    hasAny = true;
  }
  return hasAny ? "true" : "false";
}

/// Empty while the user has not been asked.
std::string AttStatusText(platform::TrackingStatus status) {
  switch (status) {
    case platform::TrackingStatus::Authorized: return "authorized";
    case platform::TrackingStatus::Denied: return "denied";
    case platform::TrackingStatus::Restricted: return "restricted";
    default: return "";
  }
}

}  // namespace

void UserCentricsController::Init(const UserSettings& userConfig, Ref<IBackendService> apiService,
                                  Component& routineHost) {
  // These must be in place before `StartAttempt`, which reads the ruleset and, on failure, needs
  // the host to schedule the retry.
  _rulesetId = userConfig.RulesetIDAndroid;
  _routineHost = routineHost;
  _initRetryCount = 0;
  _isInitializing = _isContinueInitCalled = _isSetRaised = false;
  StartAttempt();
  if (apiService) apiService->CheckConsentRegion(routineHost);
}

void UserCentricsController::StartAttempt() {
  // Set here and cleared by either answer, so two attempts cannot overlap.
  if (std::exchange(_isInitializing, true)) return;
  // Until this is set again, the next update is announced even if nothing in it differs from
  // before.
  _isUpdated = false;
  Platform().Initialize(
      {.rulesetId = _rulesetId, .consentMediation = true},
      OnFrameThread<ConsentReadyStatus>({this, &UserCentricsController::OnPlatformReady}),
      OnFrameThread<std::string>({this, &UserCentricsController::OnPlatformError}));
}

void UserCentricsController::OnPlatformError(const std::string&) {
  _isInitializing = false;
  // The wait grows with the count: the first failure gives 1000 * 1 / 1000 = 1 second, the second
  // gives 2, and the third reaches the limit and goes offline without waiting.
  if (++_initRetryCount >= MAX_INIT_RETRIES) return EnterOfflineMode();
  const float delay = static_cast<float>(INITIAL_RETRY_DELAY_MS * _initRetryCount) / 1000;
  _routineHost->RunAfter(delay, {this, &UserCentricsController::StartAttempt});
}

void UserCentricsController::EnterOfflineMode() {
  _isAcceptAll = _isGdprRegion = _isCcpaRegion = false;
  // An empty list, not a missing one: `IsLoaded` needs a list when accept-all is off, and
  // `_OnServicesUpdated` dereferences it.
  _consents.emplace();
  _location = {};
  _OnServicesUpdated();
}

void UserCentricsController::OnPlatformReady(const ConsentReadyStatus& status) {
  _isInitializing = _isContinueInitCalled = false;
  _location = status.location.value_or(ConsentReadyStatus::Location{});
  if (IsEuropeanCountry(CountryCode())) _isGdprRegion = true;
  // Without an initialised platform, CCPA and TCF data are not requested, and the country alone
  // can mark the region as GDPR.
  if (!Platform().IsInitialized()) return Decide(status);

  if (Platform().GetCcpaData()) _isCcpaRegion = true;
  // `Decide` waits for this answer because a TC string that isn't blank marks the region as GDPR
  // even when the country does not, which rules out accept-all.
  RequestTcfData({this, [this, status](const std::optional<TcfData>& data) {
                    if (data && !IsBlank(data->tcString)) _isGdprRegion = true;
                    Decide(status);
                  }});
}

void UserCentricsController::Decide(const ConsentReadyStatus& status) {
  // Lets one decision through per ready answer; `OnPlatformReady` clears the flag again.
  if (std::exchange(_isContinueInitCalled, true)) return;
  if (status.shouldCollectConsent) return ShowFirstLayer();
  // Also where the platform is ready but not initialised: accepting all there would take a
  // European player's stored refusal for consent.
  if (_isGdprRegion || _isCcpaRegion) {
    UpdateServices(status.consents);
  } else {
    // Reached when no consent is to be collected and neither region flag is set. `_consents` may
    // still be unset here.
    _isAcceptAll = true;
    _OnServicesUpdated();
  }
  SubscribeToChanges();
}

void UserCentricsController::ShowFirstLayer() {
  // Written before the sheet opens, so it records that the sheet was requested, not that the
  // player answered.
  Stored::SetInt("ucfirst", 1);
  Platform().ShowFirstLayer({this, [this](const ServiceConsents& consents) {
                               UpdateServices(consents);
                               SubscribeToChanges();
                             }});
}

void UserCentricsController::SubscribeToChanges() {
  // The sheet can be reopened from the privacy buttons and each answer leads here; a second
  // listener would process every change twice.
  if (std::exchange(_isSubscribed, true)) return;
  Platform().onConsentChanged.Add(this, &UserCentricsController::UpdateServices);
}

void UserCentricsController::UpdateServices(const ServiceConsents& consents) {
  // Stored first, because `ReportConsentStats` dereferences `_consents`.
  _consents = consents;
  if (_isGdprRegion && !consents.empty()) ReportConsentStats();
  _OnServicesUpdated();
}

void UserCentricsController::ReportConsentStats() const {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!root || !root->analytics) return;
  root->analytics->LogEvent(
      "gdpr_user_consent_stats",
      ParameterList{{"page_viewed", 1},
                    {"advertising_consent", AllConsented(*_consents, IsAdvertising)},
                    {"analytics_consent", AllConsented(*_consents, IsAnalytics)}});
}

void UserCentricsController::_OnServicesUpdated() {
  // The flag changes before the event is raised, so a listener that causes another update does not
  // get `OnSet` twice.
  if (!std::exchange(_isSetRaised, true)) OnSet.Raise();
  // This must come before the list is read below, as accept-all can be in force without a list.
  if (_isAcceptAll) return AnnounceChange();
  // Outside the GDPR region old vendor consents must not linger; with no data the vendor queries
  // answer false.
  if (!_isGdprRegion) gTcfData.reset();
  // A list with entries is announced at once. An empty one is announced here only outside the GDPR
  // region and only if nothing has been announced since the attempt began; inside the region the
  // TCF answer takes care of it.
  if (!_consents->empty() || (!_isGdprRegion && !_isUpdated)) AnnounceChange();
  // On every update, or a vendor whose consent was withdrawn would keep reading as consented.
  if (_isGdprRegion) RequestTcfData({this, &UserCentricsController::OnTcfData});
}

void UserCentricsController::OnTcfData(const std::optional<TcfData>& data) {
  // `exchange` stores the new data and hands back the old for the comparison. If both are empty
  // nothing has changed, yet the first answer is still announced through `_isUpdated`, or an empty
  // list in the GDPR region would never count as loaded.
  const bool hasChanged = std::exchange(gTcfData, data) != data;
  if (hasChanged || !_isUpdated) AnnounceChange();
}

void UserCentricsController::AnnounceChange() {
  // Set before raising, so that listeners already see `IsUpdated` as true.
  _isUpdated = true;
  OnChanged.Raise();
}

const std::optional<TcfData>& UserCentricsController::TCFData() { return gTcfData; }

std::string UserCentricsController::TCFString() { return gTcfData ? gTcfData->tcString : ""; }

void UserCentricsController::FlushPendingAttStatusUserProperty(Ref<AnalyticsBase> analytics) {
  const auto* consent = platform::Find<platform::ConsentPlatform>();
  // Returning before `gLastAttStatus` is touched leaves the status unreported, so a later call can
  // still send it.
  if (!analytics || !consent) return;
  const std::string status = AttStatusText(consent->GetTrackingStatus());
  // "denied" on two calls in a row is sent once; a later "authorized" is sent again.
  if (status.empty() || status == gLastAttStatus) return;
  gLastAttStatus = status;
  analytics->SetUserProperty("att_status", status);
}

}  // namespace BriskoSDK
