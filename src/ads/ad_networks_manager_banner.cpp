// The banner, and the retries that get it shown after a veto or a failed load.

#include "ads/ad_networks_manager.h"
#include "ads/ad_settings.h"
#include "ads/banner/ads_loader_amazon.h"
#include "ads/banner/banner.h"

namespace BriskoSDK {

using namespace hx;

// Runs after StartProviders, which creates adLoader, and before the status turns INITIALISED, so
// code behind IsInitialised can rely on the banner.
void AdNetworksManager::CreateBanner() {
  _banner = std::make_unique<Ads::Banner>();
  // The banner borrows the loader without owning it. adLoader is declared before _banner in the
  // class, so it is destroyed after it.
  _banner->WitCustomCondition({this, [this] { return IsAdsAllowed(AdType::Banner); }})
      .WithCustomCreateAction({adLoader.get(), &Ads::IAdLoader::CreateBanner});
  _banner->OnBannerShow.Add(this, [this](bool isShown) { OnBannerShow.Raise(isShown); });
  _banner->OnShowBlockedByPolicy.Add(this, &AdNetworksManager::OnBannerShowBlockedByPolicy);
  _banner->OnAdLoadFailed.Add(this, &AdNetworksManager::OnBannerAdLoadFailedRetry);
  // Init follows the subscriptions so that an event raised while it runs, for instance by a banner
  // shown on init, is not lost.
  _banner->Init(settings->bannerIdentifier, settings->isShowBannerOnInit);
}

void AdNetworksManager::ShowBanner(const std::string& placement) {
  // A request made before start-up is done is dropped, not remembered.
  if (IsInitialised()) _banner->Show(placement);
}

void AdNetworksManager::HideBanner() {
  if (!IsInitialised()) return;
  // Retries stop first; otherwise the routine could call Show again and bring the hidden banner
  // back.
  _tryShowBannerAfterPolicyRoutine.Stop();
  _banner->Hide();
}

bool AdNetworksManager::IsBannerShowing() const {
  return GetAdStatus(AdUnitType::banner) == AdStatus::SHOWING;
}

void AdNetworksManager::RequestTryShowBannerAfterPolicyMayAllow() {
  if (!IsInitialised()) return;
  _tryShowBannerAfterPolicyRoutine.Stop();
  _tryShowBannerAfterPolicyRoutine = StartRoutine(TryShowBannerAfterPolicyMayAllowRoutine());
}

void AdNetworksManager::OnBannerShowBlockedByPolicy() {
  // The routine's own Show can be blocked as well and land here. Without this check each blocked
  // attempt would restart the routine and push its deadline back.
  if (_tryShowBannerAfterPolicyRoutine.IsRunning()) return;
  if (GetAdStatus(AdUnitType::banner) == AdStatus::LOADED && !IsAdsAllowed(AdType::Banner)) {
    RequestTryShowBannerAfterPolicyMayAllow();
  }
}

void AdNetworksManager::OnBannerAdLoadFailedRetry() {
  if (_banner->IsBannerShowDesired()) RequestTryShowBannerAfterPolicyMayAllow();
}

// Waits before the first attempt, then tries until the banner shows, is no longer wanted, or the
// deadline passes. With waits of exactly one second and a limit of 300, attempts fall at seconds 1
// to 299; at 300 the loop condition fails.
Routine AdNetworksManager::TryShowBannerAfterPolicyMayAllowRoutine() {
  const double deadline = Time::Real() + TryShowBannerAfterPolicyMaxRetryDurationSec;
  co_await Seconds{TryShowBannerAfterPolicyRetryIntervalSec};
  do {
    // Asks for a new ad only when none is loaded or on screen, so a loaded banner held back by a
    // veto is not thrown away.
    if (_banner->Status() != AdStatus::LOADED && !IsBannerShowing())
      _banner->RequestMediatedReload();
    _banner->Show("");
    if (IsBannerShowing()) break;
    co_await Seconds{TryShowBannerAfterPolicyRetryIntervalSec};
  } while (_banner->IsBannerShowDesired() && Time::Real() < deadline);
}

}  // namespace BriskoSDK
