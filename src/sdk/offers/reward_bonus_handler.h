#pragma once

#include <optional>
#include <string>

#include "ads/ad_types.h"
#include "base/date_time.h"
#include "protocol/forward.h"
#include "sdk/core/bk_meta_component.h"
#include "sdk/offers/reward_bonus.h"

namespace BriskoSDK {

class AdService;
class Analytics;
class APIService;
class UIGameEvent;

/// The live side of `RewardBonus`: it counts the interstitial chances, asks the backend for offers,
/// opens the bonus popups, and plays the video of a claim. Results travel only through the event
/// data and the callbacks.
class RewardBonusHandler final : public BKMetaComponent<RewardBonus> {
 public:
  using OfferType = brisko::gameapi::offers::OfferType;
  using BoolCallback = RewardBonus::BoolCallback;

  static constexpr const char* LastSessionTimeKey = "LastSessionTime";
  /// Checks of the welcome-back routine, and the game time between two.
  static constexpr int kInactivityChecks = 8;
  static constexpr float kInactivityCheckInterval = 0.7f;

  hx::Ref<UIGameEvent> _UIEvent;
  hx::Ref<RewardBonus> _RewardBonus;
  hx::Ref<AdService> _adService;
  hx::Ref<Analytics> _analytics;
  hx::Ref<APIService> _apiService;

  /// Interstitial chances passed since the last bonus attempt. Not stored.
  int _endGameIntersCounter = 0;
  int _midGameIntersCounter = 0;
  /// The last welcome-back check opened its popup.
  bool _hasInactivityOffer = false;
  InterNames _midGameInterToCheck = InterNames::MIDGAME;
  /// True while a bonus popup is open; only the popups write it.
  bool IsPopupOpened = false;

  // Offers in a round and after it: reward_bonus_handler.cpp

  bool IsMidGameBonusAvailable() const;
  void ShowMidGameBonus(hx::Action onSuccess, hx::Action onFail);
  bool IsEndGameBonusAvailable() const;
  void ShowEndGameBonus(hx::Action onSuccess, hx::Action onFail);
  void CheckMidSessionsBonus(RewardBonusEvent data);
  void CheckEndSessionsBonus(RewardBonusEvent data);
  /// Plays the video; when it was watched the backend consumes the offer, else it is declined.
  void ClaimOffer(RewardBonusEvent data, hx::Action onComplete, OfferType offerType);
  void DismissOffer(RewardBonusEvent data, hx::Action onComplete, OfferType offerType);
  void ClaimMidSessionsOffer(RewardBonusEvent data, hx::Action onComplete);
  void ClaimEndSessionsOffer(RewardBonusEvent data, hx::Action onComplete);
  void DismissMidSessionOffer(RewardBonusEvent data, hx::Action onComplete);
  void DismissEndSessionOffer(RewardBonusEvent data, hx::Action onComplete);

  // Coming back: reward_bonus_inactivity.cpp

  void Initialize() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;
  void CheckForInactivityBonus();
  void CheckInactivityOffer(RewardBonusEvent data, BoolCallback onComplete);
  void ClaimInactivityOffer(RewardBonusEvent data, hx::Action onComplete);
  void DismissInactivityOffer(RewardBonusEvent data, hx::Action onComplete);
  /// The push controller's schedule callback.
  void ScheduleNotifications();
  void SetInactivityNotification(hx::DateTime fireTime);
  /// Stores now plus `seconds`, but only once an offer was shown in this run.
  void SetLastSessionTime(int seconds);
  /// Local time; now when missing or unreadable.
  hx::DateTime LastSessionTime();
  void SetLastSessionTime(hx::DateTime time);

  void LogError(std::string_view message) const;

 private:
  void CheckSessionsBonus(RewardBonusEvent data, bool isMidSession);
  hx::Routine CheckInactivityBonusRoutine();
  bool IsInactive();
};

}  // namespace BriskoSDK
