/*
 * Decides when a player is asked to rate the app, and runs the store's review flow.
 * ShowReviewCheck counts the event and goes on to ShowReviewNow only for an unrated player in the
 * sampled share, once the wait is over and enough events are counted. ShowReviewNow starts the
 * wait anew and marks the player as rated. That mark, the player's draw and, if configured, the
 * event count are in the stored settings and so outlast the session.
 */
#include "sdk/rateus/rate_us_handler.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/scene/routine.h"
#include "engine/storage/stored.h"
#include "platform/in_app_review.h"
#include "platform/links.h"
#include "platform/services.h"

namespace BriskoSDK {

using namespace hx;

namespace {

// Delays up to this count as none, and the prompt is shown within the same call.
constexpr float kNoDelay = 0.0001f;

}  // namespace

bool RateUsHandler::isAlreadyRated() const { return Stored::GetInt(kAlreadyRatedKey) == 1; }

// Draws the player's number once and stores it, so that the player does not drift in and out of
// the sample between sessions.
int RateUsHandler::userRateUsPercent() {
  if (!Stored::Has(PREFS_RATE_US_PERCENT_KEY)) {
    Stored::SetInt(PREFS_RATE_US_PERCENT_KEY, Random::Range(1, 100));
  }
  return Stored::GetInt(PREFS_RATE_US_PERCENT_KEY);
}

// A draw of 30 passes with a share of 30 and fails with 29. Draws start at 1, so a share of 0 lets
// nobody through.
bool RateUsHandler::isEnabled() { return config->userPercentage >= userRateUsPercent(); }

int RateUsHandler::EventsCounter() {
  if (config->isSaveEventCountingBetweenSessions)
    _eventsCounter = Stored::GetInt(kEventsCounterKey);
  return _eventsCounter;
}

void RateUsHandler::SetEventsCounter(int count) {
  if (!config->isSaveEventCountingBetweenSessions) {
    _eventsCounter = count;
    return;
  }
  Stored::SetInt(kEventsCounterKey, count);
  Stored::Flush();
}

bool RateUsHandler::isTimeToShow() const { return WallClock::UtcNow() > timeNext; }

bool RateUsHandler::isDialogReady() {
  return isTimeToShow() && EventsCounter() >= config->showAfterEvents;
}

bool RateUsHandler::IsReady() {
  // A player who has rated is never asked again, so the prompt cannot stand in for anything.
  return !isAlreadyRated() && isEnabled() && isDialogReady();
}

void RateUsHandler::Initialize() {
  timeStart = WallClock::UtcNow();
  // The flag keeps a repeated Initialize from starting a second check. The task waits first, so
  // `timeNext` is set below before the check reads it; with `showAfterSeconds` at 60, that check
  // counts its event but shows nothing.
  if (config->isTriggerOnStart && !_isReviewAlreadyTriggeredOnStart) {
    _isReviewAlreadyTriggeredOnStart = true;
    StartTask(this, [this]() -> Routine {
      co_await RealSeconds{kStartCheckDelay};
      ShowReviewCheck(true, 0, {});
    });
  }
  timeNext = timeStart + TimeSpan::FromSeconds(config->showAfterSeconds);
  OnInitializationSuccess();
}

void RateUsHandler::ShowReviewCheck(bool isAddEvent, float delay, Action callback) {
  // Counted before the checks, so the current event helps to reach the threshold: with
  // `showAfterEvents` at 3, the third call can show the prompt.
  if (isAddEvent) AddEventCounter();
  if (isAlreadyRated() || !isEnabled() || !isDialogReady()) return;
  if (delay <= kNoDelay) return ShowReviewNow(std::move(callback));
  // Once due, the prompt comes after the delay whatever happens meanwhile.
  StartTask(this, [this, delay, callback]() -> Routine {
    co_await Seconds{delay};
    ShowReviewNow(callback);
  });
}

void RateUsHandler::ShowReviewNow(Action callback) {
  timeNext = WallClock::UtcNow() + TimeSpan::FromSeconds(config->showAfterSeconds);
  // ShowReviewCheck turns rated players away, so this branch serves direct calls, and a delayed
  // prompt that another one overtook.
  if (isAlreadyRated()) {
    OpenStore();
  } else {
    // Marked before the flow runs: whatever the player does there, the prompt is not repeated.
    Stored::SetInt(kAlreadyRatedKey, 1);
    Stored::Flush();
    auto& review = platform::Get<platform::InAppReview>();
    // The flow has two steps, and the launch has to wait until the request is answered without an
    // error.
    review.RequestReviewFlow({this, [this](platform::ReviewErrorCode code) {
                                if (code != platform::ReviewErrorCode::NoError) {
                                  return Log::Error("[InAppReview]: ERR: {}",
                                                    platform::NameOf(code));
                                }
                                platform::Get<platform::InAppReview>().LaunchReviewFlow(
                                    {this, [](platform::ReviewErrorCode) {}});
                              }});
  }
  // Does not wait for the review's outcome, so it tells the caller nothing about what the player
  // did.
  if (callback) callback();
}

void RateUsHandler::OpenStore() const {
  // The path brings its own leading slash, so `storeAddress` is expected without one at its end.
  platform::Get<platform::Links>().Open(storeAddress + "/store/apps/details?id=" + packageId);
}

}  // namespace BriskoSDK
