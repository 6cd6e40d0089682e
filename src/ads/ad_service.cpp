/*
 * Forwards the game's ad requests to the networks manager found on the service's own object, and
 * turns its callbacks into events and awaitable results. Initialize has to find that manager
 * first: until then shows answer at once, readiness queries say no and new allow-checkers are
 * dropped. Each remote config rebuilds the live settings from the defaults. The banner's height is
 * worked out from the screen on request, and an event repeats it when the banner or the screen
 * changes.
 */
#include "ads/ad_service.h"

#include "ads/ad_sdks.h"
#include "ads/counters/ads_utils.h"
#include "base/record.h"
#include "engine/render/screen.h"
#include "engine/scene/completion.h"
#include "engine/ui/screen_fit.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;

void AdService::UpdateFromRemoteConfig(const std::string& jsonData) {
  // Starting again from the defaults means that a key left out of the new JSON falls back to its
  // default instead of keeping an earlier config's value. An empty text therefore resets
  // everything.
  _settings = _default_settings;
  if (jsonData.empty()) return;
  try {
    // Members that come before a faulty one are kept.
    ReadJson(Json::Parse(jsonData), _settings, Strictness::Lenient);
  } catch (const JsonError& error) {
    // Text that does not parse at all leaves the plain defaults in force, because parsing ends
    // before any member is written.
    BriskoMeta::LogError(std::string("Failed to update ADSettings settings from Remote Config: ") +
                         error.what());
  }
}

std::string AdService::GetDefaultConfigJson() const { return ToJson(_default_settings).Dump(); }

void AdService::Initialize() {
  if (serviceObject) _adNetworksManager = serviceObject->Get<BriskoSDK::AdNetworksManager>();
  if (!_adNetworksManager) {
    return OnInitializationFailed("the service's object has no AdNetworksManager");
  }

  // The relay holds the event by reference. That works because the events passed below are members
  // of this service, which is also the relay's owner.
  const auto relayTo = [this](Event<AdType, const AdInfo&>& event) {
    return AdNetworksManager::AdRelay{
        this, [&event](AdType type, const AdInfo& info) { event.Raise(type, info); }};
  };
  _adNetworksManager->Initialize(
      _settings, {this, [this](AdType type, bool isShown) { OnAdShow.Raise(type, isShown); }},
      relayTo(OnAdDisplayed), relayTo(OnAdClicked), relayTo(OnAdHidden));
  // GetBannerHeight does not look at whether the banner is visible, so listeners get the same
  // height whatever the flag says.
  _adNetworksManager->OnBannerShow.Add(
      this, [this](bool) { OnBannerHeightChanged.Raise(GetBannerHeight()); });
  // The banner keeps its width in density-independent pixels, so its height follows the screen.
  ScreenFit::Resized(Refit::Areas).Add(this, [this] {
    OnBannerHeightChanged.Raise(GetBannerHeight());
  });
  OnInitializationSuccess();
}

Ref<AdNetworksManager> AdService::FindManager() {
  const Ref<AdService> service = BriskoMeta::GetServiceStatic<AdService>();
  return service ? service->_adNetworksManager : nullptr;
}

Task<bool> AdService::ShowInterstitial() {
  if (!_adNetworksManager) co_return true;
  Completion<bool> over;
  // The callback holds its own copy of the completion, and setting that copy is what wakes the
  // wait below.
  _adNetworksManager->ShowInterstitialStandard([over] { over.Set(true); });
  co_return co_await over;
}

Task<bool> AdService::ShowRewarded(std::string placement) {
  Completion<bool> result;
  // Without a manager the callback runs inside this call, so the result can already be set before
  // the wait begins.
  ShowRewarded(placement, [result](bool isRewarded) { result.Set(isRewarded); });
  co_return co_await result;
}

void AdService::ShowRewarded(const std::string& placement, AdResultCallback callback) {
  if (!_adNetworksManager) return callback(false);
  _adNetworksManager->ShowRewardedVideo(std::move(callback), placement);
}

bool AdService::RewardedVideoLoaded() const {
  return _adNetworksManager && _adNetworksManager->IsInitialised() &&
         _adNetworksManager->RewardedVideoLoaded();
}

bool AdService::IsInterstitialReady() const {
  return _adNetworksManager && _adNetworksManager->IsCanShowInterstitial(InterNames::STANDARD);
}

bool AdService::IsRewardedReady() const {
  return _adNetworksManager && _adNetworksManager->IsCanShowRewarded();
}

// Without a manager the answer is yes: AddChecker registers nothing in that state, so there is
// nobody to refuse.
bool AdService::IsAdsAllowed(AdType type) const {
  return !_adNetworksManager || _adNetworksManager->IsAdsAllowed(type);
}

bool AdService::IsAdsEnabled() const { return AdsUtils::AdsEnabled(); }

void AdService::OnAdsWatch() { AdsCounters::SetAdsDisplayed(); }

// The mediation SDK takes and gives density-independent units, hence the division before and the
// multiplication after. A screen 1080 pixels wide at density 3 is 360 units wide; if the SDK
// answers 50, the result is 150 pixels.
float AdService::GetBannerHeight() const {
  const Screen& screen = Screen::Current();
  const float width = screen.Size().x / screen.Density();
  return Mediation().AdaptiveBannerHeight(width) * screen.Density();
}

// The key is either a checker alone or an ad type followed by a checker, and the manager's
// overloads tell the two apart.
template <class... Key>
void AdService::AddChecker(Key... key) {
  if (_adNetworksManager) return _adNetworksManager->AddAdsAllowChecker(key...);
  BriskoMeta::LogError("An ad allow-checker was ignored: the ad service has not started");
}

template <class... Key>
void AdService::RemoveChecker(const Key&... key) {
  // Silent without a manager, since AddChecker cannot have added anything that would need
  // removing.
  if (_adNetworksManager) _adNetworksManager->RemoveAdsAllowChecker(key...);
}

void AdService::AddAdsAllowChecker(AdTypePredicate checker) { AddChecker(checker); }
void AdService::RemoveAdsAllowChecker(const AdTypePredicate& checker) { RemoveChecker(checker); }
void AdService::AddAdsAllowChecker(Predicate checker) { AddChecker(checker); }
void AdService::RemoveAdsAllowChecker(const Predicate& checker) { RemoveChecker(checker); }

// Each typed pair below passes the same ad type on adding and on removing, so the two calls
// describe the same entry.
void AdService::AddInterstitialAdsAllowChecker(Predicate checker) {
  AddChecker(AdType::Interstitial, checker);
}
void AdService::RemoveInterstitialAdsAllowChecker(const Predicate& checker) {
  RemoveChecker(AdType::Interstitial, checker);
}
void AdService::AddRewardedAdsAllowChecker(Predicate checker) {
  AddChecker(AdType::Rewarded, checker);
}
void AdService::RemoveRewardedAdsAllowChecker(const Predicate& checker) {
  RemoveChecker(AdType::Rewarded, checker);
}
void AdService::AddBannerAdsAllowChecker(Predicate checker) { AddChecker(AdType::Banner, checker); }
void AdService::RemoveBannerAdsAllowChecker(const Predicate& checker) {
  RemoveChecker(AdType::Banner, checker);
}
void AdService::AddAudioAdsAllowChecker(Predicate checker) { AddChecker(AdType::Audio, checker); }
void AdService::RemoveAudioAdsAllowChecker(const Predicate& checker) {
  RemoveChecker(AdType::Audio, checker);
}

}  // namespace BriskoSDK
