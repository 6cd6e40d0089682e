#pragma once

#include <optional>
#include <vector>

#include "fraud/fraud_detector.h"
#include "fraud/fraud_detector_ads_manager.h"
#include "fraud/fraud_detector_analytics.h"
#include "fraud/fraud_detector_debug_info.h"
#include "fraud/fraud_detector_persistence.h"
#include "fraud/gyro_detection.h"
#include "fraud/touch_input_detector.h"
#include "sdk/analytics/fraud_block.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class UIGameEvent;

/// Watches for a phone that lies still while it is tapped in a steady rhythm. Its player then owes
/// a check, and a wrong answer blocks them until the cooldown brings a new check. Any motion of the
/// phone clears all of that.
class FraudDetectorHandler final : public BKMetaComponent<FraudDetector>, public IFraudBlock {
 public:
  using CheckCallback = hx::Callback<void(bool passed)>;

  /// The longest gap between two releases that still counts as a rhythm.
  static constexpr float TIME_DETECTION_INPUT = 4;
  static constexpr float SAVE_INTERVAL = 1;
  static constexpr float TIMER_CHECK_INTERVAL = 1;
  static constexpr float FOCUS_SKIP_THRESHOLD = 0.1f;
  static constexpr char PANEL_FRAUD_CHECKER[] = "PanelFraudChecker";

  hx::Ref<UIGameEvent> _uiEvents;

  void Initialize() override;
  void Cleanup() override;
  void OnFrame() override;
  void OnFocus(bool focused) override { isSkipByFocus |= focused; }

  /// Shows the check if one is owed; otherwise `callback` hears true at once. The callback that
  /// opened the popup hears every answer, later ones only how it ended.
  void DoCheck(CheckCallback callback = {});
  /// Whether a check is owed.
  bool IsBlockerEnabled() const { return _isBlockerEnabled; }
  /// The last presses on the screen, oldest first.
  const std::vector<hx::Vec2>& Inputs() const { return _inputDetector.Inputs(); }

  // The stored state.
  bool IsBlocked() const override { return _persistence.IsBlocked(); }
  void SetIsBlocked(bool isBlocked) { _persistence.SetIsBlocked(isBlocked); }
  hx::DateTime BlockedTime() const { return _persistence.BlockedTime(); }
  float AccumulatedNoMotionTime() const { return _persistence.AccumulatedNoMotionTime(); }
  int BlocksCount() const { return _persistence.BlocksCount(); }
  bool IsPopupPending() const { return _persistence.IsPopupPending(); }
  std::string FraudCaseId() const { return _persistence.FraudCaseId(); }

  FraudDetectorDebugInfo GetDebugInfo() const;
  /// Forgets the block, the case and all timers. For the debug tools.
  void ResetDebugState();

 private:
  const FraudDetectorRules& Rules() const;
  bool IsComponentEnabled() const { return !config || config->enabled; }
  double SecondsSinceBlock() const;
  bool IsCooldownOver();
  void ResumeStoredBlock();

  // One of these runs per frame.
  void WatchNormally();
  void WatchOwedCheck();
  void WatchBlock();
  void WatchBlockDuringCheck();
  bool SenseMotion();
  void TrackTouches();

  void TriggerCheck();
  void OnCheck(bool isCorrect);
  void OnCorrectAnswer();
  void OnWrongAnswer();
  void ExpireCooldown();
  void ClearCase();
  void ClearSuspicion();
  void SetCheckOwed(bool isOwed);
  void EndCheck(bool passed);

  FraudDetectorPersistence _persistence;
  LegacyInputDetector _inputDetector;
  LegacyGyroDetection _gyroDetection;
  std::optional<FraudDetectorAdsManager> _adsManager;
  FraudDetectorAnalytics _analytics;
  hx::RoutineHandle _bannerCheck;
  std::vector<CheckCallback> _pendingCheckCallbacks;

  /// Seconds without motion; while blocked, seconds since the cooldown was last tested.
  float timer = 0;
  /// Seconds since the last release, and the gap before that release.
  float timerNoInput = 0;
  float timerNoInputPrev = 0;
  float timeSinceLastSave = 0;

  bool _isBlockerEnabled = false;
  bool isEnabled = false;
  bool isInput = false;
  bool isSuspicious = false;
  /// Whether the popup is open.
  bool isCheckingBlocked = false;
  bool isSkipByFocus = false;
};

}  // namespace BriskoSDK
