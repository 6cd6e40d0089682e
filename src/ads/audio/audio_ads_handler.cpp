/*
 * Starts the audio-ad SDK, creates its placements and decides whether an ad may start, must wait
 * or has to be suspended. A request enters through ShowAd, which either tries at once through
 * TryShowNow or waits in a routine until the full-screen ad is gone. Show and hide events of
 * full-screen ads are posted to the main thread, where they pause or resume the audio ad and,
 * after an interstitial, feed the triggers. Both paths meet in _state, whose flags and ad ids must
 * change together. Initialize has to run first, since ShowAd and PauseAudioAd refuse before it.
 */
#include "ads/audio/audio_ads_handler.h"

#include <algorithm>

#include "ads/ad_service.h"
#include "backend/api_service.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/render/screen.h"
#include "engine/storage/stored.h"
#include "platform/services.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/identity/user_service.h"

namespace BriskoSDK {

using namespace hx;

using platform::AudioAdKind;
using platform::IconAnchor;

namespace {

platform::AudioAdNetwork& Sdk() { return platform::Get<platform::AudioAdNetwork>(); }

void Warn(std::string_view line) { Log::Warning("[AudioAdsController][OdeeoSDK] {}", line); }

// The index in the table is cast straight to IconAnchor, so the table must keep the order of the
// enum: "TopLeft" gives 0 and "BottomRight" gives 8. The match is exact, including case, and an
// unknown name falls back to BottomCenter.
IconAnchor AnchorNamed(std::string_view name) {
  constexpr std::string_view kNames[] = {"TopLeft",    "TopCenter",    "TopRight",
                                         "CenterLeft", "Centered",     "CenterRight",
                                         "BottomLeft", "BottomCenter", "BottomRight"};
  const auto found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? IconAnchor::BottomCenter
                                   : static_cast<IconAnchor>(found - kNames);
}

bool IsFullScreen(AdType type) { return type == AdType::Interstitial || type == AdType::Rewarded; }

}  // namespace

void AudioAdsHandler::Initialize() {
  _appLaunchTime = WallClock::UtcNow();
  // This must be read before StartSdk, because ResetInterstitialCountdown sets the same key to 1.
  // A launch that never gets that far leaves the key at 0, so the next one still counts as the
  // first session.
  _state._isFirstSession = Stored::GetInt(config->FIRST_SESSION_AUDIO_ADS_HANDLED_KEY) == 0;
  if (_adService) FollowFullScreenAds();

  // The count includes this session and stops at the largest int instead of overflowing. With
  // sessionsToApplyAudioAds at 2, sessions 1 and 2 stay without ads and session 3 is the first to
  // pass the test 3 > 2.
  const int session = SaturatingAdd(SessionCountForDebug(), 1);
  Stored::SetInt(SESSION_COUNTER_KEY, session);
  Stored::Flush();
  _isFeatureEnabled = config->isFeatureEnabled && session > config->sessionsToApplyAudioAds;
  if (_isFeatureEnabled) StartSdk();

  // An SDK that was not started has no ads, which is what keeps a disabled feature silent.
  _initialized = true;
  CreatePlacement(AudioAdKind::Icon, config->iconId);
  CreatePlacement(AudioAdKind::RewardedIcon, config->rewardedIconId);
  CreatePlacement(AudioAdKind::Banner, config->bannerId);
  CreatePlacement(AudioAdKind::RewardedBanner, config->rewardedBannerId);
  // Gives the icons a position for a banner height of 0, which holds until the ad service reports
  // a real one.
  PlaceIcons(0);
  FollowBannerHeight();
  OnInitializationSuccess();
}

// A blank key leaves the SDK unstarted and the countdowns untouched. The privacy choice and the
// logging switch are set before Initialize, so they already hold when the SDK starts.
void AudioAdsHandler::StartSdk() {
  if (IsBlank(config->apiKey)) return Warn("[Init] Api key is not specified");
  Sdk().SetDoNotSell(_userService && _userService->IsCPPAOptedOut());
  Sdk().SetLogging(false);
  Sdk().Initialize(config->apiKey);
  if (_apiService) StartRoutine(SetPublisherUserId());
  ResetInterstitialCountdown();
  _state._levelCompleteToShowLeftToActivate = config->levelCompletionToShowBetweenAds;
}

// Waits for the backend's status, since the user id is read only after that. The routine uses
// _apiService without a check, so it may be started only when the service exists.
Routine AudioAdsHandler::SetPublisherUserId() {
  co_await Until{[this] { return _apiService->IsStatusComplete(); }};
  const std::string userId = _apiService->BackendUserId();
  if (!IsBlank(userId)) Sdk().SetPublisherUserId(userId);
}

// An empty id means the placement is not wanted. A new ad becoming available and an ad closing
// both restart the auto-show timer, whichever placement they come from.
void AudioAdsHandler::CreatePlacement(AudioAdKind kind, const std::string& id) {
  if (id.empty()) return;
  platform::AudioPlacementEvents& events = Sdk().CreatePlacement(kind, id);
  events.availabilityChanged.Add(this, [this](bool isAvailable) {
    if (isAvailable) RestartAutoShowTimer();
  });
  events.closed.Add(this, [this](const std::string&) {
    // Without this, PauseAudioAd would take the closed ad for the current one.
    _state._currentlyPlayingAdId.clear();
    RestartAutoShowTimer();
  });
  events.showFailed.Add(this, [](const std::string& reason, const std::string& description) {
    Warn("AdOnShowFailed with reason: " + reason + ", and description: " + description);
  });
  events.impression.Add(this, &AudioAdsHandler::LogImpression);
}

// Applies the present height first if the service is already initialized, then follows later
// changes.
void AudioAdsHandler::FollowBannerHeight() {
  if (!_adService || !_adService->Settings().enabled) return;
  if (_adService->IsInitialized()) PlaceIcons(_adService->GetBannerHeight());
  _adService->OnBannerHeightChanged.Add(this, &AudioAdsHandler::PlaceIcons);
}

void AudioAdsHandler::PlaceIcons(float bannerHeight) {
  const Screen& screen = Screen::Current();
  // A screen that reports no dpi counts as density 1, which keeps the division below valid. A
  // banner height of 150 at density 3 with an offset of 10 gives y = 150 / 3 + 10 = 60.
  const float density = screen.dpi > 0 ? screen.Density() : 1;
  const int y = TruncateToInt(bannerHeight / density + static_cast<float>(config->iconOffsetY));
  for (const std::string& id : {config->iconId, config->rewardedIconId}) {
    if (id.empty()) continue;
    Sdk().SetIconPosition(id, AnchorNamed(config->iconPosition), config->iconOffsetX, y);
    Sdk().SetIconSize(id, config->iconSize);
  }
}

void AudioAdsHandler::LogImpression(const std::string& id, AudioAdKind kind, double amount) {
  if (!_analytics) return;
  const bool isRewarded = kind == AudioAdKind::RewardedBanner || kind == AudioAdKind::RewardedIcon;
  _analytics->LogAdImpression("ad_impression",
                              {.platform = "Odeeo",
                               .source = "Odeeo",
                               .placementID = id,
                               .placementType = isRewarded ? "REWARDED" : "INTERSTITIAL",
                               .payableAmount = amount,
                               .precision = "USD"});
}

bool AudioAdsHandler::IsPlaying() const { return Sdk().IsAnyAdPlaying(); }

// Without an ad service or a networks manager no full-screen ad can be showing, so the answer is
// false.
bool AudioAdsHandler::IsFullScreenAdShowing() const {
  const Ref<AdNetworksManager> manager = _adService ? _adService->GetAdNetworksManager() : nullptr;
  return manager && (manager->IsShowingInterstitial() || manager->IsShowingRewarded());
}

// True means that the ad was started in this call. Behind a full-screen ad the result is false
// even though a waiting routine may show it later. One request can wait at a time: a second one is
// dropped, even for another id.
bool AudioAdsHandler::ShowAd(const std::string& id) {
  if (!_initialized || id.empty()) return false;
  if (!IsFullScreenAdShowing()) return TryShowNow(id);
  if (!_state._isWaitingForFullScreenAd) StartRoutine(WaitForFullScreenAdThenShowAdRoutine(id));
  return false;
}

bool AudioAdsHandler::TryShowNow(const std::string& id) {
  if (!Sdk().IsAdAvailable(id) || IsPlaying()) return false;
  if ((_adService && !_adService->IsAdsAllowed(AdType::Audio)) || _state._isOtherAdPlaying)
    return false;
  // The id is recorded before the SDK call, so that a close reported during that call would still
  // clear it.
  _state._currentlyPlayingAdId = id;
  Sdk().ShowAd(id);
  return true;
}

// The id is taken by value because the routine outlives the call that started it, and a reference
// could dangle across co_await. It polls once a second, so the limit of 30 allows 30 polls. A wait
// that reaches the limit drops the request.
Routine AudioAdsHandler::WaitForFullScreenAdThenShowAdRoutine(std::string id) {
  _state._isWaitingForFullScreenAd = true;
  float waited = 0;
  while (IsFullScreenAdShowing() && waited < FULLSCREEN_AD_WAIT_TIMEOUT) {
    co_await Seconds{FULLSCREEN_AD_WAIT_POLL_INTERVAL};
    waited += FULLSCREEN_AD_WAIT_POLL_INTERVAL;
  }
  // Cleared on both outcomes, or later requests behind a full-screen ad would never get a waiting
  // routine.
  _state._isWaitingForFullScreenAd = false;
  if (waited < FULLSCREEN_AD_WAIT_TIMEOUT) TryShowNow(id);
}

void AudioAdsHandler::RemoveAd(const std::string& id) {
  if (_state._currentlyPlayingAdId == id) _state._currentlyPlayingAdId.clear();
  Sdk().RemoveAd(id);
}

// Needs an ad that is playing and whose id is known. The id moves from _currentlyPlayingAdId to
// _pausedAdId, and the flag makes a second pause harmless to the stored id.
void AudioAdsHandler::PauseAudioAd() {
  if (!_initialized || !IsPlaying() || _state._isAudioAdPaused ||
      _state._currentlyPlayingAdId.empty())
    return;
  _state._isAudioAdPaused = true;
  _state._pausedAdId = std::exchange(_state._currentlyPlayingAdId, "");
  Sdk().SuspendAd(_state._pausedAdId);
}

void AudioAdsHandler::ResumeAudioAd() {
  // While a full-screen ad holds the screen a resume is refused, including one asked for by the
  // game. ResumeAfterFullScreenAd therefore clears _isOtherAdPlaying before it calls this.
  if (!_state._isAudioAdPaused || _state._isOtherAdPlaying) return;
  _state._isAudioAdPaused = false;
  _state._currentlyPlayingAdId = std::exchange(_state._pausedAdId, "");
  Sdk().ResumeAd(_state._currentlyPlayingAdId);
}

// The work is posted, so that it sees the provider after it has dealt with the event.
void AudioAdsHandler::FollowFullScreenAds() {
  // Other ad types, such as banners, are ignored. The lambdas copy their values, because the
  // arguments of the event may be gone when the posted work runs.
  _adService->OnAdShow.Add(this, [this](AdType type, bool isShown) {
    if (!IsFullScreen(type)) return;
    MainThreadDispatcher::EnqueueStatic({this, [=, this] { OnAdShow(isShown); }});
  });
  _adService->OnAdHidden.Add(this, [this](AdType type, const AdInfo& info) {
    if (!IsFullScreen(type)) return;
    MainThreadDispatcher::EnqueueStatic({this, [=, this] { OnAdHidden(type, info); }});
  });
}

void AudioAdsHandler::OnAdShow(bool isShown) {
  if (isShown) {
    // Set before the pause and regardless of whether an audio ad is playing, since it also keeps
    // TryShowNow from starting one.
    _state._isOtherAdPlaying = true;
    PauseAudioAd();
  } else if (_state._isOtherAdPlaying) {
    ResumeAfterFullScreenAd();
  }
}

void AudioAdsHandler::OnAdHidden(AdType type, const AdInfo& info) {
  // The resume comes first, so the flag is normally down before a trigger schedules a new show.
  // Only interstitials count, and the general countdown moves only if the placement has no trigger
  // of its own.
  ResumeAfterFullScreenAd();
  if (type == AdType::Interstitial && info && !TriggerPlacement(info->placement))
    TriggerInterstitial();
}

void AudioAdsHandler::ResumeAfterFullScreenAd() {
  // If another full-screen ad is already up, the flag stays set and the event that ends that ad
  // gets here again.
  if (IsFullScreenAdShowing()) return;
  _state._isOtherAdPlaying = false;
  ResumeAudioAd();
}

void AudioAdsHandler::OnPause(bool paused) {
  if (_initialized) Sdk().SetAppPaused(paused);
}

}  // namespace BriskoSDK
