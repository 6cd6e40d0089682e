/*
 * Hands the game's product handlers to the purchase service. OnCreate settles which component is
 * the instance, and OnStart lets only that one wait for the kit and register.
 */
#include "sdk/purchases/brisko_iap_handler.h"

#include "base/static_reset.h"
#include "engine/scene/object.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/iap_service.h"

namespace BriskoSDK {

using namespace hx;

namespace {
Ref<BriskoIAPHandler> _instance;
const StaticReset kReset{[] { _instance = nullptr; }};
}  // namespace

Ref<BriskoIAPHandler> BriskoIAPHandler::Instance() { return _instance; }

void BriskoIAPHandler::OnCreate() {
  if (_instance && &*_instance != this) {
    Destroy(Ref<Object>(Owner()));
    return;
  }
  _instance = *this;
  Owner().KeepAcrossScenes();
}

void BriskoIAPHandler::OnStart() {
  // A copy turned away in OnCreate must not register its handlers as well.
  if (&*_instance != this) return;
  StartRoutine(RegisterOnceKitIsUp());
}

Routine BriskoIAPHandler::RegisterOnceKitIsUp() {
  co_await Until(&BriskoMeta::IsInitialized);
  const Ref<IAPService> service = BriskoMeta::GetServiceStatic<IAPService>();
  if (!service) {
    BriskoMeta::LogError("[BriskoIAPHandler] IAP Service not available");
    co_return;
  }
  std::vector<IIAPHandler*> list;
  // Taken by reference: the address of a loop copy would dangle. Growing the vector later could
  // move the elements and leave the service with stale pointers.
  for (IAPHandler& handler : handlers) list.push_back(&handler);
  service->RegisterProductHandlers(list, this);
}

}  // namespace BriskoSDK
