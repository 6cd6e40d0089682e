#pragma once

#include <string>

#include "base/date_time.h"
#include "sdk/core/bk_meta_component.h"
#include "sdk/rateus/rate_us.h"

namespace BriskoSDK {

/// The live side of `RateUs`: it counts the events, decides when the prompt is due, and runs the
/// store's review flow at most once per player.
class RateUsHandler final : public BKMetaComponent<RateUs> {
 public:
  static constexpr const char* PREFS_RATE_US_PERCENT_KEY = "RATE_US_PERCENT";
  static constexpr const char* kAlreadyRatedKey = "rateReview_alreadyRated";
  static constexpr const char* kEventsCounterKey = "RateUsEventsCounter";
  static constexpr float kStartCheckDelay = 2;

  /// The store's web address, to which the store page's path and the package id are added.
  std::string storeAddress;
  std::string packageId;

  void Initialize() override;

  /// Counts an event when asked, then shows the prompt now or after `delay` seconds of game time,
  /// if it is due. The callback runs only when the prompt is shown.
  void ShowReviewCheck(bool isAddEvent, float delay, hx::Action callback);
  void AddEventCounter() { SetEventsCounter(EventsCounter() + 1); }
  /// Whether a check now would show the prompt.
  bool IsReady();
  /// Shows the prompt, or the store page once the player has rated.
  void ShowReviewNow(hx::Action callback);
  void OpenStore() const;

  bool isAlreadyRated() const;
  int userRateUsPercent();
  bool isEnabled();
  int EventsCounter();
  void SetEventsCounter(int count);
  bool isTimeToShow() const;
  bool isDialogReady();

 private:
  int _eventsCounter = 0;
  hx::DateTime timeStart;
  hx::DateTime timeNext;
  bool _isReviewAlreadyTriggeredOnStart = false;
};

}  // namespace BriskoSDK
