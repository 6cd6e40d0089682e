#include "sdk/identity/data_providers.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace BriskoSDK {
namespace {

struct DataProvider {
  std::string_view name;
  std::string_view templateId;
  bool isAds;
  std::string_view partname;
};

// The order settles which row a part of a name picks.
constexpr DataProvider dataProviders[] = {
    {"Admob", "r7rvuoyDz", true, "admob"},
    {"Amazon Mobile Ads", "1dArEN3cO", true, "amazon"},
    {"AppLovin", "fHczTMzX8", true, "applovin"},
    {"AppLovin Max SDK", "v324c3_9o", true, "max sdk"},
    {"Facebook Audience Network", "ax0Nljnj2szF_r", true, "audience"},
    {"Facebook SDK", "ocv9HNX_g", true, "facebook sdk"},
    {"Facebook", "1XvFW-Y2k", true, "facebook"},
    {"AdColony", "J64M6DKwx", true, "adcolony"},
    {"InMobi", "ykdq8J5a9MExGT", true, "inmobi"},
    {"Fyber", "H17alcVo_iZ7", true, "fyber"},
    {"Google Ads", "S1_9Vsuj-Q", true, "google ads"},
    {"ironSource", "9dchbL797", true, "ironsource"},
    {"Liftoff", "EMD3qUMa8", true, "liftoff"},
    {"Mintegral SDK", "E6AgqirYV", true, "mintegral"},
    {"Pangle SDK", "HWSNU_Ll1", true, "pangle"},
    {"Engine Ads", "hpb62D82I", true, "engine ads"},
    {"Verve HyBid (PubNative)", "5bv4OvSwoXKh-G", true, "verve"},
    {"Vungle", "jk3jF2tpw", true, "vungle"},
    {"Yahoo", "HDgHqlS_c", true, "yahoo"},
    {"Usercentrics Consent Management Platform", "H1Vl5NidjWX", false, "usercentrics consent"},
    {"Brisko GmbH", "", false, "brisko"},
    {"Firebase", TEMPLATE_Firebase, false, "firebase"},
    {"Flurry Analytics", "X5abD8nSKYLKSi", false, "flurry analytics"},
};
constexpr DataProvider defaultProviderAds{"", "", true, ""};

const DataProvider& ProviderOf(const platform::ServiceConsent& entry) {
  for (const DataProvider& row : dataProviders) {
    if (row.name == entry.dataProcessor) return row;
  }
  for (const DataProvider& row : dataProviders) {
    if (row.templateId == entry.templateId) return row;
  }
  for (const DataProvider& row : dataProviders) {
    if (hx::ContainsIgnoreCase(entry.dataProcessor, row.partname)) return row;
  }
  return defaultProviderAds;
}

}  // namespace

bool IsAdvertising(const platform::ServiceConsent& entry) { return ProviderOf(entry).isAds; }

bool IsAnalytics(const platform::ServiceConsent& entry) {
  for (const DataProvider& row : dataProviders) {
    if (row.isAds || (row.templateId != entry.templateId && row.name != entry.dataProcessor))
      continue;
    if (hx::Contains(row.partname, "analytics") || hx::Contains(row.partname, "firebase"))
      return true;
  }
  return !IsAdvertising(entry) && hx::ContainsIgnoreCase(entry.dataProcessor, "analytics");
}

bool IsEuropeanCountry(std::string_view countryCode) {
  constexpr std::array kMembers{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU",
                                "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
  return std::find(kMembers.begin(), kMembers.end(), countryCode) != kMembers.end();
}

}  // namespace BriskoSDK
