#pragma once

#include <memory>
#include <string>

#include "base/callback.h"
#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK {

class RewardBonusHandler;

/// The moments at which the bonus offers are asked about, claimed and declined.
enum class RewardBonusEventType {
  CheckInactivityBonus = 0,
  ClaimInactivityBonus = 1,
  DismissInactivityBonus = 2,
  CheckMidSessionsBonus = 3,
  ClaimMidSessionsBonus = 4,
  DismissMidSessionBonus = 5,
  CheckEndSessionBonus = 6,
  ClaimEndSessionBonus = 7,
  DismissEndSessionBonus = 8,
};

/// One request to the handler, which writes its outcome back here.
struct RewardBonusEventData {
  RewardBonusEventType eventType = RewardBonusEventType::CheckMidSessionsBonus;
  bool isSuccess = false;
  int coinsAmount = 0;
  std::string placementId;
  hx::Action onCancel;
  hx::Action onSuccess;
};
using RewardBonusEvent = std::shared_ptr<RewardBonusEventData>;

/// Bonus coins for a rewarded video: in place of every Nth interstitial in a round and after it,
/// and when the player comes back after a while. The offers live on the backend; the coins come
/// with the balance that the backend sends. Each operation goes to the live handler; without one
/// it does nothing but fail its callbacks.
class RewardBonus final : public BKMetaComponentConfig {
 public:
  using BoolCallback = hx::Callback<void(bool)>;

  bool inactivityBonusEnabled = true;
  bool endGameBonusEnabled = true;
  bool midGameBonusEnabled = true;
  int midGameReplaceNthInter = 2;
  int endGameReplaceNthInter = 2;
  // The round's popup, in a round and after it alike
  std::string midGamePopupHeadline = "Nice Play!";
  std::string midGamePopupBody = "You earned a bonus";
  /// {0} is the amount.
  std::string midGamePopupCoinCounter = "+{0} <sprite=3>";
  float midGamePopupCloseDelay = 3;
  bool midGameExpirityTimerEnabled = false;
  float midGameExpirityTime = 20;
  // Coming back, in minutes; also the reminders' delays, where 0 or less means none
  int inactivityDelay = 240;
  int inactivityDelay2 = 1440;
  int inactivityDelay3 = 4320;
  std::string inactivityPushText = "You have a special reward ready to claim!";
  std::string inactivityPopupHeadline = "Welcome Back!";
  std::string inactivityPopupBody = "You Unlocked a Bonus";
  std::string inactivityPopupCoinCounter = "+{0} <sprite=3>";

  void Fields(hx::FieldList& field) override;

  hx::Ref<RewardBonusHandler> GetHandler() const;

  void IncreaseMidGameIntersCounter(int amount) const;
  void IncreaseEndGameIntersCounter(int amount) const;
  /// Whether an offer is being looked for. Then exactly one of the two callbacks follows: success
  /// once the video was watched and the backend paid, failure otherwise.
  bool TryShowMidGameBonusOffer(hx::Action successCallback, hx::Action failCallback) const;
  bool TryShowEndGameRewardOffer(hx::Action successCallback, hx::Action failCallback) const;
  /// Asks the backend at once, with no rule and no counter.
  void CheckMidSessionsOffer(hx::Action onSuccess, hx::Action onFail) const;
  void CheckEndSessionsOffer(hx::Action successCallback, hx::Action failCallback) const;
  /// Whether the welcome-back popup opened.
  void CheckInactivityOffer(BoolCallback onComplete) const;

  /// Whether the video was watched and the backend paid.
  void ClaimMidSessionsOffer(BoolCallback onComplete, std::string placementId,
                             int coinAmount) const;
  void ClaimEndSessionsOffer(BoolCallback onComplete, std::string placementId,
                             int coinAmount) const;
  void ClaimInactivityOffer(BoolCallback onComplete, std::string placementId, int coinAmount) const;
  /// Whether the backend took the refusal.
  void DismissMidSessionOffer(BoolCallback onComplete) const;
  void DismissEndSessionOffer(BoolCallback onComplete) const;
  void DismissInactivityOffer(BoolCallback onComplete) const;

  /// The interstitial placement (1 to 3) that must be showable for a bonus in a round.
  void SetMidGameBonusRequiredInter(int interToCheck) const;
  /// Lays out the welcome-back reminders, once such an offer was shown in this run.
  void ScheduleInactivityNotifications() const;

 private:
  void Claim(RewardBonusEventType type, BoolCallback onComplete, std::string placementId,
             int coinAmount) const;
  void Dismiss(RewardBonusEventType type, BoolCallback onComplete) const;
};

}  // namespace BriskoSDK
