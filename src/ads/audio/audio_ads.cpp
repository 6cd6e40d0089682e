/*
 * Lists the audio-ad settings under their field names and passes a few game calls on to the
 * running handler. The settings object holds no playing state: GetHandler narrows the inherited
 * handler reference to AudioAdsHandler, and level, pause and resume calls go through it. Without a
 * handler those calls do nothing, so game code can make them at any time.
 */
#include "ads/audio/audio_ads.h"

#include "ads/audio/audio_ads_handler.h"
#include "base/record.h"

namespace BriskoSDK {

using namespace hx;

// The base class adds its own fields first. The strings are the names by which the settings are
// known outside the code, so renaming a member must leave its string alone, or values kept under
// the old name no longer reach it.
void AudioAds::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("FIRST_SESSION_AUDIO_ADS_HANDLED_KEY", FIRST_SESSION_AUDIO_ADS_HANDLED_KEY);
  field("isFeatureEnabled", isFeatureEnabled);
  field("sessionsToApplyAudioAds", sessionsToApplyAudioAds);
  field("interstitialToShowBetweenAds", interstitialToShowBetweenAds);
  field("interstitialToShowForFirstSession", interstitialToShowForFirstSession);
  field("interstitialDelay", interstitialDelay);
  field("levelCompletionDelay", levelCompletionDelay);
  field("levelCompletionToShowBetweenAds", levelCompletionToShowBetweenAds);
  field("minLevelToCompleteToShowAudioAds", minLevelToCompleteToShowAudioAds);
  field("minLevelToCompleteToShowAudioAdsForFirstSession",
        minLevelToCompleteToShowAudioAdsForFirstSession);
  field("apiKey", apiKey);
  field("iconId", iconId);
  field("bannerId", bannerId);
  field("rewardedIconId", rewardedIconId);
  field("rewardedBannerId", rewardedBannerId);
  field("iconPosition", iconPosition);
  field("iconSize", iconSize);
  field("iconOffsetX", iconOffsetX);
  field("iconOffsetY", iconOffsetY);
  field("earlyInterCount", earlyInterCount);
  field("midInterCount", midInterCount);
  field("standardInterCount", standardInterCount);
  field("earlyInterDelay", earlyInterDelay);
  field("midInterDelay", midInterDelay);
  field("standardInterDelay", standardInterDelay);
  field("isReScheduleToShorterDelay", isReScheduleToShorterDelay);
  field("isAutoShowAdsTimerEnabled", isAutoShowAdsTimerEnabled);
  field("autoShowAdsTimerInterval", autoShowAdsTimerInterval);
  field("autoShowAdsTimerMinDelay", autoShowAdsTimerMinDelay);
}

Ref<AudioAdsHandler> AudioAds::GetHandler() const { return handler.As<AudioAdsHandler>(); }

// The handler is looked up anew at each call and held in a local reference while the call runs.
void AudioAds::OnLevelComplete(int levelIdx) const {
  if (const auto live = GetHandler()) live->OnLevelComplete(levelIdx);
}

void AudioAds::PauseAudioAd() const {
  if (const auto live = GetHandler()) live->PauseAudioAd();
}

void AudioAds::ResumeAudioAd() const {
  if (const auto live = GetHandler()) live->ResumeAudioAd();
}

}  // namespace BriskoSDK
