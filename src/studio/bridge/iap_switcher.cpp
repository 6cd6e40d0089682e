#include "studio/bridge/iap_switcher.h"

#include <optional>

#include "base/static_reset.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/iap_service.h"

using namespace hx;
using BriskoSDK::BriskoMeta;

namespace TarsenSDKAddition {
namespace {

std::optional<bool> gIapEnabled;
const StaticReset kReset{[] { gIapEnabled.reset(); }};

/// Nothing until the purchases service, or the kit without it, is initialised.
std::optional<bool> AskPurchasesService() {
  const Ref<BriskoSDK::IAPService> service = BriskoMeta::GetServiceStatic<BriskoSDK::IAPService>();
  if (service) return service->Settings().enabled;
  // A kit that is up without the service will not get one.
  if (BriskoMeta::IsInitialized()) return false;
  return std::nullopt;
}

}  // namespace

bool IAPSwitcher::IsIapsEnabled() {
  if (!gIapEnabled) gIapEnabled = AskPurchasesService();
  return gIapEnabled.value_or(false);
}

void IAPSwitcher::OnEnable() {
  SetObjectsActive(false);
  _waitRoutine = StartRoutine(ApplyOnceKitIsUp());
}

Routine IAPSwitcher::ApplyOnceKitIsUp() {
  co_await Until(&BriskoMeta::IsInitialized);
  SetObjectsActive(IsIapsEnabled());
}

void IAPSwitcher::SetObjectsActive(bool active) {
  for (const Ref<Object>& object : _iapObjects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace TarsenSDKAddition
