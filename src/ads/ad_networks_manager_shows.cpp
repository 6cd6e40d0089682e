// Hands interstitials and rewarded videos that pass the rules to the mediation provider.

#include "ads/ad_networks_manager.h"
#include "ads/banner/banner.h"
#include "ads/providers/ad_max_provider.h"
#include "base/clock.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;

namespace {

/// Real seconds that the timed early interstitial waits once everything else allows it.
constexpr float kEarlyGrace = 3;

// Adapts a plain callback to the provider's result callback by dropping the result, so callers of
// interstitials learn that it is over but not how it went.
AdResultCallback WhateverTheResult(Action callback) {
  return [callback](bool) { callback(); };
}

// Only -1 selects the standard value; 0 is kept as a real setting, such as no delay.
template <class T>
T OrStandard(T value, T standard) {
  return value == -1 ? standard : value;
}

}  // namespace

// OTHER has no settings row, so it is logged as an error and then shown as STANDARD rather than
// refused.
void AdNetworksManager::ShowInterstitial(InterNames placement, Action callback) {
  if (placement == InterNames::OTHER) {
    BriskoMeta::LogError(
        "Please call ShowInterstitialCustom(...) instead of ShowInterstitial(OTHER)");
    placement = InterNames::STANDARD;
  }
  ShowInterstitialInternal(placement, PlacementOf(placement).text, std::move(callback));
}

void AdNetworksManager::ShowInterstitialEarly(Action callback) {
  ShowInterstitial(InterNames::EARLY, std::move(callback));
}

void AdNetworksManager::ShowInterstitialStandard(Action callback) {
  ShowInterstitial(InterNames::STANDARD, std::move(callback));
}

void AdNetworksManager::ShowInterstitialMidgame(Action callback) {
  ShowInterstitial(InterNames::MIDGAME, std::move(callback));
}

// Follows the standard placement's rules and counter; only the recorded trigger tells it apart.
// OnResumeAds calls it through the action set up in Initialize.
void AdNetworksManager::ShowInterstitialFromResume(Action callback) {
  ShowInterstitialInternal(InterNames::STANDARD, PLACEMENT_STANDARD, std::move(callback), "Resume");
}

void AdNetworksManager::ShowInterstitialWithCustomPlacement(InterNames placement,
                                                            const std::string& placementText,
                                                            Action callback) {
  // Here OTHER is refused quietly: the callback runs at once and nothing is shown.
  if (placement == InterNames::OTHER) return callback();
  ShowInterstitialInternal(placement, placementText, std::move(callback));
}

// The common path for placements with a settings row. A refusal runs the callback before this
// returns, so callers must be ready for it to fire inside their own call; otherwise the provider
// receives it.
void AdNetworksManager::ShowInterstitialInternal(InterNames placement,
                                                 const std::string& placementText, Action callback,
                                                 const char* trigger) {
  // An ad in its countdown passes the rules still, and must stay counted under its own placement.
  if (!IsCanShowInterstitial(placement) || IsShowingInterstitial()) return callback();
  // Recorded only for accepted requests, so a refused one leaves the previous trigger in place.
  _lastInterTrigger = trigger ? trigger : NameOf(placement);
  _adsCounters->lastShowInterName = placement;
  const Placement row = PlacementOf(placement);
  _adMaxProvider->ShowInterstitial(WhateverTheResult(callback), placementText, row.adbreakTime,
                                   row.adbreakStartCount);
}

// Judged by the counter of OTHER, with missing numbers filled in from the standard row. With
// delayFirst -1 and delay 0, the first show waits for the standard first delay and later ones only
// for the two-second floor.
void AdNetworksManager::ShowInterstitialCustom(Action callback, const std::string& placementText,
                                               int delayFirst, int delay, float adbreakTime,
                                               int adbreakStartCount, bool isForced) {
  const Placement standard = PlacementOf(InterNames::STANDARD);
  const bool passes =
      IsCanShowInterstitial(InterNames::OTHER, OrStandard(delayFirst, standard.delayFirst),
                            OrStandard(delay, standard.delay));
  // Force overrides the rules but not the last two conditions: there must be a provider to call,
  // and no interstitial may already be showing.
  if (!(passes || isForced) || !_adMaxProvider || IsShowingInterstitial()) return callback();
  _lastInterTrigger = isForced ? "Forced" : "Custom";
  _adMaxProvider->ShowInterstitial(WhateverTheResult(callback), placementText,
                                   OrStandard(adbreakTime, standard.adbreakTime),
                                   OrStandard(adbreakStartCount, standard.adbreakStartCount));
}

// Shows the early interstitial by timer, at most once per start. Each wait ends only when its
// condition holds, so the routine may stay parked for the whole session.
Routine AdNetworksManager::ShowingEarlyInter(float delay) {
  co_await Until{[this] { return IsInitialised() && IsAdReady(AdType::Interstitial); }};
  // Strictly more than the delay, so the early placement's own delay rule, which accepts an equal
  // time, is already met when the show is requested.
  co_await Until{[delay] { return AdsCounters::SecondsSinceLastAdsDisplayed() > delay; }};
  // Conditions that hold already get the grace period; if they have to be waited for, their
  // turning true is itself the moment to show, with no extra seconds.
  if (IsEarlyAllowedByConditions()) {
    co_await RealSeconds{kEarlyGrace};
  } else {
    co_await Until{[this] { return IsEarlyAllowedByConditions(); }};
  }
  co_await NextFrame{};
  co_await NextFrame{};
  // Another ad may have been shown during the waits, which makes this one unnecessary.
  // ShowInterstitialEarly checks every rule again, and a refusal there is final, as nothing here
  // retries.
  if (!_adsCounters->IsAdsAlreadyShownInSession()) ShowInterstitialEarly();
}

// The last parameter is accepted but has no effect. Passing IsCanShowRewarded implies INITIALISED,
// so the provider and settings can be used below without checks.
void AdNetworksManager::ShowRewardedVideo(RewardedCallback callback,
                                          const std::string& placementText, bool withAdbreakSpinner,
                                          bool) {
  using enum RewardedVideoResponce;
  if (!IsCanShowRewarded()) return callback(NOT_READY, "");
  // Stored before the provider is called, so a second request made right away, even from within
  // that call, is refused by the half-second rule.
  _timeCallRewarded = WallClock::UtcNow();
  // Without the spinner the ad break time is 0, whatever the settings say.
  _adMaxProvider->ShowRewarded(
      [callback](bool isRewarded) { callback(isRewarded ? REWARD : NO_REWARD, ""); }, placementText,
      withAdbreakSpinner ? settings->interStandardAdbreakTime : 0,
      settings->interStandardAdbreakStartCount);
}

// Folds the three responses into a bool: NOT_READY and NO_REWARD both report false, so a caller
// who must tell them apart needs the other overload.
void AdNetworksManager::ShowRewardedVideo(AdResultCallback callback,
                                          const std::string& placementText, bool withAdbreakSpinner,
                                          bool isForceSpinner) {
  const auto report = [callback](RewardedVideoResponce response, const std::string&) {
    callback(response == RewardedVideoResponce::REWARD);
  };
  ShowRewardedVideo(report, placementText, withAdbreakSpinner, isForceSpinner);
}

// IsInitialised comes first because it guarantees the provider exists.
bool AdNetworksManager::IsShowingInterstitial() const {
  return IsInitialised() && _adMaxProvider->IsInterstitialShowing();
}

bool AdNetworksManager::IsShowingRewarded() const {
  return _adMaxProvider && _adMaxProvider->IsRewardedShowing();
}

// Gives a real status for the banner and the rewarded video only; other types get NOT_INITIALIZED
// even after start-up. For a rewarded video, showing is tested before loaded, so a video on screen
// is reported as SHOWING whether or not another is ready.
AdStatus AdNetworksManager::GetAdStatus(AdUnitType type) const {
  if (!IsInitialised()) return AdStatus::NOT_INITIALIZED;
  if (type == AdUnitType::banner) return _banner->Status();
  if (type != AdUnitType::rewarded_video) return AdStatus::NOT_INITIALIZED;
  if (IsShowingRewarded()) return AdStatus::SHOWING;
  return RewardedVideoLoaded() ? AdStatus::LOADED : AdStatus::NOT_LOADED;
}

DynamicAdLoader::DebugInfo AdNetworksManager::GetInterstitialDynamicDebugInfo() const {
  // Before Initialize there is no waterfall to describe, so testers get an empty record.
  if (!_adMaxProvider) return {};
  return _adMaxProvider->GetInterstitialLoaderDebugInfo();
}

DynamicAdLoader::DebugInfo AdNetworksManager::GetRewardedDynamicDebugInfo() const {
  if (!_adMaxProvider) return {};
  return _adMaxProvider->GetRewardedLoaderDebugInfo();
}

void AdNetworksManager::ForceLoadInterstitial() {
  // Does nothing before Initialize, like the other tester commands below.
  if (_adMaxProvider) _adMaxProvider->ForceStartInterstitialLoading();
}

void AdNetworksManager::ForceLoadRewarded() {
  if (_adMaxProvider) _adMaxProvider->ForceStartRewardedLoading();
}

void AdNetworksManager::ResetInterstitialFailureCounts() {
  if (_adMaxProvider) _adMaxProvider->ResetInterstitialFailureCounts();
}

void AdNetworksManager::ResetRewardedFailureCounts() {
  if (_adMaxProvider) _adMaxProvider->ResetRewardedFailureCounts();
}

}  // namespace BriskoSDK
