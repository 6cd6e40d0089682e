/*
 * Draws three QA screens: one replays fraud checks against interstitial ads at set delays, one
 * shows the detector's state and settings, and one shows the gyro heartbeat. Labels are given
 * reader callbacks, so a value is fetched when the label is read and not when the screen is drawn.
 * The detector's labels fetch its handler anew through CachedHandler, while the action buttons and
 * the heartbeat screen hold the objects found at draw time. The timed scenarios are coroutines
 * started by button presses. A missing root, component or handler leads to a placeholder text or
 * to no action.
 */
#include "debugtools/screens/fraud_screens.h"

#include "ads/ad_service.h"
#include "debugtools/screens/lookups.h"
#include "engine/scene/waits.h"
#include "fraud/gyro_heartbeat.h"
#include "studio/util/run_state.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

// Walks from the root to the detector's component and on to its handler, and gives null if any of
// them is missing.
Ref<FraudDetectorHandler> LookUpHandler() {
  return HandlerOf<FraudDetector, FraudDetectorHandler>();
}

// The empty callback drops the verdict, so checks started here never change the "Last Check
// Result" label. A null handler is accepted and ignored, which lets callers pass a lookup straight
// in.
void Check(const Ref<FraudDetectorHandler>& handler) {
  if (handler) handler->DoCheck([](bool) {});
}

// A forced show skips the placement rules.
void ForcedInterstitial() {
  const Ref<AdService> ads = BriskoMeta::GetServiceStatic<AdService>();
  // Both the service and its manager may be absent, and then no ad is requested.
  if (const auto manager = ads ? ads->GetAdNetworksManager() : nullptr) {
    manager->ShowInterstitialCustom({}, "", -1, -1, -1, -1, true);
  }
}

// The handler is looked up after the wait, so the check reaches the one that exists three seconds
// after the press, not the one from the moment of the press.
Routine DelayedCheck() {
  co_await Seconds{FraudTimings::FraudTriggerDelaySeconds};
  if (Root()) Check(LookUpHandler());
}

Routine DelayedInterstitial() {
  co_await Seconds{FraudTimings::InterstitialTriggerDelaySeconds};
  ForcedInterstitial();
}

// The ad is requested at 0 s and the check at 1.5 s, so the check can arrive while the ad is still
// up. The root is tested first, so that without it the routine ends before any waiting.
Routine InterstitialThenCheck() {
  if (!Root()) co_return;
  ForcedInterstitial();
  co_await Seconds{FraudTimings::ReproDelayBetweenFraudAndInterstitial};
  Check(LookUpHandler());
}

// The mirror case: the check starts at 0 s and the ad is requested at 1.5 s, whether or not the
// check has finished by then.
Routine CheckThenInterstitial() {
  if (!Root()) co_return;
  Check(LookUpHandler());
  co_await Seconds{FraudTimings::ReproDelayBetweenFraudAndInterstitial};
  ForcedInterstitial();
}

// One handler is held across the wait, so both checks, at 0 s and 4.5 s, hit the same object. The
// second is sent without asking whether the first is still running, as that overlap is the case to
// replay.
Routine CheckBackToBack() {
  const Ref<FraudDetectorHandler> handler = Root() ? LookUpHandler() : nullptr;
  if (!handler) co_return;
  Check(handler);
  co_await Seconds{FraudTimings::ReproOverlapIntervalSeconds};
  Check(handler);
}

// Three decimals per axis keep small sensor values visible: (0.01, -1, 0) reads "(0.010, -1.000,
// 0.000)".
std::string VectorText(Vec3 value) {
  return fmt::format("({0}, {1}, {2})", Fixed(value.x, 3), Fixed(value.y, 3), Fixed(value.z, 3));
}

}  // namespace

void DebugFlaudTestScreen::DrawScreen() {
  OpenHideableArea("Fraud Test");
  SimpleButton("Fraud Detector Trigger (3s delay)", [this] { StartRoutine(DelayedCheck()); });
  SimpleButton("Interstitial Trigger (5s delay)", [this] { StartRoutine(DelayedInterstitial()); });
  SimpleButton("Repro: Interstitial then Fraud (stuck at 0)",
               [this] { StartRoutine(InterstitialThenCheck()); });
  SimpleButton("Repro: Fraud then Interstitial (reported steps, press wrong on Fraud)",
               [this] { StartRoutine(CheckThenInterstitial()); });
  SimpleButton("Repro: Fraud back-to-back (auto + manual overlap during countdown)",
               [this] { StartRoutine(CheckBackToBack()); });
  CloseHideableArea();
}

// Kept for the class, and looked up again once what it held is gone.
Ref<FraudDetectorHandler> DebugFraudDetectorScreen::CachedHandler() {
  // Taken by reference, so the assignment below fills the shared slot and not a local copy. A
  // failed lookup leaves the slot null and is tried again at the next call.
  Ref<FraudDetectorHandler>& cached = TarsenSDK::Utils::RunState<Ref<FraudDetectorHandler>>::Get();
  if (!cached) cached = LookUpHandler();
  return cached;
}

void DebugFraudDetectorScreen::DrawScreen() {
  // Pairs a title with the function that turns a debug snapshot into text, in the form that `live`
  // takes.
  const auto info = [](std::string title,
                       Callback<std::string(const FraudDetectorDebugInfo&)> read) {
    return std::pair(std::move(title), read);
  };
  // Adds a label that takes a fresh snapshot from the handler whenever it is read, so one row can
  // change from "not available" to a value without a redraw.
  const auto live =
      [this](
          const std::pair<std::string, Callback<std::string(const FraudDetectorDebugInfo&)>>& row) {
        // The reader is copied into the callback, because `row` refers to a temporary that is gone
        // once this call returns.
        AddLabel(row.first, "", [read = row.second]() -> std::string {
          const Ref<FraudDetectorHandler> handler = CachedHandler();
          return handler ? read(handler->GetDebugInfo()) : kNotAvailable;
        });
      };
  // Builds a reader from a pointer to a bool member, so that a new flag row needs no more than the
  // member's name. The pointer is captured by value and outlives this call.
  const auto flag = [](bool FraudDetectorDebugInfo::*field) {
    return [field](const FraudDetectorDebugInfo& i) -> std::string { return BoolText(i.*field); };
  };
  // The same for float members, with one decimal: 7.46 reads "7.5".
  const auto seconds = [](float FraudDetectorDebugInfo::*field) {
    return [field](const FraudDetectorDebugInfo& i) { return Fixed(i.*field, 1); };
  };
  using Info = FraudDetectorDebugInfo;

  live(info("Initialized", flag(&Info::IsInitialized)));
  OpenHideableArea("Status");
  live(info("Is Blocked", flag(&Info::IsBlocked)));
  live(info("Is Blocker Enabled", flag(&Info::IsBlockerEnabled)));
  live(info("Is Suspicious", flag(&Info::IsSuspicious)));
  live(info("Is Check In Progress", flag(&Info::IsCheckingBlocked)));
  live(info("Is Popup Pending", flag(&Info::IsPopupPending)));
  live(info("Blocks Count", [](const Info& i) { return std::to_string(i.BlocksCount); }));
  live(info("Inputs Count", [](const Info& i) { return std::to_string(i.InputsCount); }));
  // Written out instead of using `live`, as this row has a copy button. It tells two cases apart:
  // no handler gives the "not available" text, an empty id gives the dash.
  AddLabelWithCopyButton("Fraud Case ID", "", []() -> std::string {
    const auto handler = CachedHandler();
    return handler ? OrDash(handler->GetDebugInfo().FraudCaseId) : kNotAvailable;
  });
  AddLabel("Blocked Time (UTC)", "", []() -> std::string {
    const auto handler = CachedHandler();
    if (!handler) return kMissing;
    const DateTime blocked = handler->GetDebugInfo().BlockedTimeUtc;
    // DateTime::Min() is treated as "no block time recorded" and shown as the dash, not as a date
    // in year 1.
    return blocked == DateTime::Min() ? kMissing : blocked.Format("yyyy-MM-dd HH:mm:ss");
  });
  live(info("Cooldown Remaining (s)", seconds(&Info::CooldownRemainingSeconds)));
  live(info("Accumulated No-Motion (s)", seconds(&Info::AccumulatedNoMotionTime)));
  CloseHideableArea();

  OpenHideableArea("Gyro Readings");
  live(info("Gyro Enabled", flag(&Info::IsGyroEnabled)));
  live(info("Has Previous Readings", flag(&Info::GyroHasPreviousReadings)));
  live(info("User Accel", [](const Info& i) { return VectorText(i.GyroAccel); }));
  live(info("Gravity", [](const Info& i) { return VectorText(i.GyroGrav); }));
  live(info("Rotation Rate", [](const Info& i) { return VectorText(i.GyroRotRate); }));
  live(info("Input Accel", [](const Info& i) { return VectorText(i.GyroIAccel); }));
  CloseHideableArea();

  OpenHideableArea("Effective Timers (QA)");
  live(info("Editor Mode", flag(&Info::IsEditorMode)));
  live(info("Effective Detection Time (s)", seconds(&Info::EffectiveDetectionTimeSeconds)));
  live(info("Effective Block Cooldown (s)", seconds(&Info::EffectiveBlockCooldownSeconds)));
  // The figures are part of the text and are not read from the handler. The two labels above show
  // the values actually in force.
  AddLabel("Note", "", []() -> std::string {
    const auto handler = CachedHandler();
    return handler && handler->GetDebugInfo().IsEditorMode
               ? "Editor: 7.5s detection, 15s cooldown for quick QA"
               : kMissing;
  });
  CloseHideableArea();

  OpenHideableArea("Config (live)");
  // Reads the component's configuration, not the handler's snapshot, so these rows have values
  // even while there is no handler.
  const auto config = [this](std::string title, Callback<std::string(const FraudDetector&)> read) {
    AddLabel(std::move(title), "", [read]() -> std::string {
      const Ref<FraudDetector> detector = ConfigOf<FraudDetector>();
      return detector ? read(*detector) : kNotAvailable;
    });
  };
  config("Enabled", [](const FraudDetector& d) -> std::string { return BoolText(d.enabled); });
  config("Automatic Check Enabled",
         [](const FraudDetector& d) -> std::string { return BoolText(d.isAutomaticCheckEnabled); });
  config("Autoclicker Block",
         [](const FraudDetector& d) -> std::string { return BoolText(d.autoclickerBlock); });
  config("Disable Popup On Fail", [](const FraudDetector& d) -> std::string {
    return BoolText(d.isDisableCheckerPopupOnFail);
  });
  // No decimals here, so any fraction of a second is rounded away, unlike in the timers above.
  config("Detection Time (s)",
         [](const FraudDetector& d) { return Fixed(d.automationDetectionTimeSeconds, 0); });
  config("Block Cooldown (s)",
         [](const FraudDetector& d) { return Fixed(d.autoclickerBlockCooldownSeconds, 0); });
  config("Max False Events Same ID",
         [](const FraudDetector& d) { return std::to_string(d.maxFalseEventCountForSameId); });
  CloseHideableArea();

  OpenHideableArea("Actions");
  // The buttons below capture this one reference at draw time, whereas the labels look the handler
  // up at each read. A handler that appears later reaches the buttons at the next draw.
  const Ref<FraudDetectorHandler> handler = CachedHandler();
  SimpleButton("Reset Fraud State (clear block, unblock ads)", [this, handler] {
    if (!handler) return;
    handler->ResetDebugState();
    // The old verdict belongs to the state just reset, so the label goes back to the dash.
    _checkResult = kMissing;
  });
  SimpleButton("Trigger Fraud Check (now)", [this, handler] {
    if (!handler) {
      _checkResult = "Handler null";
      return;
    }
    // The verdict comes through the callback, and until then the label keeps its earlier text.
    handler->DoCheck([this](bool passed) { _checkResult = passed ? "Passed" : "Failed"; });
  });
  AddLabel("Last Check Result", _checkResult, [this] { return _checkResult; });
  // Goes through Check, so the verdict is dropped and "Last Check Result" stays as it was.
  SimpleButton("Fraud Trigger (3s delay)", [this, handler] {
    StartRoutine([handler]() -> Routine {
      co_await Seconds{FraudTriggerDelaySeconds};
      Check(handler);
    });
  });
  CloseHideableArea();
}

// The configuration and handler are looked up once per draw and captured by the labels, which
// still read the current members through them. Without a configuration the handler is null as
// well, and the labels fall back to their placeholders.
void DebugGyroHeartbeatScreen::DrawScreen() {
  const Ref<GyroHeartbeat> config = ConfigOf<GyroHeartbeat>();
  const Ref<GyroHeartbeatHandler> handler = config ? config->GetHandler() : nullptr;

  OpenHideableArea("Config (live)");
  AddLabel("Enabled", "",
           [config]() -> std::string { return config ? BoolText(config->enabled) : kMissing; });
  AddLabel("Start (sec)", "", [config]() -> std::string {
    return config ? std::to_string(config->startHeartbeatSeconds) : kMissing;
  });
  AddLabel("Frequency (sec)", "", [config]() -> std::string {
    return config ? std::to_string(config->frequencyHeartbeatSeconds) : kMissing;
  });
  CloseHideableArea();

  OpenHideableArea("Status (live)");
  // Asked through a static function, so it is answered even when there is no handler.
  AddLabel("FraudDetector enabled", "", []() -> std::string {
    return BoolText(GyroHeartbeatHandler::IsFraudDetectorEnabledForHeartbeat());
  });
  AddLabel("Handler initialized", "", [handler]() -> std::string {
    return handler && handler->IsInitialized() ? "Yes" : "No";
  });
  AddLabel("Last heartbeat sent (UTC)", "", []() -> std::string {
    const std::optional<DateTime> sent = GyroHeartbeatHandler::LastHeartbeatSentAt();
    // Shows the time of day without the date, or the dash when there is no recorded heartbeat.
    return sent ? sent->Format("HH:mm:ss") : kMissing;
  });
  // No handler and no scheduled heartbeat both end as an empty optional, so one test covers the
  // two.
  AddLabel("Next trigger in (sec)", "", [handler]() -> std::string {
    const std::optional<float> next =
        handler ? handler->GetSecondsUntilNextHeartbeat() : std::nullopt;
    return next ? Fixed(*next, 1) : kMissing;
  });
  CloseHideableArea();

  OpenHideableArea("Actions");
  SimpleButton("Send test heartbeat (force)", [handler] {
    // Without an initialized handler the press does nothing and gives no message.
    if (handler && handler->IsInitialized()) handler->SendTestHeartbeatForce();
  });
  CloseHideableArea();
}

}  // namespace BriskoSDK::Debugger
