/*
 * Builds the purchases service on a template that carries a reconciler and its manager, then
 * drives it for the tests. Store settings go in first, StartSelling brings the provider up, and
 * Buy turns the service's callbacks into an Outcome.
 */
#include "sdk/purchases/purchases_fixture.h"

namespace BriskoSDK::test {

using namespace hx;

PurchasesFixture::PurchasesFixture() {
  service.serviceTemplate = Template("Purchases", [this](Object& object) {
    auto& reconciler = object.Add<IAPTransactionHandler>();
    // Read anew at each call, so a test can flip isGameLoaded midway and hold grants back until
    // then.
    reconciler.canGrant = [this] { return isGameLoaded; };
    object.Add<IAPManager>()._transactionHandler = reconciler;
  });
  service._userService = user;
  handler.product = pack;
}

void PurchasesFixture::UseStore() {
  kit.Set("/remoteConfig/IAPService", JsonObject{{"useRevenueCat", true}});
  const auto package = [](const char* identifier, const char* productId) {
    return JsonObject{{"identifier", identifier}, {"productId", productId}, {"price", "$0.99"}};
  };
  kit.Set("/standins/store/packages", JsonArray{package("pack_life_small", "helix.life.small"),
                                                package("pack_life_large", "helix.life.large")});
}

BriskoIAPProduct& PurchasesFixture::MakeProduct(const std::string& name, std::string packageId,
                                                std::string googleId, bool usePackageId) {
  return Assets::Shared<BriskoIAPProduct>(name, [&](BriskoIAPProduct& product) {
    // With usePackageId false and an empty Google id, a purchase is refused with "No valid product
    // ID".
    product._packageId = std::move(packageId);
    product._googleProductId = std::move(googleId);
    product._usePackageId = usePackageId;
  });
}

void PurchasesFixture::RegisterHandlers() {
  IIAPHandler* handlers[] = {&handler};
  service.RegisterProductHandlers(handlers);
}

void PurchasesFixture::StartSelling(bool registerHandlers) {
  kit.Start();
  // Passing false lets a test register its own handlers; until some are in, purchases are refused
  // as not ready.
  if (registerHandlers) RegisterHandlers();
  const bool selling = kit.engine.WaitUntil(
      [this] { return Manager().Provider() && Manager().Provider()->IsInitialized(); }, 30);
  if (!selling) throw std::runtime_error("the store did not start selling");
  kit.engine.Wait(0.5);
}

std::shared_ptr<Outcome> PurchasesFixture::Buy(Ref<BriskoIAPProduct> product) {
  // The callbacks share ownership, so an answer may come after the caller dropped the result. A
  // late success can fill bought after a time-out has set reason.
  auto outcome = std::make_shared<Outcome>();
  service.BeginPurchase(
      product, [outcome](const std::string& id) { outcome->bought = id; },
      [outcome](const std::string& id, const std::string& reason) {
        outcome->failedId = id;
        outcome->reason = reason;
      },
      [outcome](const std::string&, bool) { outcome->started = true; });
  return outcome;
}

}  // namespace BriskoSDK::test
