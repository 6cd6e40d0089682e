#pragma once

#include <span>
#include <string>

#include "ads/purchase_activity.h"
#include "base/event.h"
#include "sdk/core/bk_service.h"
#include "sdk/purchases/brisko_iap_product.h"
#include "sdk/purchases/iap_provider_base.h"
#include "sdk/purchases/iap_settings.h"

namespace BriskoSDK {

class AdService;
class IAPManager;
class UserService;

/// The kit's entry for in-app purchases: its settings, the guards in front of every purchase, the
/// prices for the buttons and the registration of the product handlers.
class IAPService final : public BKService, public IPurchaseActivity {
 public:
  static constexpr const char* kServiceName = "IAPService";

  using OnStarted = hx::Callback<void(const std::string& productId, bool isPackage)>;

  IAPSettings _default_settings;
  hx::Ref<UserService> _userService;
  hx::Ref<AdService> _adService;

  hx::Event<bool> PurchaseProcessStarted;
  hx::Event<> ProductsUpdated;

  ~IAPService() override;

  const IAPSettings& Settings() const { return _settings; }
  hx::Ref<IAPManager> Manager() const { return iapManager; }

  void Initialize() override;
  void UpdateFromRemoteConfig(const std::string& jsonData) override;
  std::string GetDefaultConfigJson() const override;

  bool IsPurchaseInProgress() const;
  bool IsPurchaseInProgressDelayed() const override;

  /// Checks the guards in order, and fails with the first one's reason.
  void BeginPurchase(hx::Ref<BriskoIAPProduct> product, PurchaseSuccess onSuccess = {},
                     PurchaseFailure onFailure = {}, OnStarted onStarted = {});
  /// Enabled, initialised, idle, with a provider, and with the product handlers registered.
  bool IsReady() const;
  /// Enabled and initialised, with a provider that has its products and prices, and with the
  /// product handlers registered: a purchase begun now reaches the store.
  bool IsStoreReady() const;
  bool TryBeginPurchaseProcess();
  void PurchaseProduct(const std::string& productId, PurchaseSuccess onSuccess,
                       PurchaseFailure onFailure, bool isPackage);
  void EndPurchaseProcess();
  void ForceEndPurchaseProcess();
  std::string GetActiveManagerType() const;
  void RestorePurchases(RestoreComplete onComplete, RestoreFailure onFailure);
  std::string GetLocalizedPrice(const std::string& productId) const;
  void RegisterProductHandlers(std::span<IIAPHandler* const> handlers,
                               const hx::Tracked* owner = nullptr);
  /// The "purchase" event, with the price when it can be read.
  void TrackPurchaseEvent(const std::string& itemId, bool isPackage);

 private:
  void LogError(const std::string& message) const;
  void Unsubscribe();
  /// Needs the manager.
  bool AreHandlersRegistered() const;

  IAPSettings _settings;
  hx::Ref<IAPManager> iapManager;
  hx::Callback<void(bool)> _processForwarder;
  hx::Action _productsForwarder;
};

}  // namespace BriskoSDK
