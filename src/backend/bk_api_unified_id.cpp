// Gets a UID2 advertising token for the ad SDKs, and keeps it fresh.

#include <fmt/core.h>

#include "backend/bk_api.h"
#include "platform/ad_mediation.h"
#include "platform/ad_partners.h"
#include "platform/audio_ad_network.h"
#include "platform/services.h"

namespace BriskoApi {

using namespace hx;
using namespace Requests::UnifiedId;

void BKAPI::CheckUnifiedIdStatus(OnAnswer<UnifiedIdStatusResponse> onSuccess, OnError onError) {
  ExecuteOnStatusComplete(
      [=, this] { GetWithStandardQuery("unifiedid/status", onSuccess, onError); });
}

void BKAPI::UpdateUnifiedIdToken(OnAnswer<UnifiedIdTokenResponse> onSuccess, OnError onError) {
  GetWithStandardQuery("unifiedid/token", onSuccess, onError);
}

void BKAPI::RefreshUnifiedIdToken(OnAnswer<UnifiedIdRefreshResponse> onSuccess, OnError onError) {
  GetWithStandardQuery("unifiedid/refresh", onSuccess, onError);
}

// Starts the whole cycle of status and token, unlike the overload with callbacks, which only asks
// for the status.
void BKAPI::CheckUnifiedIdStatus() { RenewTokenIfWanted(&BKAPI::UpdateToken); }

void BKAPI::CheckUnifiedIdStatusRefresh() { RenewTokenIfWanted(&BKAPI::RefreshToken); }

// Asks for the status before each renewal, so the server can turn the token off between two of
// them. `renew` selects what follows a yes: a new token or a refresh of the present one.
void BKAPI::RenewTokenIfWanted(void (BKAPI::*renew)()) {
  const auto onStatus = [this, renew](const UnifiedIdStatusResponse& status) {
    OnStatusChanged.Raise(status.shouldUseUnifiedId);
    if (!status.shouldUseUnifiedId) return;
    // Must be set before `renew` runs, because `BeginTokenUpdate` turns away updates while it is
    // false.
    isUnifiedIdInitialized = true;
    (this->*renew)();
  };
  const auto onError = [this](const std::string& error) {
    LogError("[OnGetStatusError] " + error);
    isUnifiedIdInitialized = true;
  };
  CheckUnifiedIdStatus({this, onStatus}, {this, onError});
}

void BKAPI::UpdateToken() {
  if (!BeginTokenUpdate("UpdateToken")) return;
  // The event is raised after `SetupToken`, so its listeners run when the ad SDKs already have the
  // token. A refresh does not raise it.
  const auto onToken = [this](const UnifiedIdTokenResponse& token) {
    SetupToken(token);
    OnTokenSet.Raise();
  };
  UpdateUnifiedIdToken({this, onToken}, TokenFailure("[OnTokenUpdateError] "));
}

void BKAPI::RefreshToken() {
  if (!BeginTokenUpdate("RefreshToken")) return;
  RefreshUnifiedIdToken({this, &BKAPI::SetupToken}, TokenFailure("[OnTokenRefreshError] "));
}

// Claims the single update slot. A caller that gets true must end in `SetupToken` or
// `TokenFailure`, which free the slot; otherwise no further update could start.
bool BKAPI::BeginTokenUpdate(std::string_view caller) {
  if (!isUnifiedIdInitialized) {
    LogError(fmt::format("[{}] Controller is not initalized", caller));
    return false;
  }
  // Reads the old value and sets the flag in one step. If an update is running the flag was
  // already true, so the refused call changes nothing.
  if (std::exchange(isUpdateInProgress, true)) {
    LogError(fmt::format("[{}] Update is already in progress", caller));
    return false;
  }
  return true;
}

// The times of the last token are kept, so an expired one is still seen as expired and the next
// periodic check tries again.
OnError BKAPI::TokenFailure(std::string tag) {
  return {this, [this, tag](const std::string& error) {
            LogError(tag + error);
            isUpdateInProgress = false;
          }};
}

// Serves both the first token and a refreshed one. Ad SDKs that are not present are passed over.
void BKAPI::SetupToken(const UnifiedIdTokenResponse& token) {
  isUpdateInProgress = false;
  identityExpires = token.identityExpires;
  refreshExpires = token.refreshExpires;
  refreshFrom = token.refreshFrom;
  elapsedTimer.Start();

  const std::string& id = token.advertisingToken;
  if (auto* sdk = platform::Find<platform::AdMediation>()) sdk->SetExtraParameter("uid2_token", id);
  if (auto* sdk = platform::Find<platform::AdTargeting>())
    sdk->SetExtendedUserId(uid2SourceDomain, id);
  if (auto* sdk = platform::Find<platform::PublisherSignals>())
    sdk->SetUnifiedIds({{uid2SourceDomain, id}});
  if (auto* sdk = platform::Find<platform::AudioAdNetwork>())
    sdk->SetExtendedUserId(uid2SourceDomain, id);
}

// Adds up physics steps and checks the token once per `COOLDOWN`; the excess over the limit is
// dropped, not carried over.
void BKAPI::OnPhysicsStep() {
  timer += Time::kPhysicsStep;
  if (timer < COOLDOWN) return;
  timer = 0;
  ValidateState();
}

void BKAPI::ValidateState() {
  if (!isUnifiedIdInitialized || !IsTokenExpired() || isUpdateInProgress) return;
  // Say `refreshFrom` is 10:00, `identityExpires` 11:00 and `refreshExpires` 12:00. After 90
  // minutes the token has expired but can be refreshed; after 130 minutes a new one is needed.
  CanRefresh() ? CheckUnifiedIdStatusRefresh() : CheckUnifiedIdStatus();
}

// Without a readable span the token counts as not expired, so nothing is renewed before a first
// token has set the times.
bool BKAPI::IsTokenExpired() const {
  const auto lifetime = SpanUntil(identityExpires, "IsTokenExpired");
  return lifetime && elapsedTimer.GetElapsedTime() > *lifetime;
}

// Here a missing span means no, which leads to a new token instead of a refresh.
bool BKAPI::CanRefresh() const {
  const auto window = SpanUntil(refreshExpires, "CanRefresh");
  return window && elapsedTimer.GetElapsedTime() < *window;
}

// Only the lengths of the server's intervals are used, as the device's clock may be far off.
std::optional<TimeSpan> BKAPI::SpanUntil(const std::string& end, std::string_view caller) const {
  // Missing stamps are normal before the first token and stay out of the log; unreadable ones are
  // logged.
  if (refreshFrom.empty() || refreshExpires.empty()) return std::nullopt;
  const auto span = BriskoSDK::TimeUtils::GetDurationSafe(refreshFrom, end);
  if (!span) LogError(fmt::format("[{}] Failed to parse time stamps", caller));
  return span;
}

}  // namespace BriskoApi
