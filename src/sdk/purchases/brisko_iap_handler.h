#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "sdk/purchases/brisko_iap_product.h"
#include "studio/channels/response_event.h"

namespace BriskoSDK {

/// The game's product handlers, registered with the purchases service once the kit is up. One
/// per process: it outlives scene loads, and a later copy removes itself.
class BriskoIAPHandler final : public hx::Component {
 public:
  /// One product and the grant that content binds to its success event.
  class IAPHandler final : public IIAPHandler {
   public:
    hx::Ref<BriskoIAPProduct> _product;
    TarsenSDK::ResponseEvent _onPurchaseSuccess;

    hx::Ref<BriskoIAPProduct> Product() const override { return _product; }
    void OnPurchaseSuccess() override { _onPurchaseSuccess.Invoke(); }
  };

  /// Fixed once the object is wired: the service keeps pointers to them.
  std::vector<IAPHandler> handlers;

  static hx::Ref<BriskoIAPHandler> Instance();

  void OnCreate() override;
  void OnStart() override;

 private:
  hx::Routine RegisterOnceKitIsUp();
};

}  // namespace BriskoSDK
