/*
 * Hides or pauses the banner and audio ads on a block, brings them back after it, and registers
 * AllowsAds with the ad service as a checker. The service is looked up again on each use until it
 * is found, so this object may be created before it.
 */
#include "fraud/fraud_detector_ads_manager.h"

#include "ads/ad_service.h"
#include "ads/audio/audio_ads.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

Ref<AudioAds> FindAudioAds() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  return root ? root->GetMetaComponent<AudioAds>() : nullptr;
}

}  // namespace

FraudDetectorAdsManager::FraudDetectorAdsManager(Predicate isBlockedChecker)
    : _isBlockedChecker(std::move(isBlockedChecker)) {
  ConnectToAds();
}

Ref<AdNetworksManager> FraudDetectorAdsManager::ConnectToAds() {
  if (!_adService) _adService = BriskoMeta::GetServiceStatic<AdService>();
  if (!_adService) return nullptr;
  // The flag keeps the checker from being added twice, however often this is called.
  if (!std::exchange(_isBlockerSubscribed, true)) {
    _adService->AddAdsAllowChecker(Predicate(this, &FraudDetectorAdsManager::AllowsAds));
  }
  return _adService->AdNetworksManager();
}

void FraudDetectorAdsManager::DisableAds(bool isBlocked) {
  if (!isBlocked) return;
  if (const Ref<AdNetworksManager> ads = ConnectToAds()) ads->HideBanner();
  if (const Ref<AudioAds> audio = FindAudioAds()) audio->PauseAudioAd();
}

void FraudDetectorAdsManager::EnableAds(bool isBlocked) {
  if (isBlocked) return;
  if (const Ref<AdNetworksManager> ads = ConnectToAds()) ads->ShowBanner();
  if (const Ref<AudioAds> audio = FindAudioAds()) audio->ResumeAudioAd();
}

Routine FraudDetectorAdsManager::CheckHideBanner() {
  Ref<AdNetworksManager> ads;
  do {
    // Waiting comes first, and once more after the networks are ready, so the banner is settled
    // two delays from the start at the earliest.
    co_await Seconds{BANNER_CHECK_DELAY};
    ads = ConnectToAds();
  } while (!ads || !ads->IsInitialised());

  co_await Seconds{BANNER_CHECK_DELAY};
  if (AllowsAds()) {
    ads->ShowBanner();
  } else {
    ads->HideBanner();
  }
}

void FraudDetectorAdsManager::Cleanup() {
  if (std::exchange(_isBlockerSubscribed, false) && _adService) {
    // The predicate points at this object, so it must be withdrawn before the object goes.
    _adService->RemoveAdsAllowChecker(Predicate(this, &FraudDetectorAdsManager::AllowsAds));
  }
}

}  // namespace BriskoSDK
