#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "sdk/purchases/iap_provider_base.h"
#include "sdk/purchases/test_store_sheet.h"

namespace BriskoSDK {

/// A product of the test store.
struct MockProduct {
  std::string id;
  std::string localizedPrice;
  std::string title;
  std::string description;
};

/// A store without a store: a fixed catalogue, answers after a short delay, and failures by the
/// conventions of the product ids ("_fail", "_error", "_cancel") and now and then at random.
class IAPEditorProvider final : public IAPProviderBase {
 public:
  static constexpr float kDefaultDelay = 1.0f;
  static constexpr float kRandomFailureChance = 0.02f;

  ~IAPEditorProvider() override;

  void Initialize() override;
  void PurchasePackage(const std::string& packageId, PurchasePaid onSuccess,
                       PurchaseFailure onFailure) override;
  void PurchaseProduct(const std::string& productId, PurchasePaid onSuccess,
                       PurchaseFailure onFailure) override;
  void Restore(RestoreComplete onComplete, RestoreFailure onFailure) override;
  std::string GetLocalizedPrice(const std::string& productId) override;
  void OnUpdate() override {}
  bool IsInitialized() const override { return _isInitialized; }
  void Cleanup() override;
  std::string TypeName() const override { return "IAPEditorProvider"; }

  /// The component whose routines the store runs; without one it works at once.
  void SetRoutineRunner(hx::Component* host) { _iapManager = host; }
  /// The sheet on which the player confirms; none decides without asking.
  void SetSheet(ITestStoreSheet* sheet) { _sheet = sheet; }
  /// Values below 0.1 s count as 0.1 s.
  void SetSimulatedDelay(float seconds) { _simulatedDelay = seconds < 0.1f ? 0.1f : seconds; }
  /// Products that join the fixed catalogue at initialisation, each id with its price, so that
  /// the game's own packs cost the same at every launch rather than a price drawn at random.
  void SetGameCatalogue(hx::OrderedMap<std::string> products) {
    _gameCatalogue = std::move(products);
  }
  void AddMockProduct(const std::string& id, const std::string& price);
  std::vector<std::string> GetAvailableProductIds() const;
  void TriggerProductsUpdated() { RaiseProductsUpdated(); }

 private:
  void AddCatalogue();
  void EnsureProductExists(const std::string& id);
  void Purchase(const std::string& id, PurchasePaid onSuccess, PurchaseFailure onFailure);
  hx::Routine SimulatePurchase(std::string id, PurchasePaid onSuccess, PurchaseFailure onFailure);
  void Decide(const std::string& id, const PurchasePaid& onSuccess,
              const PurchaseFailure& onFailure);
  void StopRunningPurchase();

  bool _isInitialized = false;
  float _simulatedDelay = kDefaultDelay;
  hx::RoutineHandle _currentPurchaseRoutine;
  hx::RoutineHandle _initializeRoutine;
  hx::Component* _iapManager = nullptr;
  ITestStoreSheet* _sheet = nullptr;
  hx::OrderedMap<MockProduct> _mockProducts;
  hx::OrderedMap<std::string> _gameCatalogue;
};

}  // namespace BriskoSDK
