#pragma once

#include "ads/counters/ads_counters.h"
#include "ads/predicate_list.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

/// Offers an interstitial each time the app comes back from the background.
class OnResumeAds final : public hx::Tracked {
 public:
  OnResumeAds(bool enabled, hx::Action show)
      : isAdsEnabled(enabled), showAdsAction(std::move(show)) {}

  void AddAdsAllowChecker(hx::Predicate checker) { isAdsAllowedList.Add(std::move(checker)); }
  bool IsAdsAllowed() const { return isAdsAllowedList.AllHold(); }

  /// The check runs as a routine of `host`.
  void OnPause(bool isPause, hx::Component& host) {
    if (isAdsEnabled && !isPause) host.RunAfter(kCheckDelay, {this, &OnResumeAds::Check});
  }

 private:
  static constexpr float kCheckDelay = 0.3f;
  /// The return from an ad is a resume too, and must not bring the next one.
  static constexpr float kLeastSecondsSinceAd = 3.3f;

  void Check() {
    if (IsAdsAllowed() && AdsCounters::SecondsSinceLastAdsDisplayed() >= kLeastSecondsSinceAd) {
      showAdsAction();
    }
  }

  const bool isAdsEnabled;
  hx::Action showAdsAction;
  PredicateList<> isAdsAllowedList;
};

}  // namespace BriskoSDK
