/*
 * Binds each ad setting to the text key it has in JSON. One list serves both directions: AdService
 * reads remote configs into its settings and prints its defaults through it, so a member missing
 * here would be neither read nor written.
 */
#include "ads/ad_settings.h"

#include "base/record.h"

namespace BriskoSDK {

// The strings are a contract with the JSON that is already in use. A member can be renamed freely,
// but a changed string leaves the old key unread and the member at its default.
void AdSettings::Fields(hx::FieldList& field) {
  field("enabled", enabled);
  field("googleAppId", googleAppId);
  field("bannerIdentifier", bannerIdentifier);
  field("isShowBannerOnInit", isShowBannerOnInit);
  field("interIdentifier", interIdentifier);
  field("multiInterIdentifiers", multiInterIdentifiers);
  field("multiRewardedIdentifiers", multiRewardedIdentifiers);
  // This time-out and the retry count below default to 4 and 3, not to zero, so a config without
  // these keys still gives the first waterfall usable limits.
  field("interLoadTimeout", interLoadTimeout);
  field("interLoadRetries", interLoadRetries);
  field("amazonAppId", amazonAppId);
  field("amazonBannerSlotId", amazonBannerSlotId);
  field("amazonInterstitialSlotId", amazonInterstitialSlotId);
  field("amazonRewardedVideoSlotId", amazonRewardedVideoSlotId);
  field("amazonInterWidth", amazonInterWidth);
  field("amazonInterHeight", amazonInterHeight);
  field("amazonRewardedVideoWidth", amazonRewardedVideoWidth);
  field("amazonRewardedVideoHeight", amazonRewardedVideoHeight);
  field("amazonBannerWidth", amazonBannerWidth);
  field("amazonBannerHeight", amazonBannerHeight);
  field("interStandardAdbreakTime", interStandardAdbreakTime);
  field("interStandardAdbreakStartCount", interStandardAdbreakStartCount);
  field("interStandardDelay", interStandardDelay);
  field("interStandardDelayFirst", interStandardDelayFirst);
  // This placement has no key for a delay before its first show, unlike the standard and midgame
  // ones.
  field("interEarlyAdbreakTime", interEarlyAdbreakTime);
  field("interEarlyAdbreakStartCount", interEarlyAdbreakStartCount);
  field("interEarlyDelay", interEarlyDelay);
  field("earlyInterEnabled", earlyInterEnabled);
  field("interEarlyIsShowByTimer", interEarlyIsShowByTimer);
  field("interMidgameAdbreakTime", interMidgameAdbreakTime);
  field("interMidgameAdbreakStartCount", interMidgameAdbreakStartCount);
  field("interMidgameDelay", interMidgameDelay);
  field("interMidgameDelayFirst", interMidgameDelayFirst);
  field("rewardedIdentifier", rewardedIdentifier);
  field("isShowInterOnResume", isShowInterOnResume);
  field("isDynamicAdUnitsEnabled", isDynamicAdUnitsEnabled);
  field("isInterDynamicAdUnitsV2Enabled", isInterDynamicAdUnitsV2Enabled);
  field("isRewardedDynamicAdUnitsV2Enabled", isRewardedDynamicAdUnitsV2Enabled);
  field("interEcpmMultiplier", interEcpmMultiplier);
  field("interFirstImpEcpm", interFirstImpEcpm);
  field("interSkipTimer", interSkipTimer);
  field("rewardedEcpmMultiplier", rewardedEcpmMultiplier);
  field("rewardedFirstImpEcpm", rewardedFirstImpEcpm);
  field("rewardedSkipTimer", rewardedSkipTimer);
  field("isVungleFpdEnabled", isVungleFpdEnabled);
  field("shouldSendPostImpressionEvent", shouldSendPostImpressionEvent);
  field("postImpressionEventDelay", postImpressionEventDelay);
  field("isDynamicMidAdUnitEnabled", isDynamicMidAdUnitEnabled);
  // AppOpenAdsHandler takes this from the live settings at the moment it reports revenue, so a
  // newer config applies from the next report on.
  field("adMobRevenueTokenSecret", adMobRevenueTokenSecret);
}

}  // namespace BriskoSDK
