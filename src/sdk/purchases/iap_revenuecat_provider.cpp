/*
 * Connects the purchase manager to the platform's store-purchase service. Initialize only sets a
 * deadline; the manager's per-frame OnUpdate configures the service once the user and
 * remote-config services are ready or the deadline has passed. A routine on the manager's
 * component then asks for offerings until the current one has packages. Package purchases and
 * prices rely on those cached offerings, while product purchases go straight to the service. Both
 * kinds of purchase turn the service's answer into the caller's callbacks through Settle.
 */
#include "sdk/purchases/iap_revenuecat_provider.h"

#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "platform/device.h"
#include "sdk/config/remote_config_base.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"
#include "sdk/purchases/purchases.h"

namespace BriskoSDK {

using namespace hx;
using platform::StorePurchaseResult;

IAPRevenueCatProvider::IAPRevenueCatProvider(IAPSettings settings, Ref<UserService> userService,
                                             Component& iapManager)
    : _settings(std::move(settings)), _userService(userService), _iapManager(iapManager) {
  Object& host = iapManager.Owner();
  _purchases = host.Get<Purchases>();
  // The manager builds a new provider on each settings change, so a component left on its object
  // by an earlier one is reused.
  if (!_purchases) _purchases = host.Add<Purchases>();
  _purchases->useRuntimeSetup = true;
  _purchases->automaticPurchaseSync = true;
}

// The routine runs on the manager's component, which can outlive this provider; left running, it
// would resume on a destroyed object.
IAPRevenueCatProvider::~IAPRevenueCatProvider() { _fetchOfferingsRoutine.Stop(); }

void IAPRevenueCatProvider::Initialize() {
  _hasInitializedRevenueCat = false;
  _waitTimeoutTime = Time::Now() + kDependencyWait;
}

void IAPRevenueCatProvider::OnUpdate() {
  // A negative deadline keeps the provider idle, and the flag lets setup run only once per
  // Initialize.
  if (_hasInitializedRevenueCat || _waitTimeoutTime < 0) return;
  if (!AreDependenciesReady() && Time::Now() < _waitTimeoutTime) return;
  // Set before the setup, because TryFetchOfferings refuses to ask while this is false.
  _hasInitializedRevenueCat = true;
  SetupRevenueCatPurchases();
}

// Stricter than the setup flag: it stays false until an offering marked as current has arrived.
bool IAPRevenueCatProvider::IsInitialized() const {
  return _hasInitializedRevenueCat && _offerings && _offerings->current;
}

bool IAPRevenueCatProvider::AreDependenciesReady() const {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  // The user service completes before its identifiers are in. Waiting for those too, within the
  // same time, keeps every install from reaching the store as the one default user.
  return _userService && _userService->IsInitialized() && _userService->IsGettersDone() && root &&
         root->remoteConfigService && root->remoteConfigService->IsInitialized();
}

// Worked out on the first call and then kept. The comparison ignores case, so a manufacturer given
// as "amazon" matches too.
bool IAPRevenueCatProvider::IsAmazon() {
  if (!_isAmazon) {
    const auto* device = platform::Find<platform::Device>();
    _isAmazon = device && EqualsIgnoreCase(device->Facts().manufacturer, "Amazon");
  }
  return *_isAmazon;
}

std::string IAPRevenueCatProvider::GetApiKeyForPlatform() {
  return IsAmazon() ? _settings.amazonApiKey : _settings.googleApiKey;
}

// Falls from the user id to the idfv and then to the shared default. The default is also what
// setup gets when the deadline passes before the user service is initialized.
std::string IAPRevenueCatProvider::GetBestAvailableUserId() const {
  if (!_userService || !_userService->IsInitialized()) return kDefaultUser;
  if (std::string id = _userService->UserId(); !id.empty()) return id;
  if (std::string idfv = _userService->Idfv(); !idfv.empty()) return idfv;
  return kDefaultUser;
}

void IAPRevenueCatProvider::SetupRevenueCatPurchases() {
  platform::StorePurchases* store = Purchases::Store();
  if (!store) return LogError("the store-purchase service is not available");
  // Configuring comes before the attributes and the first fetch, which both use the configured
  // service. The key and the useAmazon flag both follow from IsAmazon, so they agree.
  store->Configure({.apiKey = GetApiKeyForPlatform(),
                    .appUserId = GetBestAvailableUserId(),
                    .useAmazon = IsAmazon(),
                    .completedByStore = true});
  store->SetDebugLogs(true);
  TrySetUserAttributes();
  _fetchOfferingsRoutine.Stop();
  _fetchOfferingsRoutine = _iapManager.StartRoutine(FetchOfferingsUntilAvailable());
}

void IAPRevenueCatProvider::TrySetUserAttributes() {
  if (!_userService || !_userService->IsInitialized()) return;
  OrderedMap<std::string> attributes;
  // The first value set for a key wins. If UserId() gives "u1" and the identifiers below also hold
  // a "userId" of "u2", "u1" is sent.
  const auto addIfSet = [&attributes](const std::string& key, const std::string& value) {
    if (!value.empty() && !attributes.Contains(key)) attributes.Set(key, value);
  };
  addIfSet("userId", _userService->UserId());
  addIfSet("idfv", _userService->Idfv());
  addIfSet("idfa", _userService->IDFA());
  // "gaid" goes out whatever the consent, as the identifiers are defined.
  for (const auto& [key, value] : _userService->GetIdentifiers(false, true)) addIfSet(key, value);
  if (attributes.empty()) return;
  if (platform::StorePurchases* store = Purchases::Store()) store->SetAttributes(attributes);
}

// A current offering without packages does not count, so the routine below keeps asking even
// though IsInitialized is already true.
bool IAPRevenueCatProvider::HasPackages() const {
  return _offerings && _offerings->current && !_offerings->current->availablePackages.empty();
}

// The answer comes through a callback, so the loop looks for packages again only after the wait.
// It ends for good once there are some.
Routine IAPRevenueCatProvider::FetchOfferingsUntilAvailable() {
  while (!HasPackages()) {
    TryFetchOfferings();
    co_await Seconds{kOfferingsRetry};
  }
}

void IAPRevenueCatProvider::TryFetchOfferings() {
  platform::StorePurchases* store = Purchases::Store();
  if (!_hasInitializedRevenueCat || _isFetchingOfferings || !store) return;
  // Keeps one request open at a time, as a retry may come round before the last answer. Set before
  // the call, so an answer given at once still clears it.
  _isFetchingOfferings = true;
  store->GetOfferings({this, [this](const platform::Result<platform::StoreOfferings>& result) {
                         // Cleared before the outcome is looked at; otherwise a single failure
                         // would block every later retry.
                         _isFetchingOfferings = false;
                         if (!result.Ok()) {
                           return LogError("Failed to fetch offerings. Error: " + *result.error);
                         }
                         // An answer without a current offering leaves the cached one in place and
                         // raises no event.
                         if (!result.value.current) return;
                         _offerings = result.value;
                         RaiseProductsUpdated();
                       }});
}

// The pointer reaches into the cached offerings and is good only until the next fetch replaces
// them.
const platform::StorePackage* IAPRevenueCatProvider::FindPackage(
    const std::string& packageId) const {
  if (!_offerings || !_offerings->current) return nullptr;
  for (const platform::StorePackage& package : _offerings->current->availablePackages) {
    if (package.identifier == packageId) return &package;
  }
  return nullptr;
}

void IAPRevenueCatProvider::PurchasePackage(const std::string& packageId, PurchasePaid onSuccess,
                                            PurchaseFailure onFailure) {
  platform::StorePurchases* store = Purchases::Store();
  if (!_offerings || !_offerings->current || !store) {
    LogError("Cannot purchase. Offerings or Current offering is null.");
    return onFailure(packageId, "Offerings not loaded.");
  }
  const platform::StorePackage* package = FindPackage(packageId);
  if (!package) {
    LogError("Package '" + packageId + "' not found.");
    return onFailure(packageId, "Package not found.");
  }
  store->PurchasePackage(*package, Settle(packageId, "Purchase failed", onSuccess, onFailure));
}

// Looks at no offerings, so unlike PurchasePackage it does not need a finished fetch.
void IAPRevenueCatProvider::PurchaseProduct(const std::string& productId, PurchasePaid onSuccess,
                                            PurchaseFailure onFailure) {
  platform::StorePurchases* store = Purchases::Store();
  if (!store) return onFailure(productId, "Offerings not loaded.");
  store->PurchaseProduct(productId, "subs",
                         Settle(productId, "Direct purchase failed", onSuccess, onFailure));
}

// The callback holds copies of the strings and callbacks, as the answer may come after the caller
// has returned.
platform::StorePurchases::OnPurchase IAPRevenueCatProvider::Settle(const std::string& asked,
                                                                   const std::string& failure,
                                                                   PurchasePaid onSuccess,
                                                                   PurchaseFailure onFailure) {
  // Both answers name the id asked for: that is the one the purchase is pending under.
  return {this, [=, this](const StorePurchaseResult& result) {
            // Used for the log alone. Asked for "monthly" and answered with "monthly_v2", the log
            // shows "monthly_v2" while the caller hears "monthly".
            const std::string& shown =
                result.productIdentifier.empty() ? asked : result.productIdentifier;
            // The error is tested before the cancellation, so a result carrying both is logged and
            // reported with the error's text. A plain cancellation is not logged.
            if (result.errorMessage) {
              LogError(failure + ". Product: " + shown + ", Error: " + *result.errorMessage);
              return onFailure(asked, *result.errorMessage);
            }
            if (result.userCancelled) return onFailure(asked, "User cancelled");
            onSuccess(asked, result.transaction);
          }};
}

void IAPRevenueCatProvider::Restore(RestoreComplete onComplete, RestoreFailure onFailure) {
  platform::StorePurchases* store = Purchases::Store();
  if (!store) return onFailure("the store-purchase service is not available");
  store->RestorePurchases(
      {this, [this, onComplete, onFailure](const platform::Result<platform::CustomerInfo>& result) {
         if (!result.Ok()) {
           LogError("Restore failed. Error: " + *result.error);
           return onFailure(*result.error);
         }
         // Whoever unpacks this must cast to platform::CustomerInfo, the exact type stored.
         onComplete(std::any(result.value));
       }});
}

// Matches package identifiers only, so an id that is not among the current offering's packages
// gives "N/A", as does any call before setup.
std::string IAPRevenueCatProvider::GetLocalizedPrice(const std::string& packageId) {
  if (!_hasInitializedRevenueCat) return "N/A";
  const platform::StorePackage* package = FindPackage(packageId);
  return package ? package->priceString : "N/A";
}

void IAPRevenueCatProvider::Cleanup() {
  // Retries are stopped before the base class clears the listeners they would report to.
  _fetchOfferingsRoutine.Stop();
  IAPProviderBase::Cleanup();
}

}  // namespace BriskoSDK
