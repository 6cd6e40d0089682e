#pragma once

#include <memory>

#include "ads/ad_types.h"
#include "studio/util/singleton_plain.h"
#include "studio/zolmeta/coin_booster_handler.h"

namespace BriskoSDK {
class AdService;
class APIService;
}  // namespace BriskoSDK

namespace TarsenSDK::Zolmeta {

class CoinBoosterConfirmationPopup;
class CoinBoosterPopup;
class NotificationsPopup;
class ZolmetaContainer;
// The root's accessors carry the classes' own names.
using OfferPopup = CoinBoosterPopup;
using ConfirmationPopup = CoinBoosterConfirmationPopup;
using ExpiryNotice = NotificationsPopup;
using BoosterModel = CoinBoosterHandler;

/// The studio booster's root, made once by the app shell. It reads the remote switch, fetches the
/// configuration, keeps interstitials and audio ads away while its popups are open, ends the
/// booster when its time is up, and takes every request to offer it.
class Zolmeta final : public SingletonPlain<Zolmeta> {
 public:
  static constexpr const char* kRemoteSwitch = "coin_booster_enabled";

  bool IsEnabled() const { return _isEnabled; }
  hx::Ref<BoosterModel> CoinBoosterHandler() const { return coinBoosterHandler.get(); }
  // Each is loaded into the kit's canvas at its first use.
  hx::Ref<OfferPopup> CoinBoosterPopup();
  hx::Ref<ConfirmationPopup> CoinBoosterConfirmationPopup();
  hx::Ref<ExpiryNotice> NotificationsPopup();

  /// Every request to offer the booster comes here.
  void ShowBoosterPopup();
  void ShowConfirmationPopup();
  /// The two ad vetoes: no interstitial or audio ad while a booster popup is open.
  bool IsIntersGranted(BriskoSDK::AdType adType) const;
  bool IsEarlyIntersGranted() const;
  void SetWorldCameraMode(bool value);

 protected:
  void AwakeSingleton() override;
  void HandleStart() override;
  void HandleUpdate() override;
  void HandleDestroy() override;

 private:
  void StartCoinBoosterFlow();
  hx::Routine WaitCoinBoosterConfig();
  hx::Routine WaitUntilReadyAndShow();
  template <class Popup>
  hx::Ref<Popup> LoadPopup(hx::Ref<Popup>& cache);

  bool _isEnabled = false;
  bool _vetoesRegistered = false;
  hx::Ref<ZolmetaContainer> _metaContainer;
  hx::Ref<OfferPopup> _coinBooster;
  hx::Ref<ConfirmationPopup> _coinBoosterConfirmation;
  hx::Ref<ExpiryNotice> _notificationsPopup;
  std::unique_ptr<BoosterModel> coinBoosterHandler;
  hx::Ref<BriskoSDK::AdService> adService;
  hx::Ref<BriskoSDK::APIService> apiService;
};

}  // namespace TarsenSDK::Zolmeta
