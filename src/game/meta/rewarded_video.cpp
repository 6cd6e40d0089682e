/*
 * Stands between the screens and the ad manager: without a manager the queries answer false and
 * Show reports an unearned reward.
 */
#include "game/meta/rewarded_video.h"

#include "ads/ad_service.h"
#include "ads/counters/ads_utils.h"

using BriskoSDK::AdService;

namespace RewardedVideo {

bool HasManager() { return static_cast<bool>(AdService::FindManager()); }

// HasManager has to come first, since && then skips the use of a null manager.
bool IsManagerInitialised() { return HasManager() && AdService::FindManager()->IsInitialised(); }

bool IsLoaded() { return HasManager() && AdService::FindManager()->RewardedVideoLoaded(); }

bool CanShowNow() { return HasManager() && AdService::FindManager()->IsCanShowRewarded(); }

void ShowNotReadyPopup() { BriskoSDK::AdsUtils::ShowPopupAdsNotReady(); }

void Show(const std::string& placement, hx::Callback<void(bool)> onResult) {
  // The callback runs before Show returns, so the caller still gets its answer.
  if (!HasManager()) return onResult(false);
  AdService::FindManager()->ShowRewardedVideo(std::move(onResult), placement);
}

}  // namespace RewardedVideo
