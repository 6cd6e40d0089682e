#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "protocol/forward.h"
#include "studio/bridge/events_holder.h"
#include "studio/bridge/popup_detector.h"

namespace BriskoSDK {
enum class InterNames;
}

namespace TarsenSDKAddition {

/// The game's own calls for bonus offers, which lie above the bridge. Content hands them over.
struct RewardBonusCalls {
  hx::Action scheduleInactivityNotifications;
  hx::Callback<void(hx::Action onContinue)> tryShowMidGameBonusOffer;
  hx::Callback<void(hx::Action onContinue)> tryShowEndGameRewardOffer;
};

/// The bridge from a game scene to the rewards kit: it owns the popup detector, and its static
/// operations forward the moments of play. A forward whose service is missing is skipped.
class GameHelper : public hx::Component {
 public:
  using Difficulty = brisko::gameapi::Difficulty;

  /// False while no scene holds a `GameHelper`.
  static bool IsBriskoPopupActive();
  /// Never raised: subscribe to the detector's event of the same name.
  static inline hx::Event<bool> BriskoPopupActiveChanged;
  /// The events of the latest `GameHelper`.
  static hx::Ref<EventsHolder> Instance();
  static void SetRewardBonusCalls(RewardBonusCalls calls);

  // Levels and games. `onContinue` runs once the offer or ad that may follow is over.

  static void OnLevelStart(int levelIdx, bool isBoss = false, Difficulty difficulty = {});
  static void OnLevelComplete(int levelIdx, bool isBoss, int score, int stars,
                              Difficulty difficulty, hx::Action onContinue);
  static void OnLevelFailed(int levelIdx, bool isBoss, int score, int stars, Difficulty difficulty,
                            hx::Action onContinue);
  static void OnGameStart(Difficulty difficulty = {});
  static void OnGameCompete(int score, bool isHighScore, Difficulty difficulty,
                            hx::Action onContinue);
  static void OnGameFail(int score, bool isHighScore, Difficulty difficulty, hx::Action onContinue);
  static void MovePerformed();
  static void MainMenuLaunched();

  // Scores

  static void ReportScore(int score);
  static void SubmitData(std::optional<int> score, std::optional<int> amount,
                         std::optional<bool> isNewRecord, std::optional<bool> isBoss,
                         std::optional<int> milestone, hx::Callback<void(bool)> onComplete);

  // Ads

  static void ShowRewarded(const std::string& placement, hx::Callback<void(bool)> callback);
  bool IsRewardedLoaded() const;
  static void ShowInterMidgame(hx::Action onReward);
  /// Shows the early interstitial if it may show now, or else `interFallback` if asked to.
  static void ShowInterEarly(bool isShowFallback, BriskoSDK::InterNames interFallback);

  // The rest

  static void SetPreventCoinBoosterIcon(bool isPrevent);
  static void SetPreventAutoOpenPopup(bool isPrevent);
  /// Checks nothing: it runs `onCheck`.
  static void DoWithFraudCheck(const hx::Action& onCheck, bool isPassAlways = false);
  /// Counts an event towards the review prompt, and says whether the prompt is ready.
  static bool RateUs();

  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

  hx::Ref<EventsHolder> tarsenEvents;
  hx::Ref<BriskoSDK::UIGameEvent> _uiEvent;
  TarsenSDK::BoolResponseEvent onBriskoPopupActiveChanged;

 private:
  std::unique_ptr<BriskoUIPopupDetector> _popupsDetector;
};

}  // namespace TarsenSDKAddition
