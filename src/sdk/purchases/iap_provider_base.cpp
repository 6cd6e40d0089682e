/*
 * Drops listeners and the initialized flag on cleanup, and prefixes logged errors with the
 * provider's type name.
 */
#include "sdk/purchases/iap_provider_base.h"

#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

void IAPProviderBase::Cleanup() {
  ProductsUpdated.Clear();
  _isInitialized = false;
}

void IAPProviderBase::LogError(const std::string& message) const {
  BriskoMeta::LogError("[" + TypeName() + "] " + message);
}

}  // namespace BriskoSDK
