/*
 * Matches products to their event handlers by package id or Google id, treating a handler without
 * a product as one with an empty id.
 */
#include "sdk/purchases/tarsen_iap_handlers.h"

#include "base/log.h"

namespace BriskoSDK {
namespace {

// Returns a reference, so the empty fallback must be static to outlive the call.
const std::string& PackageOf(const hx::Ref<BriskoIAPProduct>& product) {
  static const std::string kNone;
  return product ? product->PackageId() : kNone;
}

}  // namespace

bool TarsenIapHandler::CheckPackage(const std::string& packageId) const {
  hx::Log::Info("[TarsenIAPRevenueCatManager] Handler: Check Package: this={}, check={}",
                PackageOf(_product), packageId);
  return PackageOf(_product) == packageId;
}

bool TarsenIapHandler::CheckProduct(const std::string& productId) const {
  const std::string& own = _product ? _product->GoogleProductId() : PackageOf(_product);
  hx::Log::Info("[TarsenIAPRevenueCatManager] Handler: Check Product: this={}, check={}", own,
                productId);
  if (own.empty()) return CheckPackage(productId);
  return own == productId;
}

// The pointer leads into `handlers`, so adding or removing entries there may leave it dangling.
TarsenIapHandler* TarsenIAPHandlers::Gethandler(const std::string& packageId) {
  for (TarsenIapHandler& handler : handlers) {
    if (PackageOf(handler._product) == packageId) return &handler;
  }
  return nullptr;
}

}  // namespace BriskoSDK
