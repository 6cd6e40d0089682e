#pragma once

#include <string>

#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK {

class AudioAdsHandler;

/// The settings of audio ads. Delays are in seconds, and a count of 0 switches its trigger off.
class AudioAds final : public BKMetaComponentConfig {
 public:
  /// The stored setting that marks the first session as handled.
  std::string FIRST_SESSION_AUDIO_ADS_HANDLED_KEY = "FIRST_SESSION_AUDIO_ADS_HANDLED_KEY";
  bool isFeatureEnabled = true;
  /// So many sessions pass without audio ads.
  int sessionsToApplyAudioAds = 0;

  // After interstitials that have none of the three known placements
  int interstitialToShowBetweenAds = 3;
  int interstitialToShowForFirstSession = 5;
  int interstitialDelay = 2;

  // After completed levels
  int levelCompletionDelay = 2;
  int levelCompletionToShowBetweenAds = 1;
  int minLevelToCompleteToShowAudioAds = 0;
  int minLevelToCompleteToShowAudioAdsForFirstSession = 5;

  // The SDK's key and placements. A placement without an id is not created.
  std::string apiKey;
  std::string iconId = "825366823";
  std::string bannerId;
  std::string rewardedIconId;
  std::string rewardedBannerId;
  /// The name of a `platform::IconAnchor`.
  std::string iconPosition = "BottomCenter";
  int iconSize = 80;
  int iconOffsetX = 0;
  int iconOffsetY = 0;

  // After interstitials of one placement
  int earlyInterCount = 0;
  int midInterCount = 0;
  int standardInterCount = 0;
  int earlyInterDelay = 0;
  int midInterDelay = 0;
  int standardInterDelay = 0;
  /// Whether such a trigger may shorten the wait of an earlier one.
  bool isReScheduleToShorterDelay = false;

  // On a timer
  bool isAutoShowAdsTimerEnabled = false;
  float autoShowAdsTimerInterval = 60;
  float autoShowAdsTimerMinDelay = 30;

  void Fields(hx::FieldList& field) override;

  hx::Ref<AudioAdsHandler> GetHandler() const;
  // Each goes to the handler, if there is one.
  void OnLevelComplete(int levelIdx) const;
  void PauseAudioAd() const;
  void ResumeAudioAd() const;
};

}  // namespace BriskoSDK
