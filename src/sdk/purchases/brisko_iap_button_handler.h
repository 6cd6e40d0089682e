#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/purchases/brisko_iap_product.h"
#include "studio/channels/response_event.h"

namespace TarsenSDK {
class IntVariable;
}

namespace BriskoSDK {

class IAPService;

/// A buy button: starts the purchase of its product and shows the product's localized price.
class BriskoIAPButtonHandler : public hx::Component {
 public:
  /// Why a tap bought nothing: the store had no products yet, so nothing was asked of it.
  static constexpr char kStoreNotReady[] = "The store is not ready yet";

  hx::Ref<BriskoIAPProduct> _product;
  /// When empty, the button on this object.
  hx::Ref<hx::Button> _button;
  hx::Ref<hx::Label> _priceText;
  hx::Ref<hx::Label> _priceRichText;
  TarsenSDK::ResponseEvent _onPurchaseStarted;
  TarsenSDK::ResponseEvent _onPurchaseSuccess;
  TarsenSDK::ResponseEvent _onPurchaseFailed;
  TarsenSDK::StringResponseEvent _onPriceUpdated;

  /// Sells once the store has its products; a tap before then fails at once, with
  /// `kStoreNotReady`, without a purchase. A product without an id, or purchases switched off, is
  /// refused by the service with its own reason.
  void OnPurchaseButtonClicked();
  void RefreshPrice();
  void ForceRefreshPrice();
  bool IsReady() const;
  const std::string& GetCurrentPrice() const { return _currentPrice; }
  /// Why the last purchase of this button failed, for a screen that says more than that it did;
  /// empty while none has.
  const std::string& LastFailureReason() const { return _lastFailureReason; }
  /// Empty without a product.
  std::string GetCurrentProductId() const;
  void SetProduct(hx::Ref<BriskoIAPProduct> product);
  hx::Ref<BriskoIAPProduct> GetProduct() const { return _product; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 protected:
  void LogError(const std::string& message) const;

 private:
  void Bind();
  void Unbind();

  hx::Ref<IAPService> _iapService;
  std::string _currentPrice;
  std::string _lastFailureReason;
  hx::Ref<hx::Button> _boundButton;
  hx::Ref<IAPService> _boundService;
};

/// A buy button that also shows how much the pack holds.
class BriskoIAPButtonSimple final : public BriskoIAPButtonHandler {
 public:
  hx::Ref<TarsenSDK::IntVariable> productCountRemoteValue;
  /// "{0}" takes the count, as in "x{0}"; empty or blank shows the bare number.
  std::string textFormat;
  hx::Ref<hx::Label> _countText;
  hx::Ref<hx::Label> _countRichText;

  void SetCount();

  void OnCreate() override;

 private:
  hx::Routine CountOnceKitIsUp();

  int _currentCount = 0;
};

}  // namespace BriskoSDK
