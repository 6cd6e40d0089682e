/*
 * Runs the detector as a state machine driven by OnFrame. Long stillness with steady tapping makes
 * a check owed, a wrong answer can turn that into a block, and the end of the cooldown turns the
 * block back into an owed check; motion ends either one. Both states are stored, so Initialize can
 * continue where the last launch stopped. Answers come back from the popup through OnCheck. The
 * ads manager exists only once Initialize has run, and the steps that end a check or a block rely
 * on it.
 */
#include "fraud/fraud_detector_handler.h"

#include <algorithm>

#include "base/clock.h"
#include "base/numbers.h"
#include "fraud/ui_panel_fraud_checker_controller.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {

const FraudDetectorRules& FraudDetectorHandler::Rules() const {
  // Being static, the defaults outlive the call, so a reference to them can be returned when there
  // is no config.
  static constexpr FraudDetectorRules kDefaults;
  return config ? static_cast<const FraudDetectorRules&>(*config) : kDefaults;
}

// Starting and stopping

void FraudDetectorHandler::Initialize() {
  const FraudDetectorRules& rules = Rules();
  _adsManager.emplace(Predicate(this, &FraudDetectorHandler::IsBlocked));
  _analytics = FraudDetectorAnalytics(rules.maxFalseEventCountForSameId);
  // Continues the count of the last launch, so a restart does not give a still phone a fresh
  // start.
  timer = AccumulatedNoMotionTime();

  // A stored block keeps the detector running even if the config has switched it off, since
  // otherwise nothing would end the block.
  isEnabled = IsComponentEnabled() || IsBlocked();
  if (!isEnabled) return OnInitializationSuccess();
  _gyroDetection.Initialize({rules.gyroAccelerationThreshold, rules.gyroGravityThreshold,
                             rules.gyroRotationThreshold, rules.gyroInertialAccelerationThreshold});

  if (IsBlocked()) ResumeStoredBlock();
  // Reopens a check that was still owed when the app closed. If ResumeStoredBlock has just ended a
  // cooldown, the flag is already set and the check has already been requested.
  if (IsPopupPending() && !_isBlockerEnabled) {
    _isBlockerEnabled = true;
    DoCheck();
  }
  OnInitializationSuccess();
}

void FraudDetectorHandler::ResumeStoredBlock() {
  // Without a start time the cooldown cannot be measured, so the block is dropped.
  if (BlockedTime() == DateTime::Min()) {
    SetIsBlocked(false);
    _persistence.SetIsPopupPending(false);
  } else if (IsCooldownOver()) {
    ExpireCooldown();
  } else {
    // The routine deals with the banner once ads have started, which may be later than this. Its
    // handle is kept so that Cleanup can stop it.
    _bannerCheck = StartRoutine(_adsManager->CheckHideBanner());
    _adsManager->DisableAds(IsBlocked());
  }
}

void FraudDetectorHandler::Cleanup() {
  BKMetaComponent::Cleanup();
  isEnabled = false;
  _bannerCheck.Stop();
  _gyroDetection.Cleanup();
  if (_adsManager) _adsManager->Cleanup();
}

// Watching

void FraudDetectorHandler::OnFrame() {
  if (!IsInitialized() || !isEnabled) return;
  // Time spent in another app is not time without motion.
  if (Time::RealDelta() > FOCUS_SKIP_THRESHOLD && std::exchange(isSkipByFocus, false)) return;

  // A popup that is open before any wrong answer falls under the owed check; WatchBlockDuringCheck
  // runs only when a block and an open popup coincide.
  if (IsBlocked()) return isCheckingBlocked ? WatchBlockDuringCheck() : WatchBlock();
  return _isBlockerEnabled ? WatchOwedCheck() : WatchNormally();
}

void FraudDetectorHandler::WatchNormally() {
  timerNoInput += Time::RealDelta();
  TrackTouches();

  timer += Time::RealDelta();
  timeSinceLastSave += Time::RealDelta();
  if (timeSinceLastSave >= SAVE_INTERVAL) {
    _persistence.SetAccumulatedNoMotionTime(timer);
    timeSinceLastSave = 0;
  }
  // Motion clears the timer before the limit is tested, so it also cancels a check that was due in
  // this very frame.
  if (SenseMotion()) {
    ClearSuspicion();
    timeSinceLastSave = 0;
    isCheckingBlocked = false;
  }

  if (timer <= Rules().automationDetectionTimeSeconds) return;
  // Both the time since the last release and the gap before it must be at most 4 seconds. Releases
  // 3 seconds apart pass; a pause of 5 seconds fails. With a limit of 600, a failure at 600.1 sets
  // the timer to 596.1, so the next look comes about 4 seconds later.
  if (timerNoInput <= TIME_DETECTION_INPUT && timerNoInputPrev <= TIME_DETECTION_INPUT) {
    TriggerCheck();
  } else {
    timer -= TIME_DETECTION_INPUT;  // looks at the rhythm again after that long
  }
}

void FraudDetectorHandler::WatchOwedCheck() {
  // Presses are still recorded here because the button spawner avoids them when it places the
  // popup's button.
  TrackTouches();
  if (!SenseMotion()) return;
  ClearCase();
  EndCheck(true);
}

void FraudDetectorHandler::WatchBlock() {
  if (SenseMotion()) {
    timerNoInput = 0;
    return ClearCase();
  }
  // While blocked, the timer only spaces out the cooldown tests, so the stored time is not read in
  // every frame.
  timer += Time::Delta();
  if (timer <= TIMER_CHECK_INTERVAL) return;
  timer = 0;
  if (IsCooldownOver()) ExpireCooldown();
}

void FraudDetectorHandler::WatchBlockDuringCheck() {
  // The cooldown counts from when the popup closes.
  if (!SenseMotion()) return _persistence.SetBlockedTime(WallClock::UtcNow());
  timerNoInput = 0;
  ClearCase();
  EndCheck(true);
}

// Compares the new readings with those of the previous call and then makes them the new baseline.
// The order matters: saving before comparing would hide every change.
bool FraudDetectorHandler::SenseMotion() {
  _gyroDetection.UpdateReadings();
  const bool hasMoved = _gyroDetection.HasMotionDetected();
  _gyroDetection.SavePreviousReadings();
  return hasMoved;
}

void FraudDetectorHandler::TrackTouches() {
  const bool isDown = _inputDetector.CheckInput();
  // Only a change between pressed and released gets past this line, so holding a finger down
  // counts as one press.
  if (isDown == std::exchange(isInput, isDown)) return;
  if (isDown) return _inputDetector.RegisterInput();
  timerNoInputPrev = std::exchange(timerNoInput, 0);
}

double FraudDetectorHandler::SecondsSinceBlock() const {
  return (WallClock::UtcNow() - BlockedTime()).TotalSeconds();
}

bool FraudDetectorHandler::IsCooldownOver() {
  // A damaged time, or a clock that was set back, must not make the block last for years.
  if (SecondsSinceBlock() < 0) _persistence.SetBlockedTime(WallClock::UtcNow());
  return SecondsSinceBlock() > Rules().autoclickerBlockCooldownSeconds;
}

// The check

void FraudDetectorHandler::TriggerCheck() {
  // Only the first trigger of a suspicion resets the count of wrong answers and makes the check
  // owed.
  if (!std::exchange(isSuspicious, true)) {
    _persistence.SetBlocksCount(0);
    SetCheckOwed(true);
    SetIsBlocked(false);
  }
  if (Rules().isAutomaticCheckEnabled) DoCheck();
}

// Answers at once when no check can be shown, queues the callback when the popup is already open,
// and otherwise opens the popup.
void FraudDetectorHandler::DoCheck(CheckCallback callback) {
  if (!IsComponentEnabled() || !_isBlockerEnabled) return callback(true);
  if (isCheckingBlocked) {
    const bool isWaiting =
        std::ranges::find(_pendingCheckCallbacks, callback) != _pendingCheckCallbacks.end();
    if (callback && !isWaiting) _pendingCheckCallbacks.push_back(std::move(callback));
    return;
  }
  if (!_uiEvents) return callback(true);

  UIPanelFraudCheckerController::UIPanelFraudCheckerPanelData data;
  data.OnFraudCheckerResult = {this, [this, callback](bool isCorrect) {
                                 // The opener hears the answer before OnCheck changes any state or
                                 // closes the popup.
                                 callback(isCorrect);
                                 OnCheck(isCorrect);
                               }};
  _analytics.LogAutomationCheckTriggeredEvent();
  // Stored before the popup opens, so closing the app does not get rid of the check.
  SetCheckOwed(true);
  SetIsBlocked(false);
  // Set before the panel opens, so that a request made while it opens is queued instead of opening
  // a second one.
  isCheckingBlocked = true;
  _uiEvents->OpenPanel(std::move(data));
}

void FraudDetectorHandler::OnCheck(bool isCorrect) {
  timer = timerNoInput = 0;
  isCorrect ? OnCorrectAnswer() : OnWrongAnswer();
}

// After a wrong answer this leaves the block: only motion or the cooldown lifts it.
void FraudDetectorHandler::OnCorrectAnswer() {
  // Logged first, because the case id may be cleared below. The id is kept if there were wrong
  // answers, so that a later check continues the same case.
  _analytics.LogTrueButtonPressedEvent();
  SetCheckOwed(false);
  ClearSuspicion();
  if (!IsBlocked() && BlocksCount() == 0) _analytics.ClearFraudCaseId();
  _adsManager->EnableAds(IsBlocked());
  EndCheck(true);
}

void FraudDetectorHandler::OnWrongAnswer() {
  // Counted before logging, since the event reads the count from storage.
  _persistence.SetBlocksCount(SaturatingAdd(BlocksCount(), 1));
  _analytics.LogFalseInputEvent();
  // The first wrong answer starts the block and leaves the popup open. A further one restarts the
  // cooldown and, if the rules say so, closes the popup.
  if (IsBlocked()) {
    _persistence.SetBlockedTime(WallClock::UtcNow());
    if (Rules().isDisableCheckerPopupOnFail) EndCheck(false);
  } else if (Rules().autoclickerBlock) {
    SetIsBlocked(true);
    SetCheckOwed(false);
    _persistence.SetBlockedTime(WallClock::UtcNow());
    _adsManager->DisableAds(IsBlocked());
  }
}

// The banner and the audio ad stay away until the new check is passed.
void FraudDetectorHandler::ExpireCooldown() {
  SetIsBlocked(false);
  ClearSuspicion();
  timerNoInput = 0;
  // Must come before DoCheck, which shows nothing unless a check is owed.
  SetCheckOwed(true);
  DoCheck();
  // The detector was running only to let the stored block run out, so watching can stop now.
  if (!IsComponentEnabled()) isEnabled = false;
}

void FraudDetectorHandler::ClearCase() {
  // The block is lifted first because EnableAds is given the stored state below.
  SetIsBlocked(false);
  SetCheckOwed(false);
  ClearSuspicion();
  _analytics.ClearFraudCaseId();
  _adsManager->EnableAds(IsBlocked());
}

void FraudDetectorHandler::ClearSuspicion() {
  isSuspicious = false;
  timer = 0;
  _persistence.SetAccumulatedNoMotionTime(0);
}

void FraudDetectorHandler::SetCheckOwed(bool isOwed) {
  // The field and the stored flag change together: the frames go by the field, the next launch by
  // the stored flag.
  _isBlockerEnabled = isOwed;
  _persistence.SetIsPopupPending(isOwed);
}

void FraudDetectorHandler::EndCheck(bool passed) {
  if (_uiEvents) _uiEvents->ClosePanel(PANEL_FRAUD_CHECKER);
  // Cleared before the callbacks run, so that a check requested by one of them can open a new
  // popup.
  isCheckingBlocked = false;
  // Taken first, since a callback may ask for another check.
  for (const CheckCallback& callback : std::exchange(_pendingCheckCallbacks, {})) callback(passed);
}

// For the debug tools

FraudDetectorDebugInfo FraudDetectorHandler::GetDebugInfo() const {
  const float cooldown = Rules().autoclickerBlockCooldownSeconds;
  const bool isCoolingDown = IsBlocked() && BlockedTime() != DateTime::Min();
  // With a cooldown of 300 seconds, 100 seconds after the block give 200, and 400 give 0.
  const double remaining = isCoolingDown ? std::max(0.0, cooldown - SecondsSinceBlock()) : 0;
  return {.IsBlocked = IsBlocked(),
          .IsBlockerEnabled = _isBlockerEnabled,
          .BlocksCount = BlocksCount(),
          .FraudCaseId = FraudCaseId(),
          .BlockedTimeUtc = BlockedTime(),
          .AccumulatedNoMotionTime = AccumulatedNoMotionTime(),
          .IsPopupPending = IsPopupPending(),
          .InputsCount = static_cast<int>(Inputs().size()),
          .CooldownRemainingSeconds = static_cast<float>(remaining),
          .IsInitialized = IsInitialized(),
          .EffectiveDetectionTimeSeconds = Rules().automationDetectionTimeSeconds,
          .EffectiveBlockCooldownSeconds = cooldown,
          .IsSuspicious = isSuspicious,
          .IsCheckingBlocked = isCheckingBlocked,
          .IsGyroEnabled = _gyroDetection.IsEnabled,
          .GyroHasPreviousReadings = _gyroDetection.HasPreviousReadings(),
          .GyroAccel = _gyroDetection.Accel,
          .GyroGrav = _gyroDetection.Grav,
          .GyroRotRate = _gyroDetection.RotRate,
          .GyroIAccel = _gyroDetection.IAccel};
}

void FraudDetectorHandler::ResetDebugState() {
  // ClearCase uses the ads manager, which Initialize creates.
  if (!IsInitialized()) return;
  _persistence.SetBlocksCount(0);
  _persistence.SetBlockedTime(DateTime::Min());
  timerNoInput = timerNoInputPrev = timeSinceLastSave = 0;
  ClearCase();
  EndCheck(true);
}

}  // namespace BriskoSDK
