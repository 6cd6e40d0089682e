#pragma once

#include <string>
#include <string_view>

#include "ads/ad_types.h"
#include "ads/audio/audio_ads.h"
#include "base/date_time.h"
#include "platform/audio_ad_network.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class AdService;
class Analytics;
class APIService;
class UserService;

/// Plays audio ads after interstitials, after levels and on a timer, but never over a full-screen
/// ad: a running one is suspended for it, and a due one waits.
class AudioAdsHandler final : public BKMetaComponent<AudioAds> {
 public:
  static constexpr int MAX_RETRIES = 5;
  static constexpr float RETRY_DELAY = 5;
  static constexpr const char* SESSION_COUNTER_KEY = "AudioAdsSessionCounter";
  static constexpr float FULLSCREEN_AD_WAIT_POLL_INTERVAL = 1;
  static constexpr float FULLSCREEN_AD_WAIT_TIMEOUT = 30;

  /// The triggers' counters and what is playing. Testers may look at it.
  struct State {
    bool _isFirstSession = false;
    int _interstitialsToShowLeftToActivate = 0;
    int _levelCompleteToShowLeftToActivate = 0;
    int _counterEarly = 0;
    int _counterMidgame = 0;
    int _counterStandard = 0;
    bool _isShowingScheduled = false;
    float timerToAdPlay = 0;
    std::string _currentlyPlayingAdId;
    bool _isAudioAdPaused = false;
    std::string _pausedAdId;
    bool _isOtherAdPlaying = false;
    bool _isWaitingForFullScreenAd = false;
  };

  hx::Ref<UserService> _userService;
  hx::Ref<APIService> _apiService;
  hx::Ref<AdService> _adService;
  hx::Ref<Analytics> _analytics;

  // Set-up and playing: audio_ads_handler.cpp

  void Initialize() override;
  /// The configured switch, which is off during the first sessions.
  bool IsFeatureEnabled() const { return _isFeatureEnabled; }
  bool IsPlaying() const;

  /// Whether the placement's ad has started. Behind a full-screen ad it may still start later.
  bool ShowAd(const std::string& id);
  void PlayIconAd() { ShowAd(config->iconId); }
  void PlayRewardedIconAd() { ShowAd(config->rewardedIconId); }
  void PlayBannerAd() { ShowAd(config->bannerId); }
  void PlayRewardedBannerAd() { ShowAd(config->rewardedBannerId); }
  void RemoveIconAd() { RemoveAd(config->iconId); }
  void RemoveRewardedIconAd() { RemoveAd(config->rewardedIconId); }
  void RemoveBannerAd() { RemoveAd(config->bannerId); }
  void RemoveRewardedBannerAd() { RemoveAd(config->rewardedBannerId); }
  void PauseAudioAd();
  void ResumeAudioAd();

  void OnPause(bool paused) override;

  // Triggers: audio_ads_handler_triggers.cpp

  void OnLevelComplete(int levelIdx);

  // For testers.
  const State& StateForDebug() const { return _state; }
  int SessionCountForDebug() const;
  bool IsAutoShowTimerRunning() const { return _autoShowTimer.IsRunning(); }
  double TimeSinceAppLaunchSecondsForDebug() const;
  /// -1 while the timer is not waiting.
  double AutoShowTimerRemainingSecondsForDebug() const;
  void DebugSimulateInterstitialPlacementClosed(std::string_view placement);

 private:
  void StartSdk();
  hx::Routine SetPublisherUserId();
  void CreatePlacement(platform::AudioAdKind kind, const std::string& id);
  void FollowBannerHeight();
  void PlaceIcons(float bannerHeight);
  void LogImpression(const std::string& id, platform::AudioAdKind kind, double amount);

  bool IsFullScreenAdShowing() const;
  bool TryShowNow(const std::string& id);
  hx::Routine WaitForFullScreenAdThenShowAdRoutine(std::string id);
  void RemoveAd(const std::string& id);
  void FollowFullScreenAds();
  void OnAdShow(bool isShown);
  void OnAdHidden(AdType type, const AdInfo& info);
  void ResumeAfterFullScreenAd();

  void ResetInterstitialCountdown();
  bool TriggerPlacement(std::string_view placement);
  void CountPlacement(int& counter, int count, int delay);
  hx::Routine ShowAfterTimer();
  void TriggerInterstitial();
  void ScheduleShow(int delay, hx::Action afterShow);
  void RestartAutoShowTimer();
  hx::Routine AutoShowRoutine();

  State _state;
  bool _initialized = false;
  bool _isFeatureEnabled = false;
  hx::DateTime _appLaunchTime;
  hx::RoutineHandle _autoShowTimer;
  hx::DateTime _debugAutoShowTimerStartedUtc;
  double _debugAutoShowWaitingSeconds = -1;
};

}  // namespace BriskoSDK
