#pragma once

#include <string>
#include <vector>

namespace hx {
class FieldList;
}

namespace BriskoSDK {

/// The ad service's settings, under the keys of its remote JSON. Times are in seconds.
struct AdSettings {
  bool enabled = true;
  std::string googleAppId;

  // Ad units. The backend's ids replace these; waterfalls list the highest price first.
  std::string bannerIdentifier;
  std::string interIdentifier;
  std::string rewardedIdentifier;
  std::vector<std::string> multiInterIdentifiers;
  std::vector<std::string> multiRewardedIdentifiers;
  bool isShowBannerOnInit = false;

  // Header bidding
  std::string amazonAppId;
  std::string amazonBannerSlotId;
  std::string amazonInterstitialSlotId;
  std::string amazonRewardedVideoSlotId;
  int amazonInterWidth = 0;
  int amazonInterHeight = 0;
  int amazonRewardedVideoWidth = 0;
  int amazonRewardedVideoHeight = 0;
  int amazonBannerWidth = 0;
  int amazonBannerHeight = 0;

  // Placements. An ad break is the countdown before the ad; a delay is the least number of
  // seconds since the last ad, with its own value before the placement's first show.
  float interStandardAdbreakTime = 0;
  int interStandardAdbreakStartCount = 0;
  int interStandardDelay = 0;
  int interStandardDelayFirst = 0;
  float interEarlyAdbreakTime = 0;
  int interEarlyAdbreakStartCount = 0;
  int interEarlyDelay = 0;
  bool earlyInterEnabled = false;
  bool interEarlyIsShowByTimer = false;
  float interMidgameAdbreakTime = 0;
  int interMidgameAdbreakStartCount = 0;
  int interMidgameDelay = 0;
  int interMidgameDelayFirst = 0;
  bool isShowInterOnResume = false;

  // The first waterfall, which gives up on a unit that keeps failing
  bool isDynamicAdUnitsEnabled = false;
  bool isDynamicMidAdUnitEnabled = false;
  float interLoadTimeout = 4;
  int interLoadRetries = 3;

  // The second waterfall, with a price floor. A skip timer is its load time-out.
  bool isInterDynamicAdUnitsV2Enabled = false;
  bool isRewardedDynamicAdUnitsV2Enabled = false;
  float interEcpmMultiplier = 0;
  float interFirstImpEcpm = 0;
  float interSkipTimer = 0;
  float rewardedEcpmMultiplier = 0;
  float rewardedFirstImpEcpm = 0;
  float rewardedSkipTimer = 0;

  // Reporting
  bool isVungleFpdEnabled = false;
  bool shouldSendPostImpressionEvent = false;
  float postImpressionEventDelay = 0;
  std::string adMobRevenueTokenSecret;

  void Fields(hx::FieldList& field);
};

}  // namespace BriskoSDK
