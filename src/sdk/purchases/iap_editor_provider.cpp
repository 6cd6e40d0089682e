/*
 * Imitates a store in memory: it lists mock products with prices and decides each purchase from
 * the product's price and id, with a small random failure rate. With a routine runner,
 * initialisation, purchases and restores wait as a real store might; without one they finish
 * within the call. Purchases and restores share one routine handle, which is emptied before the
 * answer goes out. Prices and purchases need Initialize first; until then prices read "N/A" and
 * purchases fail.
 */
#include "sdk/purchases/iap_editor_provider.h"

#include <memory>
#include <optional>

#include "base/clock.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/scene/waits.h"

namespace BriskoSDK {

using namespace hx;

namespace {

// Ids and prices both steer a purchase in Decide: "product_fail" fails by its id, "region_blocked"
// by its "N/A" price.
constexpr std::pair<const char*, const char*> kCatalogue[] = {
    {"remove_ads", "$2.99"},
    {"premium_upgrade", "$9.99"},
    {"coin_pack_small", "$0.99"},
    {"coin_pack_large", "$19.99"},
    {"monthly_subscription", "$4.99/month"},
    {"yearly_subscription", "$39.99/year"},
    {"product_fail", "$4.99"},
    {"product_cancel", "$1.99"},
    {"product_error", "$3.99"},
    {"unavailable_product", "N/A"},
    {"temp_disabled", "N/A"},
    {"region_blocked", "N/A"},
};

// One chance in seven of a product that cannot be sold.
constexpr const char* kDrawnPrices[] = {"$0.99", "$1.99",  "$2.99", "$4.99",
                                        "$9.99", "$19.99", "N/A"};

constexpr char kNotInitialized[] = "IAP manager not initialized";

MockProduct Mock(const std::string& id, const std::string& price) {
  return {id, price, "Mock Product " + id, "Description for " + id};
}

}  // namespace

IAPEditorProvider::~IAPEditorProvider() {
  // The routines run on another component but use this object, so they must end before it does.
  StopRunningPurchase();
  _initializeRoutine.Stop();
}

void IAPEditorProvider::Initialize() {
  if (!_iapManager) {
    _isInitialized = true;
    AddCatalogue();
    return;
  }
  _initializeRoutine = _iapManager->StartRoutine([this]() -> Routine {
    co_await Seconds{0.5};
    // Set before the catalogue is added, since that raises the update event and a listener asking
    // for a price would otherwise still get "N/A".
    _isInitialized = true;
    AddCatalogue();
    co_await Seconds{0.2};
    RaiseProductsUpdated();
  });
}

void IAPEditorProvider::AddCatalogue() {
  for (const auto& [id, price] : kCatalogue) _mockProducts.Set(id, Mock(id, price));
  // Added second, so the game's price wins for an id that is in both lists.
  for (const auto& [id, price] : _gameCatalogue) _mockProducts.Set(id, Mock(id, price));
  RaiseProductsUpdated();
}

void IAPEditorProvider::AddMockProduct(const std::string& id, const std::string& price) {
  // Stored before the event goes out. A price request for an unknown id ends up here, and a
  // listener that asks for the same price in turn finds the product instead of drawing another.
  _mockProducts.Set(id, Mock(id, price));
  RaiseProductsUpdated();
}

std::vector<std::string> IAPEditorProvider::GetAvailableProductIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, product] : _mockProducts) ids.push_back(id);
  return ids;
}

void IAPEditorProvider::EnsureProductExists(const std::string& id) {
  if (_mockProducts.Contains(id)) return;
  // The price is drawn once for an id and then kept, so later requests agree with the first.
  const int drawn = Random::Range(0, static_cast<int>(std::size(kDrawnPrices)));
  AddMockProduct(id, kDrawnPrices[drawn]);
}

std::string IAPEditorProvider::GetLocalizedPrice(const std::string& productId) {
  if (!_isInitialized) return "N/A";
  EnsureProductExists(productId);
  return _mockProducts.Find(productId)->localizedPrice;
}

void IAPEditorProvider::PurchasePackage(const std::string& packageId, PurchasePaid onSuccess,
                                        PurchaseFailure onFailure) {
  Purchase(packageId, std::move(onSuccess), std::move(onFailure));
}

void IAPEditorProvider::PurchaseProduct(const std::string& productId, PurchasePaid onSuccess,
                                        PurchaseFailure onFailure) {
  Purchase(productId, std::move(onSuccess), std::move(onFailure));
}

void IAPEditorProvider::Purchase(const std::string& id, PurchasePaid onSuccess,
                                 PurchaseFailure onFailure) {
  if (!_isInitialized) {
    LogError("Manager not initialized");
    return onFailure(id, kNotInitialized);
  }
  EnsureProductExists(id);
  // One purchase runs at a time; the routine stopped here gives no answer of its own.
  StopRunningPurchase();
  // Without a runner there is neither sheet nor delay.
  if (!_iapManager) return Decide(id, onSuccess, onFailure);
  _currentPurchaseRoutine = _iapManager->StartRoutine(SimulatePurchase(id, onSuccess, onFailure));
}

// The id is taken by value because the routine outlives the call, and a reference could dangle
// across the waits.
Routine IAPEditorProvider::SimulatePurchase(std::string id, PurchasePaid onSuccess,
                                            PurchaseFailure onFailure) {
  if (_sheet) {
    // Shared, since the sheet may answer after this routine was stopped.
    const auto confirmed = std::make_shared<std::optional<bool>>();
    _sheet->Show(id, _mockProducts.Find(id)->localizedPrice,
                 [confirmed](bool answer) { *confirmed = answer; });
    co_await Until{[confirmed] { return confirmed->has_value(); }};
    if (!**confirmed) {
      // Emptied before the callback, so a purchase started from inside it does not try to stop
      // this routine.
      _currentPurchaseRoutine = {};
      co_return onFailure(id, "User cancelled");
    }
  }
  co_await Seconds{_simulatedDelay};
  _currentPurchaseRoutine = {};
  Decide(id, onSuccess, onFailure);
}

void IAPEditorProvider::Decide(const std::string& id, const PurchasePaid& onSuccess,
                               const PurchaseFailure& onFailure) {
  const MockProduct* product = _mockProducts.Find(id);
  if (!product) {
    LogError("Product '" + id + "' not found during purchase");
    return onFailure(id, "Product not found in store");
  }
  // The price is tested before the id, so an "N/A" product is unavailable whatever its name.
  // "product_cancel" at $1.99 passes this and the failure test and then gets no answer;
  // "coin_pack_small" goes on to the random draw.
  if (product->localizedPrice == "N/A") return onFailure(id, "Product temporarily unavailable");
  if (Contains(id, "_fail") || Contains(id, "_error")) {
    const std::string reason = "Simulated purchase failure (test scenario)";
    LogError("Simulated purchase failed for '" + id + "': " + reason);
    return onFailure(id, reason);
  }
  if (Contains(id, "_cancel")) return;  // never answers: the manager's time-out ends it
  if (Random::Value() < kRandomFailureChance) {
    return onFailure(id, "Random network error (test scenario)");
  }
  onSuccess(id, std::nullopt);
}

void IAPEditorProvider::StopRunningPurchase() {
  // Checked before the stop, as a stopped routine no longer counts as running and an open sheet
  // would stay up.
  if (_currentPurchaseRoutine.IsRunning() && _sheet) _sheet->Hide();
  _currentPurchaseRoutine.Stop();
}

void IAPEditorProvider::Restore(RestoreComplete onComplete, RestoreFailure onFailure) {
  if (!_isInitialized) {
    LogError("Manager not initialized");
    return onFailure(kNotInitialized);
  }
  // The same two ids are restored each time, whatever was bought before. The callback is captured
  // by value because the answer may come after this call has returned.
  const auto answer = [onComplete] {
    OrderedMap<Json> result;
    result.Set("restored_purchases", JsonArray{"remove_ads", "premium_upgrade"});
    result.Set("restore_date", WallClock::LocalNow().Format());
    result.Set("platform", "Editor");
    onComplete(std::any(result));
  };
  if (!_iapManager) return answer();
  _currentPurchaseRoutine = _iapManager->StartRoutine([this, answer]() -> Routine {
    co_await Seconds{_simulatedDelay};
    _currentPurchaseRoutine = {};
    answer();
  });
}

void IAPEditorProvider::Cleanup() {
  StopRunningPurchase();
  _initializeRoutine.Stop();
  IAPProviderBase::Cleanup();
}

}  // namespace BriskoSDK
