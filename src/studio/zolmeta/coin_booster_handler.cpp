/*
 * Fetches the booster's configuration, holds the running booster and makes up for time spent in
 * full-screen ads. Setup finds the backend service and requests the configuration, whose answer is
 * parsed before the handler is marked ready. AddBoosterData starts a period with the configured
 * duration and listens to the ad events; ResetBoosterData ends it, stops listening and clears the
 * ready flag. All times come from the same unscaled clock, which the booster's readers must use
 * too.
 */
#include "studio/zolmeta/coin_booster_handler.h"

#include <stdexcept>
#include <string_view>

#include "ads/ad_service.h"
#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "backend/event_tracker.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "sdk/core/brisko_meta.h"
#include "studio/util/tarsen_logger.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;
using BriskoSDK::AdService;
using BriskoSDK::APIService;
using BriskoSDK::BriskoMeta;

namespace {

const Utils::ModuleLogger logger("CoinBoosterHandler");
constexpr float kMultiplier = 1.5f;

float UnscaledNow() { return static_cast<float>(Time::Real()); }

int32_t ReadWholeNumber(std::string_view piece) {
  const std::string text(Trim(piece));
  // The rest only picks the wording of the error: "99999999999" is out of range, "1.5" or a lone
  // "+" is not a whole number.
  if (const std::optional<int32_t> value = ParseInt(text)) return *value;
  const size_t digitsFrom = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  const bool isDigits = text.size() > digitsFrom &&
                        text.find_first_not_of("0123456789", digitsFrom) == std::string::npos;
  throw std::invalid_argument("\"" + text + "\" is " +
                              (isDigits ? "out of range" : "not a whole number"));
}

Ref<BriskoApi::EventTracker> Tracker(const Ref<APIService>& api) {
  return api ? api->EventTracker() : nullptr;
}

}  // namespace

void CoinBoosterHandler::Setup() {
  if (const Ref<BriskoMeta> root = BriskoMeta::Existing()) {
    apiService = root->GetService<APIService>(false);
  }
  GetConfig();
}

// Reads "30,300" as pop-up time 30 and duration 300. Empty text is valid and sets both to -1; a
// single number throws.
void CoinBoosterHandler::ApplyParameters(const std::string& parameters) {
  int32_t popUpTime = -1;
  int32_t duration = -1;
  if (!parameters.empty()) {
    const std::vector<std::string> pieces = Split(parameters, ',');
    if (pieces.size() < 2) throw std::invalid_argument("two numbers are needed");
    // Pieces past the second are not used but must still be whole numbers, so "30,300,x" is
    // rejected.
    for (size_t index = 0; index < pieces.size(); ++index) {
      const int32_t value = ReadWholeNumber(pieces[index]);
      if (index == 0) popUpTime = value;
      if (index == 1) duration = value;
    }
  }
  // Assigned only after every piece has been read, so a throw leaves the previous values in place.
  BoosterPopUpTime = popUpTime;
  BoosterDuration = duration;
}

void CoinBoosterHandler::GetConfig() {
  const Ref<BriskoApi::BKAPI> client = apiService ? apiService->BriskoApi() : nullptr;
  // Without a client no request is sent and the ready flag keeps its value.
  if (!client) return logger.LogError("APIService is not available");
  client->GetMetaConfig(EndPoint(),
                        {this,
                         [this](const BriskoApi::Requests::Zolmeta::MetaResponse& answer) {
                           try {
                             ApplyParameters(answer.parameters);
                           } catch (const std::exception& failure) {
                             // Such a configuration offers no booster for the rest of the run.
                             return logger.LogError("The booster's parameters \"" +
                                                    answer.parameters +
                                                    "\" cannot be read: " + failure.what());
                           }
                           // Reached only when parsing succeeded, so the stored text matches the
                           // numbers in force. After a failure the ready flag is not set.
                           _parameters = answer.parameters;
                           _isReady = true;
                           _readyTime = UnscaledNow();
                         }},
                        // The configuration in force stays so: none before the first answer.
                        {this, [this](const std::string&) { _isReady = true; }});
}

void CoinBoosterHandler::AddBoosterData() {
  // A fresh value replaces any earlier booster, so its ad compensation starts again from zero.
  _coinBoosterData = CoinBoosterData{._startTime = UnscaledNow(),
                                     ._duration = static_cast<float>(BoosterDuration),
                                     ._value = kMultiplier};
  SubscribeToAdsEvents();
  if (const auto tracker = Tracker(apiService)) {
    tracker->CoinsBoosterStart(static_cast<float>(BoosterDuration));
  } else {
    // A missing tracker costs only the report; the booster has already started.
    logger.LogError("EventTracker is not available");
  }
}

void CoinBoosterHandler::ResetBoosterData() {
  _coinBoosterData.reset();
  // Ready becomes true again only through another answer to GetConfig, which is not requested
  // here.
  _isReady = false;
  _parameters.clear();
  UnsubscribeFromAdsEvents();
  if (const auto tracker = Tracker(apiService)) {
    tracker->CoinsBoosterEnd();
  } else {
    logger.LogError("EventTracker is not available");
  }
}

void CoinBoosterHandler::SubscribeToAdsEvents() {
  const Ref<AdService> service = BriskoMeta::GetServiceStatic<AdService>();
  if (!service) return;
  // Drops the earlier subscription first, so starting a second booster does not connect the
  // handlers twice. When no service is found, the method has already returned and the old
  // subscription stays.
  UnsubscribeFromAdsEvents();
  adService = service;
  adService->OnAdShow.Add(this, &CoinBoosterHandler::OnAdsShow);
  adService->OnAdHidden.Add(this, &CoinBoosterHandler::OnAdHidden);
}

void CoinBoosterHandler::UnsubscribeFromAdsEvents() {
  if (adService) {
    adService->OnAdShow.Remove(this, &CoinBoosterHandler::OnAdsShow);
    adService->OnAdHidden.Remove(this, &CoinBoosterHandler::OnAdHidden);
  }
  adService = nullptr;
}

void CoinBoosterHandler::OnAdsShow(AdType adType, bool isShowing) {
  // Other ad types neither pause the countdown nor lengthen the booster.
  if (adType != AdType::Interstitial && adType != AdType::Rewarded) return;
  // An ad's end can be reported here or through OnAdHidden. Both lead to the same method, and
  // whichever comes second finds the pause already cleared.
  if (!isShowing) return ResumeFromAdsAndCompensate();
  _isPausedForAds = true;
  _adStartedTime = UnscaledNow();
}

void CoinBoosterHandler::OnAdHidden(AdType adType, const BriskoSDK::AdInfo&) {
  if (adType == AdType::Interstitial || adType == AdType::Rewarded) ResumeFromAdsAndCompensate();
}

void CoinBoosterHandler::ResumeFromAdsAndCompensate() {
  // A start time of zero means that no ad is being timed.
  if (!_isPausedForAds || _adStartedTime <= 0) return;
  // For a 60-second booster begun at 90, an ad from 100 to 130 adds 30. At 130 the elapsed time is
  // 130 - 30 - 90 = 10, leaving 50 seconds.
  if (_coinBoosterData) _coinBoosterData->Compensate(UnscaledNow() - _adStartedTime);
  _adStartedTime = 0;
  _isPausedForAds = false;
}

}  // namespace TarsenSDK::Zolmeta
