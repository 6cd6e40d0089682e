#pragma once

#include <any>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/ref.h"
#include "platform/store_purchases.h"

namespace BriskoSDK {

using PurchaseSuccess = hx::Callback<void(const std::string& productId)>;
/// A provider's paid answer, with the transaction the store says the purchase made, if it says.
using PurchasePaid = hx::Callback<void(
    const std::string& productId, const std::optional<platform::StoreTransaction>& transaction)>;
using PurchaseFailure = hx::Callback<void(const std::string& productId, const std::string& reason)>;
/// A restore's result: the provider's own record of what was restored.
using RestoreComplete = hx::Callback<void(const std::any& result)>;
using RestoreFailure = hx::Callback<void(const std::string& reason)>;

/// What the purchase manager talks to: a store, real or simulated.
class IAPProviderBase : public hx::Tracked {
 public:
  virtual ~IAPProviderBase() = default;

  /// The products or their prices changed.
  hx::Event<> ProductsUpdated;

  virtual void Initialize() = 0;
  virtual void PurchasePackage(const std::string& packageId, PurchasePaid onSuccess,
                               PurchaseFailure onFailure) = 0;
  virtual void PurchaseProduct(const std::string& productId, PurchasePaid onSuccess,
                               PurchaseFailure onFailure) = 0;
  virtual void Restore(RestoreComplete onComplete, RestoreFailure onFailure) = 0;
  virtual std::string GetLocalizedPrice(const std::string& productId) = 0;
  /// Called by the manager every frame.
  virtual void OnUpdate() = 0;
  virtual bool IsInitialized() const { return _isInitialized; }
  virtual void SetInitialized(bool initialized) { _isInitialized = initialized; }
  /// Stops the provider's work and forgets its listeners.
  virtual void Cleanup();
  /// The class name, for logs and for `GetActiveManagerType`.
  virtual std::string TypeName() const = 0;

  void RaiseProductsUpdated() { ProductsUpdated.Raise(); }

 protected:
  // Information and warnings write nothing.
  void Log(const std::string&) const {}
  void LogWarning(const std::string&) const {}
  void LogError(const std::string& message) const;

 private:
  bool _isInitialized = false;
};

}  // namespace BriskoSDK
