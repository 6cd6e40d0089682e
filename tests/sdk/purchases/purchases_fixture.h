#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/kit_fixture.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/purchases/iap_service.h"
#include "sdk/purchases/iap_transaction_handler.h"

namespace BriskoSDK::test {

/// A product handler that counts its grants.
class CountingHandler final : public IIAPHandler {
 public:
  hx::Ref<BriskoIAPProduct> product;
  int grants = 0;

  hx::Ref<BriskoIAPProduct> Product() const override { return product; }
  void OnPurchaseSuccess() override { ++grants; }
};

/// How one purchase ended, as its caller heard it.
struct Outcome {
  std::optional<std::string> bought;
  std::optional<std::string> failedId;
  std::string reason;
  bool started = false;
};

/// The kit with the purchases service on the test store, or on the store with `UseStore`, and a
/// pack sold as a package whose store product id differs.
class PurchasesFixture : public testing::Test {
 protected:
  PurchasesFixture();

  /// The store stand-in, selling the two packs that the tests buy.
  void UseStore();
  /// Starts the kit, registers the handler and waits until the provider sells.
  void StartSelling(bool registerHandlers = true);
  void RegisterHandlers();
  /// Begins a purchase; the outcome fills in as answers come.
  std::shared_ptr<Outcome> Buy(hx::Ref<BriskoIAPProduct> product);
  std::shared_ptr<Outcome> Buy() { return Buy(pack); }

  IAPManager& Manager() const { return *service.Manager(); }
  IAPTransactionHandler& Reconciler() const { return *Manager()._transactionHandler; }
  BriskoIAPProduct& MakeProduct(const std::string& name, std::string packageId,
                                std::string googleId = {}, bool usePackageId = true);

  KitFixture kit;
  UserService& user = kit.AddUserService();
  IAPService& service = kit.AddService<IAPService>(IAPService::kServiceName);
  BriskoIAPProduct& pack = MakeProduct("Pack", "pack_life_small", "helix.life.small");
  CountingHandler handler;
  /// What the game would say about its player data.
  bool isGameLoaded = true;
};

}  // namespace BriskoSDK::test
