#include "game/meta/rewarded_video.h"

// TODO(ads): ask AdService's AdNetworksManager (service required initialised): IsInitialised,
// RewardedVideoLoaded, ShowRewardedVideo(onResult, placement, false, false), and
// AdsUtils::ShowPopupAdsNotReady.
namespace RewardedVideo {

bool HasManager() { return false; }
bool IsManagerInitialised() { return false; }
bool IsLoaded() { return false; }
void ShowNotReadyPopup() {}
void Show(const std::string&, hx::Callback<void(bool)>) {}

}  // namespace RewardedVideo
