#pragma once

#include <array>
#include <string>

#include "ads/partners/publisher_signal.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class UserService;

/// The settings of the publisher signals.
class Inmobi final : public BKMetaComponentConfig {
 public:
  std::string accountId;

  void Fields(hx::FieldList& field) override;
};

/// Reports the user's engagement with each type of ad to the publisher-signals SDK.
class InmobiHandler final : public BKMetaComponent<Inmobi> {
 public:
  static constexpr int INMOBI_CONSENT_VENDOR_ID = 333;
  /// Seconds after which the kit starts without signals.
  static constexpr float kSdkPatience = 5;

  hx::Ref<UserService> _userService;

  void Initialize() override { StartRoutine(WaitForSdk()); }

 private:
  hx::Routine WaitForSdk();
  void StartSignals();
  void ReadConsent();

  BannerPublisherSignal bannerSignal;
  InterstitialPublisherSignal interSignal;
  RewardedPublisherSignal rewardedSignal;
  const std::array<BasePublisherSignal*, 3> signals{&bannerSignal, &interSignal, &rewardedSignal};
};

}  // namespace BriskoSDK
