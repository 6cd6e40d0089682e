#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "platform/store_purchases.h"

namespace BriskoSDK {

class Purchases;

using CustomerInfoCallback = hx::Callback<void(const platform::CustomerInfo&)>;

/// Hears of the customer's transactions: asked, or pushed by the store.
class PurchasesListener final : public hx::Component {
 public:
  /// A new object, kept across scene loads, with a listener on it.
  static PurchasesListener& CreateInstance(CustomerInfoCallback onCustomerInfo);

  /// Finds the store's component and listens to what it pushes. Without one it stays deaf.
  void Initialize(CustomerInfoCallback onCustomerInfo);
  /// Whether the store's component was found.
  bool HasPurchasesInstance() const { return static_cast<bool>(_purchasesInstance); }
  /// Without the store's component nothing is asked and nothing comes back.
  void RequestCustomerInfo(CustomerInfoCallback onCustomerInfo,
                           hx::Callback<void(const std::string& error)> onError = {});

  hx::Event<const platform::CustomerInfo&> OnCustomerInfoRecieved;

  void OnDestroy() override;

 private:
  void CustomerInfoReceived(const platform::CustomerInfo& info);

  hx::Ref<Purchases> _purchasesInstance;
  platform::StorePurchases* _store = nullptr;
};

}  // namespace BriskoSDK
