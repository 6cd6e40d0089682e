/*
 * Stores what every provider shares and then starts its SDK, and gives each optional operation a
 * default that throws NotSupported with the names of the provider and the operation.
 */
#include "ads/providers/ad_provider.h"

namespace BriskoSDK {

using namespace hx;

void IAdProvider::Initialize(const AdSettings& settings, AdTypePredicate isAllowed,
                             Component& runner, Ref<UIGameEvent> uiEvent) {
  _settings = &settings;
  _runner = runner;
  _uiEvent = uiEvent;
  IsAllowed = std::move(isAllowed);
  _bannerIdentifier = settings.bannerIdentifier;
  _interstitialIdentifier = settings.interIdentifier;
  _rewardedIdentifier = settings.rewardedIdentifier;
  // Comes last, because an SDK that starts at once may already need the settings, the runner and
  // the identifiers.
  StartSdk();
}

void IAdProvider::ReportInitialized() {
  // Set before the event, so that listeners already find IsInitialized true.
  _isInitialized = true;
  OnInitialized.Raise(true);
}

void IAdProvider::Refuse(const char* operation) const {
  throw NotSupported("the ad provider " + GetProviderName() + " does not support " + operation);
}

void IAdProvider::ShowInterstitial(AdResultCallback, Text, float, int) { Refuse(__func__); }
void IAdProvider::ShowRewarded(Text, AdResultCallback) { Refuse(__func__); }
void IAdProvider::ShowBanner(Text, AdResultCallback) { Refuse(__func__); }
void IAdProvider::HideBanner(Text) { Refuse(__func__); }
void IAdProvider::LoadRewarded(Text, AdResultCallback) { Refuse(__func__); }
void IAdProvider::LoadBanner(Text, AdResultCallback) { Refuse(__func__); }
void IAdProvider::ShowAd(AdType, Text, Text, float, int, AdResultCallback) { Refuse(__func__); }
// No return is needed after Refuse, which is marked noreturn and leaves only by throwing.
std::string IAdProvider::BuildImpressionId(const AdInfo&) { Refuse(__func__); }
void IAdProvider::OnAdPostImpression(Text, const AdInfo&) { Refuse(__func__); }
AdImpressionStats IAdProvider::GetImpressionStats(const AdInfo&) { Refuse(__func__); }

}  // namespace BriskoSDK
