// When an audio ad is due. All triggers share one pending show.

#include "ads/ad_networks_manager.h"
#include "ads/audio/audio_ads_handler.h"
#include "base/clock.h"
#include "base/text.h"
#include "engine/storage/stored.h"
#include "platform/services.h"

namespace BriskoSDK {

using namespace hx;

// In the first session both minimum levels apply, so the higher one decides. With a first-session
// minimum of 5, level 4 is ignored and level 5 counts. Ignored levels do not move the countdown.
void AudioAdsHandler::OnLevelComplete(int levelIdx) {
  if (_state._isFirstSession && levelIdx < config->minLevelToCompleteToShowAudioAdsForFirstSession)
    return;
  if (levelIdx < config->minLevelToCompleteToShowAudioAds) return;
  if (config->levelCompletionToShowBetweenAds == 0) return;
  // The test uses the value before the decrement. Starting from 3, the first two levels return on
  // 3 > 1 and 2 > 1, and the third goes on.
  if (_state._levelCompleteToShowLeftToActivate-- > 1) return;

  const auto restartCountdown = [this] {
    _state._levelCompleteToShowLeftToActivate = config->levelCompletionToShowBetweenAds;
  };
  // Restarted here as well as after the show, because ScheduleShow drops the callback when a show
  // is already pending. The second restart discards levels completed during the delay.
  restartCountdown();
  ScheduleShow(config->levelCompletionDelay, restartCountdown);
}

// From 3 the countdown goes 2, 1, 0, and the third interstitial schedules a show. It then stays at
// 0 until the callback resets it, so if another trigger's show was pending, the next interstitial
// tries again.
void AudioAdsHandler::TriggerInterstitial() {
  if (config->interstitialToShowBetweenAds == 0) return;
  int& left = _state._interstitialsToShowLeftToActivate;
  if (left > 0) --left;
  if (left == 0) ScheduleShow(config->interstitialDelay, [this] { ResetInterstitialCountdown(); });
}

void AudioAdsHandler::ResetInterstitialCountdown() {
  const std::string& key = config->FIRST_SESSION_AUDIO_ADS_HANDLED_KEY;
  // The longer or shorter first-session count is used for one countdown: the key is set to 1 right
  // after it is read, so the next reset takes the regular count.
  _state._interstitialsToShowLeftToActivate = Stored::GetInt(key) == 0
                                                  ? config->interstitialToShowForFirstSession
                                                  : config->interstitialToShowBetweenAds;
  Stored::SetInt(key, 1);
}

void AudioAdsHandler::ScheduleShow(int delay, Action afterShow) {
  // The exchange claims the single pending show. When one is pending already, the new request is
  // dropped along with its afterShow.
  if (std::exchange(_state._isShowingScheduled, true)) return;
  RunAfter(static_cast<float>(delay), [this, afterShow] {
    // Released before playing, so new triggers can schedule again. afterShow runs whether or not
    // the ad started, as PlayIconAd gives no result.
    _state._isShowingScheduled = false;
    PlayIconAd();
    afterShow();
  });
}

// Gives whether the placement has a trigger of its own.
bool AudioAdsHandler::TriggerPlacement(std::string_view placement) {
  if (EqualsIgnoreCase(placement, AdNetworksManager::PLACEMENT_EARLY)) {
    CountPlacement(_state._counterEarly, config->earlyInterCount, config->earlyInterDelay);
  } else if (EqualsIgnoreCase(placement, AdNetworksManager::PLACEMENT_MIDGAME)) {
    CountPlacement(_state._counterMidgame, config->midInterCount, config->midInterDelay);
  } else if (EqualsIgnoreCase(placement, AdNetworksManager::PLACEMENT_STANDARD)) {
    CountPlacement(_state._counterStandard, config->standardInterCount, config->standardInterDelay);
  } else {
    return false;
  }
  // True even when the placement's count is 0, so a placement that is switched off does not fall
  // through to the general countdown.
  return true;
}

void AudioAdsHandler::CountPlacement(int& counter, int count, int delay) {
  // A count of 3 lets every third close through. The counter then restarts at 0 even if a show is
  // already pending.
  if (count == 0 || ++counter < count) return;
  counter = 0;
  const auto seconds = static_cast<float>(delay);
  if (!std::exchange(_state._isShowingScheduled, true)) {
    _state.timerToAdPlay = seconds;
    StartRoutine(ShowAfterTimer());
  } else if (config->isReScheduleToShorterDelay) {
    // With 10 seconds left and a new delay of 4, the wait becomes 4; a longer delay changes
    // nothing. ShowAfterTimer reads this value, while the fixed delay of ScheduleShow does not.
    _state.timerToAdPlay = std::min(_state.timerToAdPlay, seconds);
  }
}

Routine AudioAdsHandler::ShowAfterTimer() {
  // The remaining time is read again each frame, which is what lets CountPlacement shorten a
  // running wait. A delay of 0 skips the loop.
  while (_state.timerToAdPlay > 0) {
    co_await NextFrame{};
    _state.timerToAdPlay -= Time::RealDelta();
  }
  _state._isShowingScheduled = false;
  PlayIconAd();
}

void AudioAdsHandler::RestartAutoShowTimer() {
  if (!config->isAutoShowAdsTimerEnabled) return;
  // The old routine is stopped first, so two timers never run side by side and each restart begins
  // a full new wait.
  _autoShowTimer.Stop();
  _autoShowTimer = StartRoutine(AutoShowRoutine());
}

Routine AudioAdsHandler::AutoShowRoutine() {
  do {
    // With a minimum delay of 30, a start 10 seconds after launch waits the remaining 20. From 30
    // seconds on, the regular interval is used.
    const double untilEarliest =
        config->autoShowAdsTimerMinDelay - TimeSinceAppLaunchSecondsForDebug();
    _debugAutoShowTimerStartedUtc = WallClock::UtcNow();
    _debugAutoShowWaitingSeconds =
        untilEarliest > 0 ? untilEarliest : config->autoShowAdsTimerInterval;
    co_await Seconds{_debugAutoShowWaitingSeconds};
    _debugAutoShowWaitingSeconds = -1;

    // Five attempts with four pauses of 5 seconds take about 20 seconds. A request left waiting
    // behind a full-screen ad counts as a failed attempt, since ShowAd returns false. Afterwards
    // the wait starts over only if the icon ad is still available; otherwise the routine ends
    // until an event restarts it.
    for (int attempt = 1; attempt <= MAX_RETRIES; ++attempt) {
      if (ShowAd(config->iconId)) co_return;
      if (attempt < MAX_RETRIES) co_await Seconds{RETRY_DELAY};
    }
  } while (platform::Get<platform::AudioAdNetwork>().IsAdAvailable(config->iconId));
}

int AudioAdsHandler::SessionCountForDebug() const { return Stored::GetInt(SESSION_COUNTER_KEY); }

double AudioAdsHandler::TimeSinceAppLaunchSecondsForDebug() const {
  return (WallClock::UtcNow() - _appLaunchTime).TotalSeconds();
}

double AudioAdsHandler::AutoShowTimerRemainingSecondsForDebug() const {
  if (_debugAutoShowWaitingSeconds < 0) return -1;
  const double elapsed = (WallClock::UtcNow() - _debugAutoShowTimerStartedUtc).TotalSeconds();
  // Held at 0, because the routine may wake a little after its time is up.
  return std::max(0.0, _debugAutoShowWaitingSeconds - elapsed);
}

void AudioAdsHandler::DebugSimulateInterstitialPlacementClosed(std::string_view placement) {
  TriggerPlacement(placement);
}

}  // namespace BriskoSDK
