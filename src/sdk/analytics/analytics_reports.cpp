// The events that go to both destinations, each in its own shape.

#include "base/numbers.h"
#include "base/text.h"
#include "platform/settings.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/vpn_response.h"

using namespace hx;

namespace BriskoSDK {
namespace {

// Keeps each value as JSON, so a number such as an amount of 0.25 reaches the app-analytics
// service as a number, not text.
ParameterList AsParameters(const JsonObject& members) {
  ParameterList parameters;
  for (const auto& [name, value] : members) parameters.push_back({name, value});
  return parameters;
}

// Takes platform and source apart from the ad because the unmediated path passes fixed names
// instead. The currency is fixed, so payableAmount must already be in US dollars.
JsonObject RevenueMembers(const std::string& platform, const std::string& source,
                          const AdImpression& ad) {
  return {{"ad_platform", platform},        {"ad_source", source},
          {"ad_unit_name", ad.placementID}, {"ad_format", ad.placementType},
          {"value", ad.payableAmount},      {"currency", "USD"},
          {"precision", ad.precision}};
}

JsonObject MediatedMembers(const AdImpression& ad) {
  JsonObject members = RevenueMembers(ad.platform, ad.source, ad);
  members.Set("NetworkPlacement", ad.networkPlacement);
  members.Set("Placement", ad.placement);
  members.Set("CreativeIdentifier", ad.creativeIdentifier);
  return members;
}

ParameterList MediatedAppEvent(const AdImpression& ad) {
  ParameterList parameters = AsParameters(MediatedMembers(ad));
  parameters.push_back({"CalledFrom", ad.calledFrom});
  parameters.push_back({"sdk_source", ""});
  parameters.push_back({"gameVersion", platform::App().version});

  // Absent values are mapped to empty text and then left out: an unset isHT or a free_space of 0
  // adds no parameter, while 512 adds "512".
  const TextMap optional{{"user_id", ad.userId},
                         {"idfv", ad.idfv},
                         {"idfa", ad.idfa},
                         {"isHT", ad.isHT.value_or("")},
                         {"bk_impression_id", ad.bkImpressionId},
                         {"free_space", ad.free_space ? ToText(ad.free_space) : ""}};
  for (const auto& [name, text] : optional) {
    if (!text.empty()) parameters.push_back({name, text});
  }
  return parameters;
}

// Unlike the app event, this one keeps its members when they are empty, so a free_space of 0 goes
// out as "0". The schema step in LogPlatformEvent still runs on the result.
JsonObject MediatedPlatformEvent(const AdImpression& ad) {
  JsonObject members = MediatedMembers(ad);
  members.Set("isHT", ToJson(ad.isHT));
  members.Set("bk_impression_id", ad.bkImpressionId);
  members.Set("free_space", ToText(ad.free_space));
  members.Set("sdk_source", "");
  members.Set("gameVersion", platform::App().version);
  return members;
}

// The flags travel as texts, not JSON booleans.
const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void Analytics::LogAdImpression(const std::string& eventKey, const AdImpression& ad) {
  try {
    // The argument's type picks the destination: a parameter list goes to app analytics, a JSON
    // object to the queue. Service failures are caught on the way, so they do not stop the second
    // call; an exception while building the first event does.
    LogEvent(eventKey, MediatedAppEvent(ad));
    LogEvent(eventKey, MediatedPlatformEvent(ad));
  } catch (const std::exception& error) {
    BriskoMeta::LogError(std::string("Failed to log ad impression: ") + error.what());
  }
}

void Analytics::LogCustomAdImpression(const std::string& eventKey, const AdImpression& ad) {
  JsonObject members = RevenueMembers("admob", "AdMob", ad);
  members.Set("sdk_source", "GoogleMobileAdsSDK");
  members.Set("gameVersion", platform::App().version);
  LogEvent(eventKey, AsParameters(members));
  LogEvent(eventKey, members);
}

void Analytics::LogVPN(bool isVpnDetected, bool vdValue, const VpnResponse& vpnResponse,
                       const std::string& vpnInterfaceName, const TextMap& identifiers,
                       const TextMap& consentData) {
  if (!isVpnDetected) return;
  const platform::AppInfo app = platform::App();
  JsonObject finding{{"package", app.packageId},
                     {"gameVersion", app.version},
                     {"vd", Flag(vdValue)},
                     {"isValidUser", Flag(vpnResponse.isValidUser)},
                     {"isUsingVpn", Flag(vpnResponse.isUsingVpn)},
                     {"isFromAllowedCountry", Flag(vpnResponse.isFromAllowedCountry)},
                     {"fraudScore", ToText(vpnResponse.fraudScore)}};
  if (!vpnInterfaceName.empty()) finding.Set("vpn_interface_name", vpnInterfaceName);

  // The identifiers and consent entries join only the app-analytics copy; the queued event carries
  // the finding alone.
  ParameterList parameters = AsParameters(finding);
  for (const TextMap* entries : {&identifiers, &consentData}) {
    for (const auto& [name, text] : *entries) {
      // Matches any part of the name in any case: "IDFV" and "device_idfv" are skipped, "idfa"
      // passes.
      if (!ContainsIgnoreCase(name, "idfv")) parameters.push_back({name, text});
    }
  }
  LogEvent("vpn_found", parameters);
  LogEvent("vpn_found", finding);
}

}  // namespace BriskoSDK
