#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/store_purchases.h"
#include "sdk/purchases/iap_provider_base.h"
#include "sdk/purchases/iap_settings.h"

namespace BriskoSDK {

class Purchases;
class UserService;

/// The provider over the store-purchase service. It waits a while for the user's ids, configures
/// the store, then fetches the offerings until a current one with packages is in.
class IAPRevenueCatProvider final : public IAPProviderBase {
 public:
  static constexpr float kDependencyWait = 20;
  static constexpr float kOfferingsRetry = 5;
  static constexpr char kDefaultUser[] = "default_user";

  /// Finds or adds the store's component on the host's object.
  IAPRevenueCatProvider(IAPSettings settings, hx::Ref<UserService> userService,
                        hx::Component& iapManager);
  ~IAPRevenueCatProvider() override;

  void Initialize() override;
  void PurchasePackage(const std::string& packageId, PurchasePaid onSuccess,
                       PurchaseFailure onFailure) override;
  void PurchaseProduct(const std::string& productId, PurchasePaid onSuccess,
                       PurchaseFailure onFailure) override;
  void Restore(RestoreComplete onComplete, RestoreFailure onFailure) override;
  std::string GetLocalizedPrice(const std::string& packageId) override;
  void OnUpdate() override;
  /// Configured, with a current offering.
  bool IsInitialized() const override;
  void Cleanup() override;
  std::string TypeName() const override { return "IAPRevenueCatProvider"; }

  bool IsAmazon();
  bool AreDependenciesReady() const;
  void SetupRevenueCatPurchases();
  std::string GetApiKeyForPlatform();
  std::string GetBestAvailableUserId() const;
  void TrySetUserAttributes();
  void TryFetchOfferings();

 private:
  hx::Routine FetchOfferingsUntilAvailable();
  /// Hands a purchase's result on under the id that was asked for.
  platform::StorePurchases::OnPurchase Settle(const std::string& asked, const std::string& failure,
                                              PurchasePaid onSuccess, PurchaseFailure onFailure);
  const platform::StorePackage* FindPackage(const std::string& packageId) const;
  bool HasPackages() const;

  hx::Ref<Purchases> _purchases;
  IAPSettings _settings;
  hx::Ref<UserService> _userService;
  hx::Component& _iapManager;
  double _waitTimeoutTime = -1;
  bool _hasInitializedRevenueCat = false;
  bool _isFetchingOfferings = false;
  std::optional<platform::StoreOfferings> _offerings;
  hx::RoutineHandle _fetchOfferingsRoutine;
  std::optional<bool> _isAmazon;
};

}  // namespace BriskoSDK
