#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/ad_types.h"
#include "ads/counters/ads_counter.h"

namespace BriskoSDK {

/// Counts what the mediation reports of every ad unit, and knows when an ad was last on screen.
class AdsCounters final : public hx::Tracked {
 public:
  static constexpr const char* KEY_SHOW = "show";
  static constexpr const char* KEY_CLICK = "click";
  static constexpr const char* KEY_REWARD = "rew";
  static constexpr const char* KEY_PAID = "paid";
  static constexpr const char* KEY_BANNER_CLICK = "banner_click";
  static constexpr const char* KEY_BANNER_REVENUE = "banner_paid";
  static constexpr const char* KEY_INTER_SHOW = "inter_show";
  static constexpr const char* KEY_INTER_CLICK = "inter_click";
  static constexpr const char* KEY_REW_SHOW = "rewarded_show";
  static constexpr const char* KEY_REW_CLICK = "rewarded_click";

  // Raised by `CallOnShowingStart`.
  static inline hx::Event<AdUnitType> OnStartShowing;
  static inline hx::Event<> OnStartShowingBanner;
  static inline hx::Event<> OnStartShowingInter;
  static inline hx::Event<> OnStartShowingRewarded;

  /// The placement under which the next interstitial is counted.
  InterNames lastShowInterName = InterNames::OTHER;

  /// Subscribes to the mediation. Make it before the provider, so that the time of the last ad is
  /// up to date when a show calls back.
  AdsCounters();

  /// Makes the time since the last ad count from the app's launch. Only the first call counts.
  static void Init();
  static void SetAdsDisplayed();
  static float SecondsSinceLastAdsDisplayed();
  static void CallOnShowingStart(AdUnitType type);

  /// A placement has one counter, whatever the action.
  AdsCounter& Get(InterNames placement, std::string_view action);
  AdsCounter& Get(std::string_view id, std::string_view action);
  AdsCounter& Get(std::string_view custom);

  bool IsInterstitialAlreadyShownInSession() { return Get(KEY_INTER_SHOW).ValueSession() > 0; }
  bool IsRewardedAlreadyShownInSession() { return Get(KEY_REW_SHOW).ValueSession() > 0; }
  bool IsAdsAlreadyShownInSession();

  void OnPause(bool paused);

 private:
  AdsCounter& _Get(std::initializer_list<std::string_view> keyPieces);
  void Count(platform::AdEvent& event, const char* unitAction, const char* custom);
  void CountPlacement(platform::AdEvent& event, const char* action);

  std::map<std::string, AdsCounter, std::less<>> _counters;
};

}  // namespace BriskoSDK
