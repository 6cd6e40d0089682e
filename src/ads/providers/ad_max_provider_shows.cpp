// A show from its request to its one callback.

#include "ads/ad_sdks.h"
#include "ads/counters/ads_counters.h"
#include "ads/providers/ad_max_provider.h"
#include "ads/ui/ui_panel_pre_ad_loading_controller.h"
#include "base/log.h"
#include "engine/scene/completion.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {

using namespace hx;

namespace {
constexpr double kLeastSecondsBetweenShows = 0.01;
// Goes with an ad-break time of 0, for which ShowAfterAdBreak never reads it.
constexpr int kDefaultStartCount = 3;
}  // namespace

// The state is cleared before the callback is handed back, so a caller that runs it afterwards may
// start the next show from inside it.
AdResultCallback AdMaxProvider::Kind::EndShow() {
  isRunning = false;
  displayedAd = nullptr;
  watchdog.Stop();
  return onResult.Take();
}

bool AdMaxProvider::IsAdReady(AdType type) const {
  if (type == AdType::Audio || !IsAllowed(type)) return false;
  if (type == AdType::Banner) return true;
  const Kind& kind = type == AdType::Rewarded ? _rewarded : _interstitial;
  if (!kind.loader) return false;
  // A single rewarded unit is judged by the SDK alone, so an ad that LoadRewarded fetched counts
  // although the loader has no record of it.
  if (kind.IsRewarded() && !kind.isMultiAdUnits)
    return Mediation().IsReady(kind.format, RewardedIdentifier());
  return kind.loader->IsAnyAdReady();
}

void AdMaxProvider::ShowInterstitial(AdResultCallback onResult, Text placement, float adbreakTime,
                                     int adbreakStartCount) {
  // A second request is answered with false at once and leaves the running show and its callback
  // alone.
  if (!IsInitialized() || _interstitial.isRunning) return onResult(false);
  if (!IsAdReady(AdType::Interstitial)) {
    _runner->StartRoutine(LoadThenShowInterstitial(onResult));
    return;
  }
  // Only shows with a placement move `timeShow`, so the others do not hold back the next one. It
  // starts at minus infinity, which lets the first show through.
  if (Time::Real() - timeShow < kLeastSecondsBetweenShows) return onResult(false);

  _interstitial.isRunning = true;
  _interstitial.onResult = std::move(onResult);
  // IsAdReady has just found a unit through the loader, so the pointer is not null. The id is
  // copied because the countdown may outlast this call.
  const auto show = [this, adUnitId = *_interstitial.loader->GetReadyAdUnitId(), placement] {
    if (!placement.empty()) timeShow = Time::Real();
    HandToSdk(_interstitial, adUnitId, placement);
  };
  // Raised before the countdown, so a countdown that fails has to go through FailShow, which
  // raises false.
  OnInterstitialShow.Raise(true);
  ShowAfterAdBreak(adbreakTime, adbreakStartCount, {this, show},
                   {this, [this] { FailShow(_interstitial); }});
}

void AdMaxProvider::ShowRewarded(Text, AdResultCallback onResult) {
  ShowRewarded(std::move(onResult), "", 0, kDefaultStartCount);
}

void AdMaxProvider::ShowRewarded(AdResultCallback onResult, Text placement, float adbreakTime,
                                 int adbreakStartCount) {
  if (!IsInitialized() || _rewarded.isRunning) return onResult(false);
  // Marked as running before any wait for a load, so a second request is refused during the wait
  // as well.
  _rewarded.isRunning = true;
  _rewarded.onResult = std::move(onResult);
  // A reward left over from an earlier show must not count for this one.
  _rewardReceivedForCurrentShow = false;

  if (_rewarded.isMultiAdUnits) {
    _runner->StartRoutine(LoadThenShowRewarded(placement, adbreakTime, adbreakStartCount));
  } else if (Mediation().IsReady(_rewarded.format, RewardedIdentifier())) {
    PresentRewarded(RewardedIdentifier(), placement, adbreakTime, adbreakStartCount);
  } else {
    // A single unit does not keep the caller waiting: this load serves a later request, and the
    // current one gets false.
    _rewarded.loader->StartDynamicLoading();
    _rewarded.EndShow()(false);
  }
}

// Gives whether an ad may show, after one loading pass if that is needed.
Task<bool> AdMaxProvider::WaitForAd(Kind* kind) {
  const AdType type = kind->IsRewarded() ? AdType::Rewarded : AdType::Interstitial;
  if (IsAdReady(type)) co_return true;
  // StartDynamicLoading drops the callback of a caller that comes during a pass, so waiting here
  // could only run into the deadline.
  if (kind->loader->IsLoading()) co_return false;

  // A pass over units that never fill has no end.
  const double deadline = Time::Real() + kLoadPatience;
  Completion<bool> pass;
  kind->loader->StartDynamicLoading([pass](bool isLoaded) { pass.Set(isLoaded); });
  co_await Until{[&] { return pass.IsDone() || Time::Real() >= deadline; }};
  // Asked afresh and not taken from the pass, since permission may have changed meanwhile. A pass
  // that outlasts the deadline goes on and can serve a later request.
  co_return IsAdReady(type);
}

Routine AdMaxProvider::LoadThenShowInterstitial(AdResultCallback onResult) {
  if (!co_await WaitForAd(&_interstitial)) co_return onResult(false);
  // All checks run again, because another interstitial may have started during the wait;
  // `onResult` then gets false.
  ShowInterstitial(onResult, "", 0, kDefaultStartCount);
}

Routine AdMaxProvider::LoadThenShowRewarded(std::string placement, float adbreakTime,
                                            int adbreakStartCount) {
  if (!co_await WaitForAd(&_rewarded)) co_return _rewarded.EndShow()(false);
  // This path is taken only with a waterfall, where IsAdReady is true only if the loader has a
  // ready unit, so the pointer is not null.
  PresentRewarded(*_rewarded.loader->GetReadyAdUnitId(), placement, adbreakTime, adbreakStartCount);
}

void AdMaxProvider::PresentRewarded(Text adUnitId, Text placement, float adbreakTime,
                                    int adbreakStartCount) {
  const auto show = [this, adUnitId, placement] {
    OnRewardedShow.Raise(true);
    AdsCounters::CallOnShowingStart(AdUnitType::rewarded_video);
    HandToSdk(_rewarded, adUnitId, placement);
  };
  ShowAfterAdBreak(adbreakTime, adbreakStartCount, {this, show},
                   {this, [this] { _rewarded.EndShow()(false); }});
}

void AdMaxProvider::ShowAfterAdBreak(float adbreakTime, int adbreakStartCount, Action show,
                                     Action fail) {
  // Written this way round so that a NaN also skips the countdown.
  if (!(adbreakTime > 0)) return show();
  const auto data = std::make_shared<UIPanelPreAdLoadingData>();
  data->timeToShow = adbreakTime;
  data->startingCount = adbreakStartCount;
  data->getterIsLoaded = [] { return true; };
  data->onShow = show;
  data->onFail = fail;
  if (_uiEvent) _uiEvent->OpenPanel(PanelData(data));
  // If no panel took the data, neither action would ever be called and the kind would stay marked
  // as running.
  if (!data->wasReceived) fail();
}

void AdMaxProvider::HandToSdk(Kind& kind, Text adUnitId, Text placement) {
  // Started before the ad, so that an SDK that reports the end from within Show finds a watchdog
  // to stop. Started afterwards, it would outlive its show and could end a later one.
  kind.watchdog = _runner->StartRoutine(GiveUpOnSilence(&kind, adUnitId));
  Mediation().Show(kind.format, adUnitId, placement);
}

Routine AdMaxProvider::GiveUpOnSilence(Kind* kind, std::string adUnitId) {
  co_await OutwaitSilentSdk();
  Log::Warning("The ad SDK did not report the end of the ad on unit {}", adUnitId);
  // The copy is needed because EndShow clears `displayedAd` while OnHidden still uses the info. An
  // ad that was displayed counts as hidden; one that never appeared counts as a failed display.
  if (const AdInfo ad = kind->displayedAd) {
    AdsCounters::SetAdsDisplayed();
    OnHidden(*kind, adUnitId, ad);
  } else {
    OnDisplayFailed(*kind, adUnitId, "No answer");
  }
}

void AdMaxProvider::FailShow(Kind& kind) {
  const AdResultCallback onResult = kind.EndShow();
  (kind.IsRewarded() ? OnRewardedShow : OnInterstitialShow).Raise(false);
  onResult(false);
}

void AdMaxProvider::OnDisplayFailed(Kind& kind, Text adUnitId, Text error) {
  // The loader hears first, so a replacement is already being sought when the caller learns of the
  // failure.
  kind.loader->OnAdDisplayFailed(adUnitId, error);
  FailShow(kind);
}

void AdMaxProvider::OnHidden(Kind& kind, Text adUnitId, const AdInfo& info) {
  const AdResultCallback onResult = kind.EndShow();
  const auto report = [&](bool result) { Guarded("an ad's callback", [&] { onResult(result); }); };
  kind.loader->OnAdHidden(adUnitId);
  if (kind.IsRewarded()) {
    // The flag is cleared before the callback runs. A rewarded caller hears before the hidden
    // event, an interstitial caller after it.
    report(std::exchange(_rewardReceivedForCurrentShow, false));
    OnRewardedHidden.Raise(adUnitId, info);
  } else {
    OnInterstitialHidden.Raise(adUnitId, info);
    report(true);
  }
  OnAdHidden.Raise(adUnitId, info);
}

}  // namespace BriskoSDK
