#pragma once

#include "ads/providers/ad_provider.h"
#include "platform/app_open_ad_network.h"
#include "platform/services.h"

namespace BriskoSDK {

/// The provider over the SDK that serves app-open ads. It only starts that SDK and shows nothing.
class AdAdmobProvider final : public IAdProvider {
 public:
  std::string GetProviderName() const override { return "Admob"; }
  bool IsAdReady(AdType type) const override { return type == AdType::Banner && IsAllowed(type); }
  using IAdProvider::ShowRewarded;
  void ShowRewarded(AdResultCallback onResult, Text, float, int) override { onResult(false); }

 private:
  void StartSdk() override {
    platform::Get<platform::AppOpenAdNetwork>().Initialize({this, [this] { ReportInitialized(); }});
  }
};

}  // namespace BriskoSDK
