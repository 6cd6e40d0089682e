/*
 * Runs the booster from the remote switch to its expiry. With the switch on, start loads the
 * notice and begins a routine that waits for the services, has the model fetch its configuration
 * and registers the ad vetoes. The update step watches the running booster; on expiry it clears
 * it, starts that routine again and shows the notice. A request to offer the booster opens the
 * offer, shows the confirmation if a booster is running, or waits for the configuration. With the
 * switch off the model is never made, so methods test _isEnabled or the pointer before using it.
 */
#include "studio/zolmeta/zolmeta.h"

#include "ads/ad_service.h"
#include "backend/api_service.h"
#include "engine/scene/time.h"
#include "sdk/core/brisko_meta.h"
#include "shared/routines.h"
#include "studio/app/tarsen_app.h"
#include "studio/zolmeta/coin_booster_confirmation_popup.h"
#include "studio/zolmeta/coin_booster_popup.h"
#include "studio/zolmeta/notifications_popup.h"
#include "studio/zolmeta/zolmeta_container.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;
using BriskoSDK::AdService;
using BriskoSDK::AdType;
using BriskoSDK::BriskoMeta;

namespace {

constexpr float kDependencyPoll = 0.1f;
constexpr float kNoticeDelay = 0.5f;
constexpr float kConfirmationSeconds = 3;
constexpr float kRetryDelay = 1;

// Real time, so a booster keeps running down while game time is slowed or paused.
float UnscaledNow() { return static_cast<float>(Time::Real()); }

// The expiry notice is not counted, so it holds no ads back.
bool AnyPopupActive() { return OfferPopup::IsActive || ConfirmationPopup::IsActive; }

}  // namespace

void Zolmeta::AwakeSingleton() {
  const Ref<App::TarsenApp> app = App::TarsenApp::instance();
  const auto config = app ? app->RemoteGameConfig() : nullptr;
  // Read once: a missing app or configuration means off, and a later fetch does not change it.
  _isEnabled = config && config->GetValue<bool>(kRemoteSwitch, false);
  if (!_isEnabled) return;
  _metaContainer = ZolmetaContainer::Load(true);
  coinBoosterHandler = std::make_unique<BoosterModel>();
  if (const Ref<BriskoMeta> root = BriskoMeta::Existing()) {
    adService = root->GetService<AdService>(false);
    apiService = root->GetService<BriskoSDK::APIService>(false);
  }
}

void Zolmeta::HandleStart() {
  if (!_isEnabled) return;
  // Called for its effect: the notice is loaded and cached before it is first needed.
  NotificationsPopup();
  StartCoinBoosterFlow();
}

void Zolmeta::StartCoinBoosterFlow() {
  if (!coinBoosterHandler->BoosterData()) StartRoutine(WaitCoinBoosterConfig());
}

Routine Zolmeta::WaitCoinBoosterConfig() {
  while (!BriskoMeta::IsInitialized()) co_await Seconds{kDependencyPoll};
  while (!apiService || !apiService->IsStatusComplete()) co_await Seconds{kDependencyPoll};
  coinBoosterHandler->Setup();
  co_await Until([this] { return coinBoosterHandler && coinBoosterHandler->IsReady(); });
  co_await Until([this] { return adService && AdService::FindManager(); });
  // Later runs of this routine, after each booster, must not add the vetoes again.
  if (_vetoesRegistered) co_return;
  _vetoesRegistered = true;
  const auto manager = AdService::FindManager();
  manager->AddAdsAllowChecker(BriskoSDK::AdTypePredicate(this, &Zolmeta::IsIntersGranted));
  manager->EarlyAddAllowedCondition({this, &Zolmeta::IsEarlyIntersGranted});
}

void Zolmeta::HandleUpdate() {
  if (!_isEnabled || !coinBoosterHandler) return;
  const auto& booster = coinBoosterHandler->BoosterData();
  // Expiry is not tested during an ad pause, because the booster's clock stands still then.
  if (!booster || coinBoosterHandler->IsPausedForAds() || !booster->IsExpired(UnscaledNow())) {
    return;
  }
  // The reset comes first, as StartCoinBoosterFlow does nothing while the model holds a booster.
  // `booster` refers into the model and must not be read after this.
  coinBoosterHandler->ResetBoosterData();
  StartCoinBoosterFlow();
  Routines::ActionDelayed({this,
                           [this] {
                             if (const auto notice = NotificationsPopup()) notice->Open();
                           }},
                          kNoticeDelay);
}

void Zolmeta::HandleDestroy() {
  // The vetoes are taken off with callbacks built from the same object and methods that registered
  // them.
  if (const auto manager = AdService::FindManager(); manager && _vetoesRegistered) {
    manager->RemoveAdsAllowChecker(BriskoSDK::AdTypePredicate(this, &Zolmeta::IsIntersGranted));
    manager->EarlyRemoveAllowedCondition({this, &Zolmeta::IsEarlyIntersGranted});
  }
  if (coinBoosterHandler) coinBoosterHandler->Dispose();
}

bool Zolmeta::IsIntersGranted(AdType adType) const {
  // Other types pass, among them the rewarded video that the offer itself asks for.
  if (adType == AdType::Interstitial || adType == AdType::Audio) return !AnyPopupActive();
  return true;
}

bool Zolmeta::IsEarlyIntersGranted() const { return !AnyPopupActive(); }

template <class Popup>
Ref<Popup> Zolmeta::LoadPopup(Ref<Popup>& cache) {
  // With the switch off this returns the empty cache, which is why callers test the result.
  if (cache || !_isEnabled) return cache;
  cache = Popup::Load(true);
  if (_metaContainer) {
    if (const Ref<UiRect> origin = _metaContainer->OriginToSpawn()) {
      cache->Owner().SetParent(origin->Owner(), Keep::LocalPose);
    }
  }
  return cache;
}

Ref<OfferPopup> Zolmeta::CoinBoosterPopup() { return LoadPopup(_coinBooster); }

Ref<ConfirmationPopup> Zolmeta::CoinBoosterConfirmationPopup() {
  return LoadPopup(_coinBoosterConfirmation);
}

Ref<ExpiryNotice> Zolmeta::NotificationsPopup() { return LoadPopup(_notificationsPopup); }

void Zolmeta::ShowBoosterPopup() {
  if (!_isEnabled) return;
  if (!coinBoosterHandler->IsReady()) {
    Routines::StartRoutine(WaitUntilReadyAndShow());
    return;
  }
  const auto& booster = coinBoosterHandler->BoosterData();
  // A running booster is confirmed again, not offered twice. One that has expired but is not yet
  // reset by the update step gets the offer.
  if (booster && !booster->IsExpired(UnscaledNow())) return ShowConfirmationPopup();
  if (const auto popup = CoinBoosterPopup()) popup->Show();
}

Routine Zolmeta::WaitUntilReadyAndShow() {
  // Waits for IsOn and not just IsReady, since the offer's Show does nothing until the popup time
  // and the duration are both above 0.
  co_await Until([this] { return coinBoosterHandler->IsOn(); });
  co_await Seconds{kRetryDelay};
  ShowBoosterPopup();
}

void Zolmeta::ShowConfirmationPopup() {
  if (const auto popup = CoinBoosterConfirmationPopup()) popup->Show({}, kConfirmationSeconds);
}

void Zolmeta::SetWorldCameraMode(bool value) {
  if (_metaContainer) _metaContainer->SetUseWorldCamera(value);
}

}  // namespace TarsenSDK::Zolmeta
