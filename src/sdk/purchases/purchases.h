#pragma once

#include "engine/scene/component.h"
#include "platform/services.h"
#include "platform/store_purchases.h"

namespace BriskoSDK {

/// The store-purchase service's place in the scene: the store provider adds it, and the
/// transaction listener finds it by its type.
class Purchases final : public hx::Component {
 public:
  /// Configured by the app at run time rather than from the scene.
  bool useRuntimeSetup = false;
  /// Purchases made outside the app are synced by the store itself.
  bool automaticPurchaseSync = false;

  /// Null when this run has no such service.
  static platform::StorePurchases* Store() { return platform::Find<platform::StorePurchases>(); }
};

}  // namespace BriskoSDK
