/*
 * Puts one set of guards in front of the IAPManager component, which does the store work.
 * Initialize finds the manager on the service object, forwards two of its events as the service's
 * own and starts it with the current settings. Purchases and restores share the manager's single
 * process: each claims it, remembers its number, and gives it back on success, failure or
 * exception before the caller hears the result. Settings may arrive from remote JSON before or
 * after Initialize. Product handlers must be registered before purchases are let through when the
 * manager has a transaction handler.
 */
#include "sdk/purchases/iap_service.h"

#include "ads/ad_service.h"
#include "base/record.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/purchases/iap_transaction_handler.h"
#include "sdk/purchases/purchase_price.h"

namespace BriskoSDK {

using namespace hx;

namespace {
constexpr char kNotInitialized[] = "IAP Handler not initialized";
}  // namespace

// The forwarders capture this, and the manager sits on the service object, so it may outlive the
// service; they have to be removed here.
IAPService::~IAPService() { Unsubscribe(); }

void IAPService::LogError(const std::string& message) const {
  BriskoMeta::LogError("[IAPService] " + message);
}

void IAPService::Unsubscribe() {
  if (!iapManager) return;
  iapManager->PurchaseProcessStarted.Remove(_processForwarder);
  iapManager->ProductsUpdated.Remove(_productsForwarder);
}

std::string IAPService::GetDefaultConfigJson() const { return ToJson(_default_settings).Dump(); }

void IAPService::UpdateFromRemoteConfig(const std::string& jsonData) {
  // Starts from the defaults, not from the previous update, so an empty text puts the defaults
  // back.
  _settings = _default_settings;
  if (jsonData.empty()) return;
  try {
    // Read into a copy, so an error halfway through never leaves _settings partly changed.
    IAPSettings read = _settings;
    ReadJson(Json::Parse(jsonData), read, Strictness::Lenient);
    _settings = read;
  } catch (const JsonError& error) {
    _settings = _default_settings;
    return LogError(std::string("Failed to update IAP settings from Remote Config: ") +
                    error.what());
  }
  // Settings can come in before Initialize has looked the manager up.
  if (!iapManager && serviceObject) iapManager = serviceObject->Get<IAPManager>();
  if (!iapManager) return;
  // Disabled settings stay in _settings alone, where the guards of this class read the flag.
  if (_settings.enabled) iapManager->UpdateSettings(_settings);
}

void IAPService::Initialize() {
  if (serviceObject) iapManager = serviceObject->Get<IAPManager>();
  if (!iapManager)
    return OnInitializationFailed("IAPHandler component not found on service object");
  // When disabled, the manager is neither subscribed to nor started, yet the service still reports
  // success; later calls are then refused by the enabled check.
  if (_settings.enabled) {
    _processForwarder = iapManager->PurchaseProcessStarted.Add(
        this, [this](bool started) { PurchaseProcessStarted.Raise(started); });
    _productsForwarder = iapManager->ProductsUpdated.Add(this, [this] { ProductsUpdated.Raise(); });
    iapManager->Initialize(_settings, _userService, _adService);
  }
  OnInitializationSuccess();
}

bool IAPService::IsPurchaseInProgress() const {
  return iapManager && iapManager->IsPurchaseInProgress;
}

bool IAPService::IsPurchaseInProgressDelayed() const {
  return iapManager && iapManager->IsPurchaseInProgressDelayed;
}

// Without a manager GetActiveManagerType answers "None", so the check on it also keeps
// AreHandlersRegistered from using a null manager.
bool IAPService::IsReady() const {
  if (!_settings.enabled || !BKService::IsInitialized() || IsPurchaseInProgress()) return false;
  if (GetActiveManagerType() == "None") return false;
  return AreHandlersRegistered();
}

// Unlike IsReady, this ignores a running purchase and asks the provider itself whether it is
// initialised.
bool IAPService::IsStoreReady() const {
  if (!_settings.enabled || !BKService::IsInitialized() || !iapManager) return false;
  const IAPProviderBase* provider = iapManager->Provider();
  return provider && provider->IsInitialized() && AreHandlersRegistered();
}

bool IAPService::AreHandlersRegistered() const {
  // A purchase made before the game's handlers are registered could never be granted.
  const Ref<IAPTransactionHandler> handler = iapManager->_transactionHandler;
  // With no transaction handler there is nothing to wait for, so that counts as registered.
  return !handler || handler->IsInitialized();
}

void IAPService::BeginPurchase(Ref<BriskoIAPProduct> product, PurchaseSuccess onSuccess,
                               PurchaseFailure onFailure, OnStarted onStarted) {
  // Holds the parameter by reference, so it must not outlive this call; the callbacks given to the
  // manager copy onFailure instead.
  const auto refuse = [&onFailure](const std::string& id, const std::string& reason) {
    if (onFailure) onFailure(id, reason);
  };
  if (!product) {
    LogError("No product assigned");
    return refuse({}, "No product assigned");
  }
  const std::string id = product->GetProductIdForCurrentPlatform();
  if (id.empty()) {
    LogError("No valid product ID found for product '" + product->AssetName() +
             "' on current platform");
    return refuse(id, "No valid product ID");
  }
  if (!_settings.enabled) return refuse(id, "IAP system is disabled");
  if (!BKService::IsInitialized()) {
    LogError("IAP Service not initialized");
    return refuse(id, "IAP system not available");
  }
  // IsReady fails on a running purchase too; testing it first gives the caller the exact reason.
  // What is left for IsReady to refuse is a missing provider or unregistered handlers.
  if (IsPurchaseInProgress()) return refuse(id, "Another purchase is already in progress");
  if (!IsReady()) return refuse(id, "IAP system not ready for purchases");
  // From here the process is claimed, and each outcome below has to end it, or later purchases
  // would be refused as already in progress.
  if (!TryBeginPurchaseProcess()) {
    LogError("Failed to begin purchase process for " + id);
    return refuse(id, "Failed to begin purchase process");
  }

  const bool isPackage = product->UsePackageId();
  // Comes after the last guard, so a refused purchase never reports a start.
  if (onStarted) onStarted(id, isPackage);
  // Each answer ends only its own process, in case it comes after a newer one has begun.
  const int process = iapManager->CurrentProcess();
  try {
    iapManager->PurchaseProduct(
        id,
        {this,
         [this, process, isPackage, onSuccess](const std::string& bought) {
           // Ended before the callback, so that onSuccess does not run inside its own purchase's
           // process.
           iapManager->EndPurchaseProcess(process);
           TrackPurchaseEvent(bought, isPackage);
           if (onSuccess) onSuccess(bought);
         }},
        {this,
         [this, process, onFailure](const std::string& failed, const std::string& reason) {
           iapManager->EndPurchaseProcess(process);
           if (onFailure) onFailure(failed, reason);
         }},
        isPackage, process);
  } catch (const std::exception& error) {
    LogError(std::string("Exception during purchase initiation: ") + error.what());
    iapManager->EndPurchaseProcess(process);
    refuse(id, std::string("Purchase initiation failed: ") + error.what());
  }
}

bool IAPService::TryBeginPurchaseProcess() {
  if (!iapManager) {
    LogError(kNotInitialized);
    return false;
  }
  return iapManager->TryBeginPurchaseProcess();
}

// Passes straight to the manager: no guards, and no process claimed or ended, which is left to the
// caller. onFailure must be set, as it is called unchecked when there is no manager.
void IAPService::PurchaseProduct(const std::string& productId, PurchaseSuccess onSuccess,
                                 PurchaseFailure onFailure, bool isPackage) {
  if (!iapManager) {
    LogError(kNotInitialized);
    return onFailure(productId, "IAP system not available");
  }
  iapManager->PurchaseProduct(productId, std::move(onSuccess), std::move(onFailure), isPackage);
}

void IAPService::EndPurchaseProcess() {
  if (iapManager) iapManager->EndPurchaseProcess();
}

void IAPService::ForceEndPurchaseProcess() {
  if (iapManager) iapManager->ForceEndPurchaseProcess();
}

std::string IAPService::GetActiveManagerType() const {
  return iapManager ? iapManager->GetActiveManagerType() : "None";
}

// Both callbacks must be set, as they are called unchecked. IsReady is not asked, so a restore
// does not depend on the handlers being registered.
void IAPService::RestorePurchases(RestoreComplete onComplete, RestoreFailure onFailure) {
  if (!_settings.enabled) return onFailure("IAP system is disabled");
  if (!BKService::IsInitialized() || !iapManager) {
    LogError("IAP Service not initialized");
    return onFailure("IAP system not available");
  }
  if (IsPurchaseInProgress()) return onFailure("Another purchase is already in progress");
  if (!TryBeginPurchaseProcess()) {
    LogError("Failed to begin purchase process for restore");
    return onFailure("Failed to begin restore process");
  }
  // The number ties the answer to this restore: if it is process 4 and 5 has begun since, the late
  // answer ends 4 and leaves 5 running.
  const int process = iapManager->CurrentProcess();
  try {
    iapManager->Restore({this,
                         [this, process, onComplete](const std::any& result) {
                           iapManager->EndPurchaseProcess(process);
                           onComplete(result);
                         }},
                        {this, [this, process, onFailure](const std::string& reason) {
                           iapManager->EndPurchaseProcess(process);
                           onFailure(reason);
                         }});
  } catch (const std::exception& error) {
    LogError(std::string("Exception during restore: ") + error.what());
    iapManager->EndPurchaseProcess(process);
    onFailure(std::string("Restore failed: ") + error.what());
  }
}

// The result is text for display, so "N/A" stands in for a price.
std::string IAPService::GetLocalizedPrice(const std::string& productId) const {
  if (!_settings.enabled || !iapManager) return "N/A";
  return iapManager->GetLocalizedPrice(productId);
}

// The grants keep the raw handler pointers, so the handlers must live as long as a grant may run;
// a given owner is bound to each grant. Nothing is registered when the manager has no transaction
// handler.
void IAPService::RegisterProductHandlers(std::span<IIAPHandler* const> handlers,
                                         const Tracked* owner) {
  if (!iapManager) return LogError(kNotInitialized);
  if (iapManager->_transactionHandler) {
    iapManager->_transactionHandler->RegisterProductHandlers(handlers, owner);
  }
}

void IAPService::TrackPurchaseEvent(const std::string& itemId, bool) {
  try {
    const Ref<BriskoMeta> root = BriskoMeta::Existing();
    if (!root || !root->analytics) return;
    JsonObject values{{"item_id", itemId}, {"package_id", itemId}};
    // A price text that cannot be parsed only leaves "price" out; the event is still sent.
    if (const std::optional<double> price = ParsePriceText(GetLocalizedPrice(itemId))) {
      values.Set("price", *price);
    }
    root->analytics->LogEvent("purchase", values);
  } catch (const std::exception&) {
    // Analytics never stands in the way of a purchase.
  }
}

}  // namespace BriskoSDK
