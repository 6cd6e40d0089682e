/*
 * Keeps the ads switch in memory over its stored value, and stores the UTC time of the last
 * session end so that a later call can tell how long ago that was.
 */
#include "ads/counters/ads_utils.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "base/static_reset.h"
#include "engine/storage/stored.h"

namespace BriskoSDK::AdsUtils {

using namespace hx;

namespace {

constexpr const char* kEnabledKey = "ALLINONE_ADS_ENABLED";
constexpr const char* kSessionEndKey = "adnetwSessionEndTime";
constexpr const char* kTimePattern = "yyyyMMddHHmmss";

std::optional<bool> gAdsEnabled;
const StaticReset kReset{[] { gAdsEnabled.reset(); }};

}  // namespace

bool AdsEnabled() {
  // Writing the value back normalises it: a stored 2 reads as off and becomes 0. The default of
  // true is only cached, never stored from here.
  if (!gAdsEnabled && Stored::Has(kEnabledKey)) SetAdsEnabled(Stored::GetInt(kEnabledKey) == 1);
  gAdsEnabled = gAdsEnabled.value_or(true);
  return *gAdsEnabled;
}

void SetAdsEnabled(bool enabled) {
  gAdsEnabled = enabled;
  Stored::SetInt(kEnabledKey, enabled);
}

int SecondsSinceLastSessionEnd() {
  const std::string text = Stored::GetString(kSessionEndKey);
  // `OnSessionEnd` writes this pattern; the second attempt accepts a time stored in another form.
  std::optional<DateTime> end = DateTime::ParseExact(text, kTimePattern);
  if (!end) end = DateTime::Parse(text);
  return end ? RoundToInt((WallClock::UtcNow() - *end).TotalSeconds()) : 0;
}

void OnSessionEnd() {
  Stored::SetString(kSessionEndKey, WallClock::UtcNow().Format(kTimePattern));
  // The system may end a backgrounded app without further notice, so the time is written out at
  // once.
  Stored::Flush();
}

}  // namespace BriskoSDK::AdsUtils
