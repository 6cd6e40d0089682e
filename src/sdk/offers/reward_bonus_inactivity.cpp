// The welcome-back bonus and its reminders.

#include <stdexcept>

#include <fmt/core.h>

#include "ads/ad_service.h"
#include "backend/api_service.h"
#include "base/clock.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "engine/storage/stored.h"
#include "sdk/analytics/analytics.h"
#include "sdk/device/push_controller.h"
#include "sdk/offers/bonus_panel_data.h"
#include "sdk/offers/reward_bonus_handler.h"
#include "sdk/ui/ui_game_event.h"

namespace BriskoSDK {

using namespace hx;
namespace offers = brisko::gameapi::offers;

namespace {

// Used for both writing and parsing. Changing it makes times that are already stored unreadable,
// and LastSessionTime would then drop them and count from now. Fractions of a second are not kept.
constexpr const char* kStoredTimePattern = "MM/dd/yyyy HH:mm:ss";
constexpr const char* kReminderTitle = "Bonus Reward";

}  // namespace

// Falling back to the current time means that a missing or broken value reads as no absence at
// all, so with a positive delay it cannot trigger a bonus.
DateTime RewardBonusHandler::LastSessionTime() {
  const std::string text = Stored::GetString(LastSessionTimeKey);
  if (text.empty()) return WallClock::LocalNow();
  if (const auto time = DateTime::ParseExact(text, kStoredTimePattern)) {
    // The stored text carries no zone. It was written from local time, so the parsed ticks are
    // labelled as local again.
    return {time->ticks, DateTime::Zone::Local};
  }
  LogError("Error parsing last session time: \"" + text + "\" is not a date and time");
  // Removing the broken text keeps later reads from parsing it and logging the same error again.
  Stored::Delete(LastSessionTimeKey);
  return WallClock::LocalNow();
}

void RewardBonusHandler::SetLastSessionTime(DateTime time) {
  Stored::SetString(LastSessionTimeKey, time.ToLocal().Format(kStoredTimePattern));
  Stored::Flush();
}

void RewardBonusHandler::SetLastSessionTime(int seconds) {
  if (_hasInactivityOffer)
    SetLastSessionTime(WallClock::LocalNow() + TimeSpan::FromSeconds(seconds));
}

// With a stored time of 08:00:00 and a delay of 240 minutes, this turns true just after 12:00:00;
// the exact moment does not count yet.
bool RewardBonusHandler::IsInactive() {
  return WallClock::LocalNow() > LastSessionTime() + TimeSpan::FromMinutes(config->inactivityDelay);
}

void RewardBonusHandler::Initialize() {
  // Must come before the inactivity test: a first run stores its own start time and so counts as
  // active, and later runs have a time to measure from.
  if (!Stored::Has(LastSessionTimeKey)) SetLastSessionTime(WallClock::LocalNow());
  if (config->inactivityBonusEnabled && IsInactive()) {
    const double minutes = (WallClock::LocalNow() - LastSessionTime()).TotalMinutes();
    if (_analytics) {
      // The event is sent in two forms: as text rounded to one decimal, so 250.04 becomes "250.0",
      // and as an unrounded number.
      _analytics->LogEvent("offer_user_eligible_for_inactivity",
                           TextMap{{"minutes_inactive", fmt::format("{:.1f}", minutes)}});
      _analytics->LogEvent("offer_user_eligible_for_inactivity",
                           JsonObject{{"minutes_inactive", minutes}});
    }
  }
  CheckForInactivityBonus();
  PushController::RegisterScheduleCallback({this, &RewardBonusHandler::ScheduleNotifications});
  OnInitializationSuccess();
}

void RewardBonusHandler::OnDestroy() {
  PushController::UnregisterScheduleCallback({this, &RewardBonusHandler::ScheduleNotifications});
}

// Focus that arrives before initialization is ignored, and a return within the delay starts no
// routine.
void RewardBonusHandler::OnFocus(bool focused) {
  if (focused && IsInitialized() && IsInactive()) CheckForInactivityBonus();
}

void RewardBonusHandler::CheckForInactivityBonus() {
  if (config->inactivityBonusEnabled) StartTask(this, CheckInactivityBonusRoutine());
}

Routine RewardBonusHandler::CheckInactivityBonusRoutine() {
  for (int check = 0; check < kInactivityChecks; ++check) {
    if (check > 0) co_await Seconds{kInactivityCheckInterval};
    const bool adsAllowed = _adService && _adService->IsAdsAllowed(AdType::Rewarded) &&
                            _adService->IsAdsAllowed(AdType::Interstitial);
    // Both conditions are read again on each pass, since ads may become allowed while the routine
    // waits.
    if (!IsInactive() || !adsAllowed) continue;
    const RewardBonus::BoolCallback onChecked = {this, [this](bool shown) {
                                                   // The flag has to be set before rescheduling,
                                                   // because ScheduleNotifications lays out reminders
                                                   // only while it is true.
                                                   _hasInactivityOffer = shown;
                                                   if (shown)
                                                     PushController::RescheduleNotifications();
                                                 }};
    if (_RewardBonus) _RewardBonus->CheckInactivityOffer(onChecked);
    co_return;
  }
}

void RewardBonusHandler::CheckInactivityOffer(RewardBonusEvent data, BoolCallback onComplete) {
  StartTask(this, [this, data, onComplete]() -> Routine {
    UIPopupInactivityBonusPanelData panel;
    panel.title = config->inactivityPopupHeadline;
    panel.body = config->inactivityPopupBody;
    panel.coinCounter = config->inactivityPopupCoinCounter;
    bool shown = false;
    try {
      APIService::RewardBonusOfferStatus status;
      // IsPopupOpened is read after this await, not before it, because another popup can open
      // while the request is running.
      if (_apiService) status = co_await _apiService->GetInactivityRewardOfferStatus();
      // Another bonus popup won the race: this answer is dropped without a word.
      if (IsPopupOpened) co_return;
      if (status.ShouldShow) {
        const offers::UserOffer& offer = *status.RewardedOffer;
        if (!offer.has_inactivity_rewarded_video_offer_configuration()) {
          throw std::runtime_error("the offer has no inactivity rewarded video configuration");
        }
        panel.coinAmount->SetValue(static_cast<float>(offer.coins_to_earn()));
        panel.PlacementId = offer.inactivity_rewarded_video_offer_configuration().placement_id();
        if (_UIEvent) _UIEvent->OpenPanel(std::move(panel));
        shown = true;
      }
    } catch (const std::exception& failure) {
      LogError(std::string("CheckInactivityOffer: ") + failure.what());
      shown = false;
    }
    data->isSuccess = shown;
    onComplete(shown);
  });
}

// The session time is renewed before onComplete, whether or not the claim succeeded, so the next
// welcome-back offer needs a full new absence. A refusal does the same.
void RewardBonusHandler::ClaimInactivityOffer(RewardBonusEvent data, Action onComplete) {
  ClaimOffer(std::move(data),
             {this,
              [this, onComplete] {
                SetLastSessionTime(WallClock::LocalNow());
                onComplete();
              }},
             offers::INACTIVITY_REWARDED_VIDEO);
}

void RewardBonusHandler::DismissInactivityOffer(RewardBonusEvent data, Action onComplete) {
  DismissOffer(std::move(data),
               {this,
                [this, onComplete] {
                  SetLastSessionTime(WallClock::LocalNow());
                  onComplete();
                }},
               offers::INACTIVITY_REWARDED_VIDEO);
}

// With the default delays and a call at 10:00, the reminders fall at 14:00 the same day, at 10:00
// the next day and at 10:00 three days later.
void RewardBonusHandler::ScheduleNotifications() {
  if (config->inactivityBonusEnabled && _hasInactivityOffer) {
    const DateTime now = WallClock::LocalNow();
    SetInactivityNotification(now + TimeSpan::FromMinutes(config->inactivityDelay));
    if (config->inactivityDelay2 > 0) {
      SetInactivityNotification(now + TimeSpan::FromMinutes(config->inactivityDelay2));
    }
    if (config->inactivityDelay3 > 0) {
      SetInactivityNotification(now + TimeSpan::FromMinutes(config->inactivityDelay3));
    }
  }
  // Stores a time ten seconds in the past. Scheduling at 10:00:00 stores 09:59:50, so with a 240
  // minute delay the player counts as inactive just after 13:59:50, before the first reminder at
  // 14:00:00. This overload writes nothing until an offer was shown.
  SetLastSessionTime(-10);
}

void RewardBonusHandler::SetInactivityNotification(DateTime fireTime) {
  PushController::ScheduleNotification(fireTime, kReminderTitle, config->inactivityPushText);
}

}  // namespace BriskoSDK
