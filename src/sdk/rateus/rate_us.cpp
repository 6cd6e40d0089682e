/*
 * Ties the rating settings to the names they have in their record, and passes calls on to the live
 * handler.
 */
#include "sdk/rateus/rate_us.h"

#include "base/record.h"
#include "sdk/rateus/rate_us_handler.h"

namespace BriskoSDK {

using namespace hx;

void RateUs::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("isTriggerOnStart", isTriggerOnStart);
  field("isSaveEventCountingBetweenSessions", isSaveEventCountingBetweenSessions);
  field("userPercentage", userPercentage);
  field("showAfterSeconds", showAfterSeconds);
  field("showAfterEvents", showAfterEvents);
  field("showNativeEnabled", showNativeEnabled);
  field("showNativeReviewAfterHours", showNativeReviewAfterHours);
  field("appStoreId", appStoreId);
}

Ref<RateUsHandler> RateUs::GetHandler() const { return handler.As<RateUsHandler>(); }

void RateUs::ShowReviewNow() const {
  // Goes straight to the prompt, past the checks of sampled share, waiting time and event count;
  // without a live handler nothing happens.
  if (const auto live = GetHandler()) live->ShowReviewNow({});
}

void RateUs::ShowStore() const {
  if (const auto live = GetHandler()) live->OpenStore();
}

}  // namespace BriskoSDK
