/*
 * Brings up the ad providers in stages, passes their events on to the game and to analytics, and
 * forwards pauses to everything that reacts to them. Initialize creates both providers and
 * launches coroutines that run side by side: the main one fetches ad units, waits for consent,
 * starts the providers, then builds the banner and wires the events. The others wait for the
 * providers or the backend before handing over user data. They share the settings object, which
 * the fetched ad units are written into, and the initialisation status, which turns INITIALISED
 * only after every stage is done. OnCreate has to run first, because the counters it makes are
 * used without a null check.
 */
#include "ads/ad_networks_manager.h"

#include <algorithm>

#include "ads/ad_sdks.h"
#include "ads/banner/ads_loader_amazon.h"
#include "ads/banner/banner.h"
#include "ads/counters/ads_utils.h"
#include "ads/on_resume_ads.h"
#include "ads/partners/vungle_fpd_integration.h"
#include "ads/providers/ad_admob_provider.h"
#include "ads/providers/ad_max_provider.h"
#include "ads/remote_ad_units_initializer.h"
#include "backend/api_service.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/ad_partners.h"
#include "sdk/analytics/analytics.h"
#include "sdk/identity/user_service.h"

namespace BriskoSDK {

using namespace hx;

namespace {
// Seconds between the return to the foreground and the moment the ads are told of it.
constexpr float kResumeDelay = 0.3f;
}

// Defined here rather than in the header because the unique_ptr members point to types that the
// header only forward-declares; destroying them needs the full definitions included above.
AdNetworksManager::AdNetworksManager() = default;
AdNetworksManager::~AdNetworksManager() = default;

void AdNetworksManager::OnCreate() { _adsCounters = std::make_unique<AdsCounters>(); }

void AdNetworksManager::OnDestroy() { _tryShowBannerAfterPolicyRoutine.Stop(); }

void AdNetworksManager::Initialize(AdSettings& liveSettings, AdShowRelay onAdShow,
                                   AdRelay onAdDisplayed, AdRelay onAdClicked, AdRelay onAdHidden) {
  // Once InitRoutine has moved the status on, a further call changes nothing, so the providers and
  // relays of the first call stay in place.
  if (initialisationStatus != InitialisationStatus::NOT_INITIALISED) return;
  // Must be set before the routines below start, since StartVungleFpdIntegration and InitRoutine
  // both dereference it.
  settings = &liveSettings;
  // Both providers exist from here on but are not initialised yet, so AreProvidersInitialized can
  // be polled without null checks by the routines started next.
  _adAdmobProvider = std::make_unique<AdAdmobProvider>();
  _adMaxProvider = std::make_unique<AdMaxProvider>();
  StartRoutine(WaitForUserServiceInitialization());
  StartRoutine(StartVungleFpdIntegration());

  _onResumeAds = std::make_shared<BriskoSDK::OnResumeAds>(
      settings->isShowInterOnResume, Action{this, [this] { ShowInterstitialFromResume(); }});
  // Adds start-up as a condition of the resume interstitial: a return from the background during
  // loading does not ask for an ad.
  _onResumeAds->AddAdsAllowChecker({this, &AdNetworksManager::IsInitialised});
  StartRoutine(InitRoutine({onAdShow, onAdDisplayed, onAdClicked, onAdHidden}));
}

// A stage that never completes keeps the ads off, and holds up nothing else.
Routine AdNetworksManager::InitRoutine(Relays relays) {
  // The order of the stages matters: ad units have to be in the settings before the providers read
  // them, and the providers' stage creates the loader that the banner uses.
  initialisationStatus = InitialisationStatus::IN_PROGRESS;
  co_await FetchAdUnits();
  // Checked after the fetch because ApplySettings may have changed the settings. The routine is
  // not awaited; it waits for INITIALISED by itself, so awaiting it here would block start-up
  // forever.
  if (settings->earlyInterEnabled && settings->interEarlyIsShowByTimer) {
    StartRoutine(ShowingEarlyInter(static_cast<float>(settings->interEarlyDelay)));
  }
  co_await StartProviders();
  AdsCounters::Init();
  CreateBanner();
  RelayProviderEvents(relays);
  // Comes last because IsInitialised is the guard behind which other methods dereference the
  // banner and the provider without checking them.
  initialisationStatus = InitialisationStatus::INITIALISED;
}

Routine AdNetworksManager::FetchAdUnits() {
  // The API object is handed over in the next step, so the service must be up, and the user
  // service must have finished its getters.
  co_await Until{[this] { return _apiService->IsInitialized() && _userService->IsGettersDone(); }};
  _remoteAdUnitsInitializer->Initialise(_apiService->BriskoApi());
  co_await Until{[this] { return _remoteAdUnitsInitializer->IsInitialised(); }};
  _remoteAdUnitsInitializer->ApplySettings(*settings);
  // An empty list counts as all blank too, so the multi-interstitial list always ends up with at
  // least one entry, the single interstitial id. A list with even one filled id is kept as it is,
  // blanks included.
  if (std::ranges::all_of(settings->multiInterIdentifiers, IsBlank)) {
    settings->multiInterIdentifiers = {settings->interIdentifier};
  }
}

Routine AdNetworksManager::StartProviders() {
  Mediation().SetVerboseLogging(false);
  // Nothing below runs before consent is settled: the opt-out flag is read after this wait and
  // given to both providers ahead of their Initialize.
  co_await Until{[this] { return _userService->IsConsentSet(); }};
  const bool doNotSell = _userService->IsCPPAOptedOut();
  _adMaxProvider->SetDoNotSell(doNotSell);
  _adAdmobProvider->SetDoNotSell(doNotSell);

  // Kept as a member because CreateBanner later binds a raw pointer to it.
  adLoader = std::make_unique<Ads::AdsLoaderAmazon>(
      settings->amazonAppId, settings->amazonBannerSlotId, settings->amazonInterstitialSlotId,
      settings->amazonRewardedVideoSlotId);
  SetDataProcessingOptions({"LDU"}, 0, 0);

  // The providers receive the veto check itself, not its present answer, so checkers added or
  // removed later still count.
  const AdTypePredicate isAllowed{this, &AdNetworksManager::IsAdsAllowed};
  _adMaxProvider->Initialize(*settings, isAllowed, *this, _uiEvent);
  _adAdmobProvider->Initialize(*settings, isAllowed, *this, _uiEvent);
  co_await Until{[this] { return AreProvidersInitialized(); }};
}

// Needs Initialize to have created both providers; it dereferences them unchecked.
bool AdNetworksManager::AreProvidersInitialized() const {
  return _adMaxProvider->IsInitialized() && _adAdmobProvider->IsInitialized();
}

// Subscribes to the Max provider only. It runs once, at the end of start-up; a second run would
// deliver every event twice.
void AdNetworksManager::RelayProviderEvents(const Relays& relays) {
  const auto relayShow = [&](Event<bool>& event, AdType type) {
    // The relay is copied into the handler, since the Relays object belongs to the start-up
    // coroutine and is gone when ads are shown later.
    event.Add([to = relays.show, type](bool isShown) { to(type, isShown); });
  };
  const auto relay = [](platform::AdEvent& event, AdType type, AdRelay to) {
    event.Add([to, type](const std::string&, const AdInfo& info) { to(type, info); });
  };
  IAdProvider& provider = *_adMaxProvider;
  relayShow(provider.OnInterstitialShow, AdType::Interstitial);
  relay(provider.OnInterstitialDisplayed, AdType::Interstitial, relays.displayed);
  relay(provider.OnInterstitialClicked, AdType::Interstitial, relays.clicked);
  relay(provider.OnInterstitialHidden, AdType::Interstitial, relays.hidden);
  relayShow(provider.OnRewardedShow, AdType::Rewarded);
  relay(provider.OnRewardedClicked, AdType::Rewarded, relays.clicked);
  relay(provider.OnRewardedHidden, AdType::Rewarded, relays.hidden);
  provider.OnAdRevenuePaid.Add(this, &AdNetworksManager::OnAdRevenuePaid);
  provider.OnAdClicked.Add(this, &AdNetworksManager::OnAdClicked);
}

Routine AdNetworksManager::WaitForStatusCall() {
  co_await Until{
      [this] { return _apiService->IsInitialized() && _apiService->IsStatusComplete(); }};
}

// Hands the user id and consent to both providers, which is possible only when the user service,
// the providers and the backend's status call are all ready, in whatever order they finish.
Routine AdNetworksManager::WaitForUserServiceInitialization() {
  co_await Until{[this] { return _userService->IsInitialized() && AreProvidersInitialized(); }};
  co_await WaitForStatusCall();
  IAdProvider* const providers[] = {_adMaxProvider.get(), _adAdmobProvider.get()};
  for (IAdProvider* provider : providers) {
    provider->SetUser(_userService->UserId());
    provider->SetConsent(_userService->HasUserConsent());
  }
}

Routine AdNetworksManager::StartVungleFpdIntegration() {
  if (!settings->isVungleFpdEnabled) co_return;
  co_await WaitForStatusCall();
  VungleFpdIntegration().SetData(_apiService->LFTString());
}

void AdNetworksManager::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                 int country, int state) {
  platform::Get<platform::AdAudience>().SetDataProcessingOptions(options, country, state);
}

// A pause is handled at once, because the process may be suspended before a delayed call could
// run. A resume is put off by kResumeDelay, and a second resume within that time replaces the
// first, so the two are handled as one.
void AdNetworksManager::OnPause(bool paused) {
  if (paused) return HandlePause(true);
  _onResumeRoutine.Stop();
  _onResumeRoutine = RunAfter(kResumeDelay, [this] { HandlePause(false); });
}

// Pauses can arrive before or during start-up, hence the null checks on what Initialize and its
// routine create. The counters exist since OnCreate.
void AdNetworksManager::HandlePause(bool paused) {
  if (_banner) _banner->OnPause(paused);
  if (_adMaxProvider) _adMaxProvider->OnPause(paused);
  _adsCounters->OnPause(paused);
  if (_onResumeAds) _onResumeAds->OnPause(paused, *this);
  if (paused) AdsUtils::OnSessionEnd();
}

void AdNetworksManager::OnAdRevenuePaid(const std::string&, const AdInfo& info) {
  LogAdEvent("ad_impression", info, 0);
}

// Logs the click at once with the free space measured at load, then, if the settings ask for it,
// logs a second event after a delay with the free space measured after the impression.
void AdNetworksManager::OnAdClicked(const std::string& adUnitId, const AdInfo& info) {
  LogAdEvent("ad_clicked", info, _adMaxProvider->GetImpressionStats(info).FreeSpaceLoadedMB);
  if (!settings->shouldSendPostImpressionEvent) return;
  _adMaxProvider->OnAdPostImpression(adUnitId, info);
  // The info is captured by value, as the reference passed in need not live until the delay is
  // over.
  RunAfter(settings->postImpressionEventDelay, [this, info] {
    LogAdEvent("ad_post_impression_stats", info,
               _adMaxProvider->GetImpressionStats(info).FreeSpacePostImpressionMB);
  });
}

// Shared by the impression, click and post-impression events. Without ad information the event is
// dropped with a log line; without analytics it is dropped silently.
void AdNetworksManager::LogAdEvent(const std::string& eventKey, const AdInfo& info, int freeSpace) {
  if (!info) return Log(eventKey + " was not sent: the SDK gave no ad information");
  if (!_analytics) return;
  _analytics->LogAdImpression(eventKey, {.platform = "MaxAds",
                                         .source = info->networkName,
                                         .placementID = info->adUnitId,
                                         .placementType = info->adFormat,
                                         .payableAmount = info->revenue,
                                         .precision = info->revenuePrecision,
                                         .networkPlacement = info->networkPlacement,
                                         .placement = info->placement,
                                         .creativeIdentifier = info->creativeId,
                                         .userId = _userService->UserId(),
                                         .idfv = _userService->Idfv(),
                                         .idfa = _userService->IDFA(),
                                         .isHT = ToText(_userService->IsHT()),
                                         .bkImpressionId = _adMaxProvider->BuildImpressionId(info),
                                         .free_space = freeSpace});
}

void AdNetworksManager::_CheckMediationDebuggerShow(int touchCount) {
  if (touchCount > 4) Mediation().ShowDebugger();
}

void AdNetworksManager::Log(std::string_view text) { hx::Log::Info("###AdNetworks: {}", text); }

}  // namespace BriskoSDK
