/*
 * Adds the rate-us component to the kit with no services to wait for; its wiring takes the store
 * page address from the settings and the package id from the app.
 */
#include "content/offers/rate_us_prompt.h"

#include "content/kit/kit.h"
#include "platform/settings.h"
#include "sdk/rateus/rate_us_handler.h"

namespace content {

using namespace BriskoSDK;

namespace {

void WireHandler(RateUsHandler& handler) {
  handler.storeAddress = platform::TextSetting("/addresses/storePage");
  handler.packageId = platform::App().packageId;
}

}  // namespace

void AddRateUs(Kit& kit) {
  kit.AddMetaComponent<RateUs, RateUsHandler>("RateUs", {}, &WireHandler);
}

}  // namespace content
