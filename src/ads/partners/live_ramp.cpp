/*
 * Obtains an identity envelope in a chain of asynchronous steps and hands it to four ad SDKs. The
 * backend's status answer leads to the request for the hashed e-mail address, that to the start of
 * the envelope SDK, and that to the request for the envelope. Each callback starts the next step,
 * so a step that fails or does not apply simply ends the chain. The hashes wait in a member
 * between the steps.
 */
#include "ads/partners/live_ramp.h"

#include "ads/ad_sdks.h"
#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "base/text.h"
#include "platform/audio_ad_network.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_service.h"

namespace BriskoSDK {

using namespace hx;

namespace {

namespace Answers = BriskoApi::Requests::LiveRamp;

platform::IdentityEnvelopes& Sdk() { return platform::Get<platform::IdentityEnvelopes>(); }

Ref<UserCentricsController> Consent() {
  // Looked up afresh on each call; the result is null when the user service or its controller is
  // missing.
  const Ref<UserService> user = BriskoMeta::GetServiceStatic<UserService>();
  return user ? user->UserCentricsController() : nullptr;
}

}  // namespace

void LiveRamp::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("configId", configId);
}

Ref<LiveRampHandler> LiveRamp::GetHandler() const { return handler.As<LiveRampHandler>(); }

void LiveRampHandler::Initialize() {
  Sdk().SetLogging(false);
  // Reported before a request is sent, so success here does not mean that an envelope will follow.
  OnInitializationSuccess();
  if (!_apiService || !_apiService->BriskoApi()) return;
  const auto onStatus = [this](const Answers::LiveRampStatusResponse& status) {
    // Consent is read when the answer arrives, not at `Initialize`, so a choice made in between
    // counts.
    if (status.shouldUseRampId && Consent() && Consent()->GetConsentLiveRamp())
      RequestHashedEmail();
  };
  _apiService->BriskoApi()->CheckLiveRampStatus({this, onStatus}, nullptr);
}

void LiveRampHandler::RequestHashedEmail() {
  const auto onEmail = [this](const Answers::LiveRampEmailHashResponse& email) {
    // Kept in a member because `OnSdkStarted` needs the hashes only after the SDK's own start.
    _hashedEmailResponse = {email.SHA256, email.SHA1, email.MD5};
    StartSdk();
  };
  _apiService->BriskoApi()->UpdateLiveRampHashedEmail({this, onEmail}, nullptr);
}

void LiveRampHandler::StartSdk() {
  // Only a user in a GDPR region that is not a CCPA region as well skips this declaration.
  if (Consent()->IsCcpaRegion() || !Consent()->IsGdprRegion())
    Sdk().DeclareConsentWithoutLegislation();
  Sdk().Initialize(config->configId, {this, &LiveRampHandler::OnSdkStarted});
}

void LiveRampHandler::OnSdkStarted(const platform::Outcome& outcome) {
  if (outcome.Ok())
    Sdk().RequestEnvelope(_hashedEmailResponse, {this, &LiveRampHandler::OnEnvelope});
}

void LiveRampHandler::OnEnvelope(const platform::Result<std::string>& envelope) {
  // A blank envelope is treated like a failure, so the SDKs are never handed an empty identity.
  if (!envelope.Ok() || IsBlank(envelope.value)) return;
  _envelope = envelope.value;
  Mediation().SetExtraParameter(sourceKey, _envelope);
  platform::Get<platform::AdTargeting>().SetIdentityEnvelope(_envelope);
  platform::Get<platform::PublisherSignals>().SetUnifiedIds({{sourceKey, _envelope}});
  platform::Get<platform::AudioAdNetwork>().SetExtendedUserId(sourceKey, _envelope);
}

}  // namespace BriskoSDK
