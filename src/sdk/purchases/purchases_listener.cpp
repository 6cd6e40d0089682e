/*
 * Relays customer information from the store service to this component's own event and to the
 * callbacks of single requests. CreateInstance adds the listener and initializes it, which
 * subscribes it to the store's updates until OnDestroy. A request answers only the callbacks
 * passed with it and does not raise the event.
 */
#include "sdk/purchases/purchases_listener.h"

#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/purchases.h"

namespace BriskoSDK {

using namespace hx;

namespace {
void LogError(const std::string& message) {
  BriskoMeta::LogError("[PurchasesListener] " + message);
}
}  // namespace

PurchasesListener& PurchasesListener::CreateInstance(CustomerInfoCallback onCustomerInfo) {
  auto& listener =
      Object::Create("[UpdatedCustomerInfoListener]").KeepAcrossScenes().Add<PurchasesListener>();
  listener.Initialize(std::move(onCustomerInfo));
  return listener;
}

void PurchasesListener::Initialize(CustomerInfoCallback onCustomerInfo) {
  OnCustomerInfoRecieved.Add(std::move(onCustomerInfo));
  _purchasesInstance = Find<Purchases>(Search::IncludeInactive);
  _store = _purchasesInstance ? Purchases::Store() : nullptr;
  // The component may exist while this run has no store service; clearing the reference makes
  // HasPurchasesInstance answer false then too.
  if (!_store) {
    _purchasesInstance = nullptr;
    return LogError("Purchases instance not available");
  }
  _store->onCustomerInfoUpdated.Add(this, &PurchasesListener::CustomerInfoReceived);
}

void PurchasesListener::RequestCustomerInfo(CustomerInfoCallback onCustomerInfo,
                                            Callback<void(const std::string&)> onError) {
  if (!_purchasesInstance || !_store) return;
  _store->GetCustomerInfo(
      {this, [onCustomerInfo, onError](const platform::Result<platform::CustomerInfo>& result) {
         if (result.Ok()) return onCustomerInfo(result.value);
         // Only `onError` may be left empty: `onCustomerInfo` is called without a check.
         if (onError) onError(result.error.value_or(""));
       }});
}

void PurchasesListener::CustomerInfoReceived(const platform::CustomerInfo& info) {
  OnCustomerInfoRecieved.Raise(info);
}

void PurchasesListener::OnDestroy() {
  // Undoes the subscription made in Initialize, so that the store does not go on calling a
  // destroyed listener.
  if (_store) _store->onCustomerInfoUpdated.Remove(this, &PurchasesListener::CustomerInfoReceived);
}

}  // namespace BriskoSDK
