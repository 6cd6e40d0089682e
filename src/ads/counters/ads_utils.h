#pragma once

/// The stored ads switch, and the time at which the app last went to the background.
namespace BriskoSDK::AdsUtils {

/// On unless something other than 1 is stored.
bool AdsEnabled();
void SetAdsEnabled(bool enabled);

/// 0 when no readable time is stored.
int SecondsSinceLastSessionEnd();
void OnSessionEnd();

/// Called when a rewarded video is not ready. The kit has no popup for that.
inline void ShowPopupAdsNotReady() {}

}  // namespace BriskoSDK::AdsUtils
