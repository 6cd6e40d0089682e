/*
 * Polls the ad service twice a second in real time and switches the object to match; it stays
 * hidden until the first check.
 */
#include "ads/ui/ui_ad_wait.h"

#include "ads/ad_service.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;

void UIAdWait::OnCreate() {
  if (_obj) _obj->SetActive(false);
}

void UIAdWait::OnFrame() {
  constexpr float kCheckInterval = 0.5f;
  _timer += Time::RealDelta();
  if (_timer < kCheckInterval) return;
  _timer = 0;
  if (_obj) _obj->SetActive(AreAdsReady());
}

bool UIAdWait::AreAdsReady() const {
  const Ref<AdService> ads = BriskoMeta::GetServiceStatic<AdService>();
  // With both switches on, both ads must be ready; with neither, the object never shows.
  return ads && (shouldCheckRewarded || shouldCheckInterstitial) &&
         (!shouldCheckRewarded || ads->RewardedVideoLoaded()) &&
         (!shouldCheckInterstitial || ads->IsInterstitialReady());
}

}  // namespace BriskoSDK
