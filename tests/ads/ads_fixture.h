#pragma once

#include <gmock/gmock.h>

#include "ads/ad_service.h"
#include "sdk/core/brisko_meta.h"
#include "support/test_app.h"

namespace BriskoSDK {

/// The whole app, with the results of the shows that a test asks for.
class AdsTest : public testing::Test {
 protected:
  /// Launches with `remote` as the ad service's remote JSON, and waits until no delay is left.
  void Start(const std::string& remote = "{}") {
    app.Run("set /remoteConfig/AdService " + hx::Json::Parse(remote).Dump());
    app.Run("until 'TAP TO PLAY' 30");
    app.Wait(1);
    ASSERT_TRUE(Ads().IsInitialised());
    SkipDelays();
  }
  void SkipDelays() { app.Run("clock +1000"); }

  static AdService& Service() { return *BriskoMeta::GetServiceStatic<AdService>(); }
  static AdNetworksManager& Ads() { return *AdService::FindManager(); }

  hx::Action CountCall() {
    return [this] { ++calls; };
  }
  AdResultCallback NoteResult() {
    return [this](bool result) { results.push_back(result); };
  }
  /// Shows an interstitial whatever the rules say, without a countdown.
  void ForceInterstitial(const std::string& placement = "") {
    Ads().ShowInterstitialCustom(CountCall(), placement, -1, -1, 0, 0, true);
  }
  void CloseAd() { app.Run("expect panels FullScreenAd\nwait 3.1\ntap AdClose\nwait 0.2"); }

  int calls = 0;
  std::vector<bool> results;
  hx::test::TestApp app;
};

}  // namespace BriskoSDK
