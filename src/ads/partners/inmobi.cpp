/*
 * Waits a limited time for the publisher-signals SDK, then starts the three signals and keeps
 * their consent flags current. Control passes from `WaitForSdk` through `StartSignals` to
 * `ReadConsent`, which runs again when the consent changes. Success is reported whether or not the
 * SDK started.
 */
#include "ads/partners/inmobi.h"

#include "base/log.h"
#include "base/record.h"
#include "platform/ad_partners.h"
#include "platform/services.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_service.h"

namespace BriskoSDK {

using namespace hx;

namespace {

constexpr float kPollInterval = 0.5f;

platform::PublisherSignals& Sdk() { return platform::Get<platform::PublisherSignals>(); }

}  // namespace

void Inmobi::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("accountId", accountId);
}

Routine InmobiHandler::WaitForSdk() {
  co_await EndOfFrame{};
  // Steps of 0.5 seconds up to a patience of 5 give at most ten waits.
  for (float waited = 0; !Sdk().IsInitialized() && waited < kSdkPatience; waited += kPollInterval) {
    co_await Seconds{kPollInterval};
  }
  // The loop ends on a start or on lost patience, so the SDK is asked once more which it was.
  if (Sdk().IsInitialized()) {
    StartSignals();
  } else {
    Log::Warning("The publisher-signals SDK has not started; going on without signals");
  }
  OnInitializationSuccess();
}

void InmobiHandler::StartSignals() {
  const JsonObject remembered = Sdk().GetSignals();
  for (BasePublisherSignal* signal : signals) {
    // `Init` must come first, since `Merge` fills only what is still 0 after the stored values are
    // read. The other way round, the SDK's values would overwrite the stored ones.
    signal->Init();
    signal->Merge(remembered);
  }
  if (!_userService || !_userService->UserCentricsController()) return;
  _userService->UserCentricsController()->OnChanged.Add(this, &InmobiHandler::ReadConsent);
  ReadConsent();
}

void InmobiHandler::ReadConsent() {
  // Vendors are asked about only under the GDPR; elsewhere none would count as consented.
  const UserCentricsController& consent = *_userService->UserCentricsController();
  const bool hasConsent =
      !consent.IsGdprRegion() || consent.GetConsentByVendorID(INMOBI_CONSENT_VENDOR_ID);
  // `Put` checks the flag on every call, so a withdrawn consent takes effect from the next paid
  // impression.
  for (BasePublisherSignal* signal : signals) signal->HasConsent = hasConsent;
}

}  // namespace BriskoSDK
