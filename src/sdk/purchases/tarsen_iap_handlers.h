#pragma once

#include <string>
#include <vector>

#include "sdk/purchases/brisko_iap_product.h"
#include "shared/singleton_behaviour.h"
#include "studio/channels/response_event.h"

namespace BriskoSDK {

/// The three events of one product, which scene data may raise and bind.
class TarsenIapHandler {
 public:
  hx::Ref<BriskoIAPProduct> _product;
  TarsenSDK::ResponseEvent _onPurchaseStarted;
  TarsenSDK::ResponseEvent _onPurchaseSuccess;
  TarsenSDK::ResponseEvent _onPurchaseFailed;

  /// Whether the product's package id is `packageId`.
  bool CheckPackage(const std::string& packageId) const;
  /// Whether the product's Google id is `productId`, or, when it has none, its package id.
  bool CheckProduct(const std::string& productId) const;
  void InvokeStarted() { _onPurchaseStarted.Invoke(); }
  void InvokeSuccess() { _onPurchaseSuccess.Invoke(); }
  void InvokeFailed() { _onPurchaseFailed.Invoke(); }
};

/// Products' events by package id, for scene data to bind; nothing in the kit raises them.
class TarsenIAPHandlers final : public SingletonBehaviour<TarsenIAPHandlers> {
 public:
  std::vector<TarsenIapHandler> handlers;

  /// The first handler whose product has the package id, or none.
  TarsenIapHandler* Gethandler(const std::string& packageId);
};

}  // namespace BriskoSDK
