/*
 * Binds the app-open ad settings to their JSON keys, and answers questions about the ad's state by
 * asking the handler.
 */
#include "ads/app_open/app_open_ads.h"

#include "ads/app_open/app_open_ads_handler.h"
#include "base/record.h"

namespace BriskoSDK {

using namespace hx;

void AppOpenAds::Fields(FieldList& field) {
  // Without this call the base class's own settings would be neither read nor written.
  BKMetaComponentConfig::Fields(field);
  field("adUnitId", adUnitId);
  field("isAppOpenAdsEnabled", isAppOpenAdsEnabled);
  field("isColdLaunchEnabled", isColdLaunchEnabled);
  field("isSoftLaunchEnabled", isSoftLaunchEnabled);
  field("softLaunchCooldownInSec", softLaunchCooldownInSec);
  field("minAmountOfWakeUpsToActivate", minAmountOfWakeUpsToActivate);
  field("minSessionsToActivate", minSessionsToActivate);
  field("maxAbsenceIntervalInSec", maxAbsenceIntervalInSec);
  field("timeWaitStart", timeWaitStart);
}

// The handler is held under a more general type, so it is cast here, and callers must test the
// result for null.
Ref<AppOpenAdsHandler> AppOpenAds::GetHandler() const { return handler.As<AppOpenAdsHandler>(); }

bool AppOpenAds::IsShowing() const { return GetHandler() && GetHandler()->IsShowing(); }

bool AppOpenAds::IsWaitingColdStart() const {
  return GetHandler() && GetHandler()->IsWaitingColdStart();
}

}  // namespace BriskoSDK
