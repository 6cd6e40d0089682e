/*
 * Obtains the ad-unit ids, first from the backend and then, if that fails or cannot be read, from
 * a JSON file named after the app's package. Read puts the parsed ids into a variable shared by
 * all instances, and ApplySettings copies them from there into the ad settings. Settings applied
 * before any ids have arrived stay unchanged, so the call belongs after the fetch has ended.
 */
#include "ads/remote_ad_units_initializer.h"

#include "backend/bk_api.h"
#include "base/log.h"
#include "base/static_reset.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "platform/settings.h"

namespace BriskoSDK {

using namespace hx;

namespace {

constexpr float kFallbackTimeout = 30;

std::optional<RemoteAdIdsData> dataRemote;
const StaticReset kReset{[] { dataRemote.reset(); }};

std::vector<std::string> WithoutBlanks(std::vector<std::string> ids) {
  std::erase_if(ids, IsBlank);
  return ids;
}

std::vector<std::string> InterstitialWaterfall(const RemoteAdIdsData& ids,
                                               const AdSettings& settings) {
  // V2 wins when both switches are on, and leaves out the plain id. With ids h, m and b for high,
  // medium and plain, V2 gives h, m; the older switch gives h, m, b, or h, b without the medium
  // tier.
  if (settings.isInterDynamicAdUnitsV2Enabled) {
    return WithoutBlanks({ids.interstitialHigh, ids.interstitialMedium});
  }
  if (!settings.isDynamicAdUnitsEnabled) return {};
  return WithoutBlanks({ids.interstitialHigh,
                        settings.isDynamicMidAdUnitEnabled ? ids.interstitialMedium : "",
                        ids.interstitial});
}

}  // namespace

void RemoteAdIdsData::Fields(FieldList& field) {
  field("banner_ad_unit_id", banner);
  field("rewarded_ad_unit_id", rewarded);
  field("interstitial_ad_unit_id", interstitial);
  field("interstitial_high_ad_unit_id", interstitialHigh);
  field("interstitial_medium_ad_unit_id", interstitialMedium);
  field("rewarded_high_ad_unit_id", rewardedHigh);
  field("rewarded_medium_ad_unit_id", rewardedMedium);
}

void RemoteAdUnitsInitializer::Initialise(Ref<BriskoApi::BKAPI> api) {
  if (!api) return RequestFallbackData();
  const auto onAnswer = [this](const std::string& answer) {
    // Stays false after an unreadable answer, so that nobody takes the fetch for ended while the
    // fallback is still under way.
    _isInitialised = Read(answer);
    if (!_isInitialised) RequestFallbackData();
  };
  api->GetAdUnitIds({this, onAnswer},
                    {this, [this](const std::string&) { RequestFallbackData(); }});
}

void RemoteAdUnitsInitializer::RequestFallbackData() { StartRoutine(RequestFallbackDataRoutine()); }

Routine RemoteAdUnitsInitializer::RequestFallbackDataRoutine() {
  const HttpResponse response =
      co_await Http::Fetch({.url = fileStoreAddress + "/public-pennant/conf/default_ad_unit_ids_" +
                                   platform::App().packageId + ".json",
                            .timeoutSeconds = kFallbackTimeout});
  if (response.IsSuccess()) Read(response.body);
  // Set even when the file is missing or unreadable, since no further source follows and waiting
  // callers must be able to go on.
  _isInitialised = true;
}

bool RemoteAdUnitsInitializer::Read(const std::string& answer) {
  try {
    // The assignment comes only after parsing has succeeded, so a bad answer leaves earlier ids in
    // place.
    dataRemote = FromJson<RemoteAdIdsData>(Json::Parse(answer).AsObject());
    return true;
  } catch (const JsonError& error) {
    Log::Warning("The ad-unit ids cannot be read: {}", error.what());
    return false;
  }
}

AdSettings& RemoteAdUnitsInitializer::ApplySettings(AdSettings& settings) const {
  if (!dataRemote) return settings;
  settings.bannerIdentifier = dataRemote->banner;
  settings.rewardedIdentifier = dataRemote->rewarded;
  settings.interIdentifier = dataRemote->interstitial;
  // Reads the switches in `settings`, which must therefore be set before this call. With both
  // interstitial switches off, the list becomes empty.
  settings.multiInterIdentifiers = InterstitialWaterfall(*dataRemote, settings);
  settings.multiRewardedIdentifiers.clear();
  if (settings.isRewardedDynamicAdUnitsV2Enabled) {
    settings.multiRewardedIdentifiers =
        WithoutBlanks({dataRemote->rewardedHigh, dataRemote->rewardedMedium});
  }
  return settings;
}

}  // namespace BriskoSDK
