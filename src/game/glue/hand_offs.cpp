/*
 * Passes the outcome of a round on to the parts of the rewards kit. Each function looks its part
 * up at the moment of the call and keeps no reference, so a part that appears later is found by
 * the next call. Services come from the kit's static lookup, components from its existing root.
 */
#include "game/glue/hand_offs.h"

#include "ads/ad_service.h"
#include "ads/audio/audio_ads.h"
#include "backend/api_service.h"
#include "backend/event_tracker.h"
#include "backend/score/score_stat_sender.h"
#include "base/text.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"
#include "sdk/rateus/rate_us_handler.h"

using namespace hx;
using namespace BriskoSDK;

namespace HandOffs {
namespace {

Ref<BriskoApi::EventTracker> FindTracker() {
  const Ref<APIService> api = BriskoMeta::GetServiceStatic<APIService>();
  return api ? api->EventTracker() : nullptr;
}

template <class T>
Ref<T> FindComponent() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  return root ? root->GetMetaComponent<T>() : nullptr;
}

}  // namespace

// A blank id counts as no id, just like a missing user service.
bool HasUserId() {
  const Ref<UserService> users = BriskoMeta::GetServiceStatic<UserService>();
  return users && !IsBlank(users->UserId());
}

void ReportLevelFailed(int level) {
  if (const auto tracker = FindTracker()) tracker->LevelFailed(level, false, 0, 0, {});
}

// The lookups are independent, so one missing part does not keep the later ones from being told.
void ReportLevelComplete(int level, int runScore) {
  if (const auto tracker = FindTracker()) tracker->LevelComplete(level, false, 0, 0, {});
  if (const auto sender = FindComponent<ScoreStatSender>()) sender->SubmitData(level, runScore);
  if (const auto ads = FindComponent<AudioAds>()) ads->OnLevelComplete(level);
  // The component can be there without a handler, hence the second test.
  if (const auto rateUs = FindComponent<RateUs>()) {
    if (const auto handler = rateUs->GetHandler()) handler->ShowReviewCheck(true, 1, {});
  }
}

void ShowEarlyInterstitial() {
  if (const auto manager = AdService::FindManager()) manager->ShowInterstitialEarly();
}

}  // namespace HandOffs
