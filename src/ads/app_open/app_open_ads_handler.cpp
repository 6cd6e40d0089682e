/*
 * Takes app-open ads from launch to revenue report. At launch it waits for a network and the
 * backend's status, counts the session and, if the user qualifies, loads an ad and may show it.
 * Later returns from the background arrive in OnPause, which either closes off a show or counts
 * towards the next one. While an ad is up, _isShowing vetoes other ads, and OnAdEnded clears it
 * and loads the next ad. The ad's events may come on other threads, so they are queued to the main
 * thread before they touch this state.
 */
#include "ads/app_open/app_open_ads_handler.h"

#include "ads/ad_sdks.h"
#include "ads/ad_service.h"
#include "ads/purchase_activity.h"
#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "platform/device.h"
#include "platform/network.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/fraud_block.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/main_thread_dispatcher.h"

namespace BriskoSDK {

using namespace hx;

namespace {

constexpr const char* kSessionsKey = "app_open_total_sessions";
constexpr const char* kLastLoginKey = "app_open_last_login_time";
constexpr const char* kAdFormat = "app_open_ads";
/// Lets the banner leave the screen before the ad comes.
constexpr float kPauseBeforeAd = 0.3f;

void Note(std::string_view line, Log::Level level = Log::Level::Info) {
  Log::Write(level, "[AppOpenAdsController] " + std::string(line));
}

bool IsOnline() {
  return platform::Get<platform::Network>().GetReachability() != platform::Reachability::None;
}

bool IsFraudBlocked() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  // The handler is asked only once its component is initialised; until then the answer is no.
  return root && root->IsMetaComponentInitialized<IFraudBlock>() &&
         root->GetHandler<IFraudBlock>()->IsBlocked();
}

bool IsPurchaseInProgress() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  const Ref<IPurchaseActivity> purchases =
      root ? root->GetService<IPurchaseActivity>(false) : nullptr;
  return purchases && purchases->IsPurchaseInProgressDelayed();
}

}  // namespace

void AppOpenAdsHandler::Initialize() {
  // The manager is tested first, so the flag stays false when nothing could be registered. The
  // exchange keeps a second Initialize from adding another entry, of which OnDestroy would remove
  // only one.
  if (Manager() && !std::exchange(_appOpenAdsAllowCheckersRegistered, true)) {
    _adService->AddAdsAllowChecker(
        AdTypePredicate{this, &AppOpenAdsHandler::IsAppOpenAdsAllowedForAdType});
  }
  StartRoutine(PreInit());
}

void AppOpenAdsHandler::OnDestroy() {
  if (!_appOpenAdsAllowCheckersRegistered || !_adService) return;
  // Checkers are removed by equality, so this builds the same predicate, from the same object and
  // method, as Initialize did.
  _adService->RemoveAdsAllowChecker(
      AdTypePredicate{this, &AppOpenAdsHandler::IsAppOpenAdsAllowedForAdType});
}

Ref<AdNetworksManager> AppOpenAdsHandler::Manager() const {
  return _adService ? _adService->GetAdNetworksManager() : nullptr;
}

bool AppOpenAdsHandler::IsReady() const {
  return Enabled() && _initialized && !_isWaitingColdStart && IsAdAvailable();
}

bool AppOpenAdsHandler::IsAdAvailable() const {
  return _appOpenAd && _appOpenAd->CanShow() && WallClock::LocalNow() < _expireTime;
}

bool AppOpenAdsHandler::IsAppOpenAdsAllowedForAdType(AdType type) const {
  // With no ad up and the cold launch undecided, Banner gives false and Interstitial gives true.
  return !_isShowing && !(type == AdType::Banner && _isWaitingColdStart);
}

void AppOpenAdsHandler::NotifyBannerPolicyMayAllowShow() {
  const Ref<AdNetworksManager> manager = Manager();
  if (!manager) return;
  manager->ShowBanner("");
  manager->RequestTryShowBannerAfterPolicyMayAllow();
}

Routine AppOpenAdsHandler::PreInit() {
  if (co_await WaitForNetwork() && _apiService) {
    // CountSessionAndActivate asks whether the user is trusted, so the backend's status has to be
    // complete first.
    co_await Until{[this] { return _apiService->IsStatusComplete(); }};
    _initialized = CountSessionAndActivate();
  }
  if (!_initialized) {
    // _isWaitingColdStart starts out true, so an inactive handler must clear it too, or the banner
    // would stay refused.
    EndColdStartWait();
    co_return OnInitializationSuccess();
  }
  // Reported before the ad loads, so start-up does not wait out the seconds that the cold launch
  // may take.
  OnInitializationSuccess();
  LoadAd();
  co_await TryShowColdLaunchAds();
}

Task<bool> AppOpenAdsHandler::WaitForNetwork() {
  const double deadline = Time::Real() + config->timeWaitStart;
  co_await Until{[deadline] { return IsOnline() || Time::Real() >= deadline; }};
  // Tested afresh, because the wait ends either on a connection or on the deadline.
  co_return IsOnline();
}

bool AppOpenAdsHandler::CountSessionAndActivate() {
  // Sessions count only while the feature is on and the user is highly trusted. With a minimum of
  // 3 and 2 stored, this launch stores 3 and activates; with 1 stored it does not.
  if (!Enabled() || !_apiService->IsHighlyTrustedUser()) return false;
  totalSessionsPlayed = SaturatingAdd(Stored::GetInt(kSessionsKey), 1);
  Stored::SetInt(kSessionsKey, totalSessionsPlayed);
  Stored::Flush();
  return totalSessionsPlayed >= config->minSessionsToActivate;
}

void AppOpenAdsHandler::EndColdStartWait() {
  _isWaitingColdStart = false;
  NotifyBannerPolicyMayAllowShow();
}

Routine AppOpenAdsHandler::TryShowColdLaunchAds() {
  // The absence test comes last because it also stores this launch's time, which therefore happens
  // only when cold-launch ads are enabled.
  if (!Enabled() || !config->isColdLaunchEnabled || !NoteLaunchAndTestAbsence()) {
    co_return EndColdStartWait();
  }
  const auto haveAdsStarted = [this] { return Manager() && Manager()->IsInitialised(); };
  const double deadline = Time::Now() + WAIT_ADS_THRESHOLD_IN_SEC;
  co_await Until{[&] { return (IsAdAvailable() && haveAdsStarted()) || Time::Now() >= deadline; }};

  _isWaitingColdStart = false;
  if (!haveAdsStarted()) {
    Note("[TryShowColdLaunchAds] AdNetworksManager not initialised not showing ads");
  } else if (!IsAdAvailable()) {
    Note("[TryShowColdLaunchAds] App open ad not available");
  } else {
    ShowAd();
  }
  // ShowAd can decline, for example on a fraud block, and then nothing else would ask for the
  // banner. After a real show, the end of the ad does.
  if (!_isShowing) NotifyBannerPolicyMayAllowShow();
}

// Gives whether the previous launch is recent enough for an ad.
bool AppOpenAdsHandler::NoteLaunchAndTestAbsence() const {
  const DateTime now = WallClock::LocalNow();
  // On the first launch nothing is stored, so the current time stands in and the absence is about
  // zero. Text that cannot be read becomes the earliest date, an absence too long for an ad.
  const DateTime previous =
      DateTime::Parse(Stored::GetString(kLastLoginKey, now.Format())).value_or(DateTime::Min());
  // This overwrites the previous launch's time, so it must come after the read above.
  Stored::SetString(kLastLoginKey, now.Format());
  Stored::Flush();
  return (now - previous).TotalSeconds() < config->maxAbsenceIntervalInSec;
}

void AppOpenAdsHandler::OnPause(bool paused) {
  // Other ads and the store pause the app too, and coming back from them is no launch.
  const Ref<AdNetworksManager> manager = Manager();
  if (!_initialized || !manager || manager->IsShowingInterstitial() ||
      manager->IsShowingRewarded() || IsPurchaseInProgress()) {
    return;
  }
  // The handler's own ad pauses the app as well. The resume that follows it clears _isShowing and
  // is not counted as a wake-up.
  if (paused) {
    cooldownStartTimeStamp = WallClock::LocalNow();
  } else if (std::exchange(_isShowing, false)) {
    NotifyBannerPolicyMayAllowShow();
  } else {
    wakeUpTimeStamp = WallClock::LocalNow();
    ++wakeUpsPerformed;
    if (IsSoftLaunchDue()) ShowAd();
  }
}

bool AppOpenAdsHandler::IsSoftLaunchDue() const {
  // Both times start at the latest possible date, so a resume with no noted pause gives a hugely
  // negative time away and no ad.
  const double secondsAway = (wakeUpTimeStamp - cooldownStartTimeStamp).TotalSeconds();
  // With a minimum of 3 returns and a cooldown of 30, the third return is due after 45 seconds
  // away. After only 10 seconds it is not, but it still counts, so the fourth may be due.
  return Enabled() && config->isSoftLaunchEnabled &&
         secondsAway >= config->softLaunchCooldownInSec &&
         config->minAmountOfWakeUpsToActivate != 0 &&
         wakeUpsPerformed >= config->minAmountOfWakeUpsToActivate;
}

void AppOpenAdsHandler::LoadAd() {
  // The member is emptied before Destroy, so an end event from the old ad no longer matches the
  // current one.
  if (const auto previous = std::exchange(_appOpenAd, nullptr)) previous->Destroy();
  if (config->adUnitId.empty())
    return Note("App open ad unit ID is missing. Cannot load.", Log::Level::Error);
  const auto onDone = [this](const platform::Result<std::shared_ptr<platform::AppOpenAd>>& result) {
    // A load can succeed and still bring no ad, which is treated as a failure.
    if (result.Ok() && result.value) return OnAdLoaded(result.value);
    Note("App open ad failed to load: " + result.error.value_or("no ad"), Log::Level::Error);
  };
  platform::Get<platform::AppOpenAdNetwork>().Load(config->adUnitId, {this, onDone});
}

void AppOpenAdsHandler::OnAdLoaded(std::shared_ptr<platform::AppOpenAd> ad) {
  _appOpenAd = ad;
  _expireTime = WallClock::LocalNow() + TimeSpan::FromHours(APP_OPEN_AD_EXPIRE_HOURS);

  // These may run on any thread, and after the ad has been replaced.
  const Action end{this, [this, own = std::weak_ptr(ad)] {
                     // A strong pointer would make the ad own itself through its own events. The
                     // null test is needed because an expired pointer would equal an empty
                     // _appOpenAd, and the end of a destroyed ad would then be handled as the
                     // current one's.
                     if (_appOpenAd && own.lock() == _appOpenAd) OnAdEnded();
                   }};
  const Source source{ad->adUnitId, ad->responseId, ad->sourceName};
  ad->paid.Add(this, [this, source](const platform::AdValue& value) {
    // Source and value are copied, since the reference may be gone when the queue runs this. There
    // is no test for the current ad here: what a replaced ad earned still counts.
    MainThreadDispatcher::EnqueueStatic({this, [=, this] { ReportRevenue(source, value); }});
  });
  ad->closed.Add([end] { MainThreadDispatcher::EnqueueStatic(end); });
  ad->failedToOpen.Add([end](const std::string& error) {
    Note("App open ad failed to open full screen content: " + error, Log::Level::Error);
    MainThreadDispatcher::EnqueueStatic(end);
  });
}

void AppOpenAdsHandler::ShowAd() {
  if (!_appOpenAd) return Note("App open ad is not ready yet.");
  // Either refusal leaves the wake-up count untouched, so the next return from the background can
  // try again.
  if (IsFraudBlocked() || !_appOpenAd->CanShow()) return;
  OnReadyToShow.Raise();
  wakeUpsPerformed = 0;
  // Set before the routine starts, so other ads are already refused while the banner is being
  // hidden.
  _isShowing = true;
  _showRoutine.Stop();
  _showRoutine = StartRoutine(ShowRoutine());
}

Routine AppOpenAdsHandler::ShowRoutine() {
  if (const Ref<AdNetworksManager> manager = Manager()) {
    manager->HideBanner();
    const double deadline = Time::Real() + HideBannerBeforeAppOpenMaxWaitSec;
    // A banner that does not go away holds the ad up for at most five seconds; then the ad shows
    // regardless.
    co_await Until{[&] { return !manager->IsBannerShowing() || Time::Real() >= deadline; }};
    co_await Seconds{kPauseBeforeAd};
  }
  if (_appOpenAd) {
    _appOpenAd->Show();
    // Normally the ad's closed or failed event leads to OnAdEnded, which stops this routine during
    // the wait. Getting past it means that the SDK stayed silent, and the end is then handled here
    // so that the veto on other ads does not last.
    co_await OutwaitSilentSdk();
  }
  Note("The SDK did not report the end of the ad", Log::Level::Warning);
  OnAdEnded();
}

void AppOpenAdsHandler::OnAdEnded() {
  // Without this, a routine still waiting on the SDK would later end the same ad a second time.
  _showRoutine.Stop();
  // Must be cleared before the banner is requested below, or this handler's own veto would refuse
  // it.
  _isShowing = false;
  if (_adService) _adService->OnAdsWatch();
  LoadAd();
  OnAdClosed.Raise();
  NotifyBannerPolicyMayAllowShow();
}

void AppOpenAdsHandler::ReportRevenue(const Source& source, const platform::AdValue& value) const {
  // _apiService needs no test here: ads load only after PreInit has found it. The amount goes out
  // in millionths, so 0.0025 of a currency unit is sent as 2500.
  if (const Ref<BriskoApi::BKAPI> client = _apiService->BriskoApi(); client && _adService) {
    client->PostAdMobRevenue({.eventId = source.responseId,
                              .amount = ToText(value.micros),
                              .network = source.name,
                              .adUnitFormat = kAdFormat,
                              .adPlacement = "none",
                              .adUnitId = source.adUnitId,
                              .adUnitName = source.name,
                              .countryCode = platform::Get<platform::Device>().Facts().region},
                             _adService->Settings().adMobRevenueTokenSecret);
  }
  // Analytics gets its own report, even when the backend client or the ad service is absent.
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!root || !root->analytics) return;
  root->analytics->LogCustomAdImpression("ad_impression_custom",
                                         {.placementID = config->adUnitId,
                                          .placementType = kAdFormat,
                                          .payableAmount = static_cast<double>(value.micros),
                                          .precision = value.precision});
}

}  // namespace BriskoSDK
