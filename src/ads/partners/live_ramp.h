#pragma once

#include <string>

#include "platform/ad_partners.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class APIService;
class LiveRampHandler;

/// The settings of the identity envelope.
class LiveRamp final : public BKMetaComponentConfig {
 public:
  std::string configId;

  void Fields(hx::FieldList& field) override;
  hx::Ref<LiveRampHandler> GetHandler() const;
};

/// For a consenting user whom the backend names, turns the hashed e-mail address into an identity
/// envelope and gives that to the ad SDKs. Any failure ends the flow in silence.
class LiveRampHandler final : public BKMetaComponent<LiveRamp> {
 public:
  hx::Ref<APIService> _apiService;
  /// The identity partner's domain, under which the SDKs expect the envelope.
  std::string sourceKey;

  void Initialize() override;
  /// Empty until one was obtained.
  const std::string& Envelope() const { return _envelope; }

 private:
  void RequestHashedEmail();
  void StartSdk();
  void OnSdkStarted(const platform::Outcome& outcome);
  void OnEnvelope(const platform::Result<std::string>& envelope);

  platform::IdentityEnvelopes::EmailHashes _hashedEmailResponse;
  std::string _envelope;
};

}  // namespace BriskoSDK
