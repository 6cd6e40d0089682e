/*
 * Draws four debug screens that let a tester fire analytics events, schedule messages, open the
 * cashout sheet and swap experiment presets by hand. DrawScreen lays out the widgets, and the work
 * happens later inside the callbacks given to them, so these look services up when they run rather
 * than at draw time. Typed text and toggles live in screen fields, which the buttons read at the
 * moment of the press. Waits run as routines that look the services up again after waiting. The
 * push screen differs: its buttons only set a flag, which a callback registered during setup
 * reads.
 */
#include "debugtools/screens/feature_screens.h"

#include "backend/api_service.h"
#include "backend/event_tracker.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "base/text.h"
#include "brisko/gameapi/common.pb.h"
#include "debugtools/debugger/debugger_manager.h"
#include "debugtools/screens/lookups.h"
#include "engine/scene/routine.h"
#include "engine/scene/waits.h"
#include "meta/cashout/ui_cashout_controller.h"
#include "meta/meta_service.h"
#include "meta/meta_service_utilities.h"
#include "sdk/config/game_variable_debug_preset.h"
#include "sdk/device/push_controller.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

using Tracker = BriskoApi::EventTracker;
constexpr auto kNone = brisko::gameapi::NONE;

// Looks the tracker up afresh on every call and returns null when there is no API service, so
// callers must test the result before using it.
Ref<Tracker> FindTracker() {
  const Ref<APIService> api = BriskoMeta::GetServiceStatic<APIService>();
  return api ? api->EventTracker() : nullptr;
}

// Returns void, which lets the guards below log and leave in one statement, as in "return
// Info(...)".
void Info(std::string_view message) { DebuggerUtilities::Log(message); }

}  // namespace

// "Event Tracker"

void DebugEventTrackerScreen::Wrap(const std::string& label, const Action& action) {
  // The time is written only after the action returns, so a throw leaves the error text in place
  // of the label. Exceptions not derived from std::exception pass through to the caller. An action
  // that finds no tracker or cannot parse its input returns normally, and its label is recorded
  // too.
  try {
    action();
    _lastAction = fmt::format("{0} @ {1}", label, WallClock::LocalNow().Format("HH:mm:ss"));
  } catch (const std::exception& error) {
    _lastAction = std::string("Error: ") + error.what();
  }
}

// Text is the caption on the button, while label is the name that Wrap puts in the "Last action"
// line; GameFail, for instance, has a long caption and a short label. Going through Wrap keeps an
// exception in a tracker call from leaving the press handler.
void DebugEventTrackerScreen::Button(std::string text, std::string label, Action action) {
  SimpleButton(std::move(text), [this, label = std::move(label), action] { Wrap(label, action); });
}

// The edit callback holds a reference to field, so pass a member of the screen and never a local,
// which would be gone by the time the user types.
void DebugEventTrackerScreen::Input(std::string label, std::string& field) {
  InputField(std::move(label), field, [&field](std::string text) { field = std::move(text); });
}

void DebugEventTrackerScreen::DrawScreen() {
  // A call whose inputs do not all parse does nothing.
  const auto withTracker = [](auto call) {
    // Adapts a function taking a Tracker& to the argument-free Action that Button needs. The inner
    // lambda copies call because it runs after DrawScreen has returned, and it fetches the tracker
    // on each press, so one that appears after drawing is still found.
    return [call] {
      if (const Ref<Tracker> tracker = FindTracker()) call(*tracker);
    };
  };
  OpenHideableArea("Status (live)");
  // Fills the cache before the label is built, since the label's first text comes from it. With no
  // tracker the previous id stays in the cache, and the refresh callback below shows kMissing
  // until a tracker is back.
  if (const auto tracker = FindTracker()) _sessionIdCache = tracker->SessionId();
  AddLabel("SessionId", OrDash(_sessionIdCache), [this]() -> std::string {
    const auto tracker = FindTracker();
    if (!tracker) return kMissing;
    _sessionIdCache = tracker->SessionId();
    return OrDash(_sessionIdCache);
  });
  AddLabel("Last action", _lastAction, [this] { return _lastAction; });
  CloseHideableArea();

  OpenHideableArea("Session");
  Button("Start()", "Start", withTracker([](Tracker& t) { t.Start(); }));
  Button("ResetSession()", "ResetSession", withTracker([](Tracker& t) { t.ResetSession(); }));
  Button("TrackSessionKeepAlive()", "TrackSessionKeepAlive",
         withTracker([](Tracker& t) { t.TrackSessionKeepAlive(); }));
  CloseHideableArea();

  OpenHideableArea("Coin Booster");
  Input("Remaining time (sec)", _inputRemainingBoostTime);
  Button("CoinsBoosterStart()", "CoinsBoosterStart", withTracker([this](Tracker& t) {
           if (const auto seconds = ParseFloat(_inputRemainingBoostTime))
             t.CoinsBoosterStart(*seconds);
         }));
  Button("CoinsBoosterEnd()", "CoinsBoosterEnd",
         withTracker([](Tracker& t) { t.CoinsBoosterEnd(); }));
  CloseHideableArea();

  OpenHideableArea("Game (shared: score, isHighScore)");
  Input("Score", _inputScore);
  Toggle("Is high score", _isHighScore, [this](bool on) { _isHighScore = on; });
  Button("GameStart(None)", "GameStart(None)", withTracker([](Tracker& t) { t.GameStart(kNone); }));
  Button("GameStart(Easy)", "GameStart(Easy)",
         withTracker([](Tracker& t) { t.GameStart(brisko::gameapi::EASY); }));
  Button("GameFail(score, isHigh, None)", "GameFail", withTracker([this](Tracker& t) {
           if (const auto score = ParseInt(_inputScore)) t.GameFail(*score, _isHighScore, kNone);
         }));
  Button("GameComplete(score, isHigh, None)", "GameComplete", withTracker([this](Tracker& t) {
           if (const auto score = ParseInt(_inputScore))
             t.GameComplete(*score, _isHighScore, kNone);
         }));
  CloseHideableArea();

  OpenHideableArea("Level (shared: levelIdx, score, stars, isBoss)");
  Input("Level index", _inputLevelIdx);
  Input("Stars", _inputStars);
  Toggle("Is boss", _isBoss, [this](bool on) { _isBoss = on; });
  Button("LevelStart()", "LevelStart", withTracker([this](Tracker& t) {
           if (const auto level = ParseInt(_inputLevelIdx)) t.LevelStart(*level, _isBoss, kNone);
         }));
  // Builds the handler for both level endings, which differ only in the tracker method called. The
  // returned lambda captures complete by value, because levelEnd and its parameter no longer exist
  // when the button is pressed.
  const auto levelEnd = [this](bool complete) {
    return [this, complete](Tracker& t) {
      const auto level = ParseInt(_inputLevelIdx);
      const auto score = ParseInt(_inputScore);
      const auto stars = ParseInt(_inputStars);
      // One unparsable field blocks the whole event: level 3 and score 100 with "abc" as stars
      // sends nothing.
      if (!level || !score || !stars) return;
      if (complete) {
        t.LevelComplete(*level, _isBoss, *score, *stars, kNone);
      } else {
        t.LevelFailed(*level, _isBoss, *score, *stars, kNone);
      }
    };
  };
  Button("LevelComplete()", "LevelComplete", withTracker(levelEnd(true)));
  Button("LevelFailed()", "LevelFailed", withTracker(levelEnd(false)));
  CloseHideableArea();

  OpenHideableArea("Score");
  Toggle("Send immediately", _sendImmediately, [this](bool on) { _sendImmediately = on; });
  // Uses the score typed in the Game section, which the level buttons share, so editing it there
  // changes what is reported here.
  Button("ReportScore(score)", "ReportScore", withTracker([this](Tracker& t) {
           if (const auto score = ParseInt(_inputScore)) t.ReportScore(*score, _sendImmediately);
         }));
  Input("Challenge limit", _inputChallengeLimit);
  Button("SetChallengeScoreLimit(limit)", "SetChallengeScoreLimit", withTracker([this](Tracker& t) {
           if (const auto limit = ParseInt(_inputChallengeLimit)) t.SetChallengeScoreLimit(*limit);
         }));
  CloseHideableArea();
}

// "Meta Message Tester"

void DebugNotificationScreen::DrawScreen() {
  OpenHideableArea("Notifications");
  SimpleButton("Schedule Notification", [this] { SendDebugMessages(2, 1); });
  SimpleButton("Open Cashout Bottom Sheet", [this] { OpenCashoutSheet(); });
  CloseHideableArea();
  OpenHideableArea("Test Open BK App");
  SimpleButton("Open BK App", &MetaServiceUtilities::TryOpenBKApp);
  CloseHideableArea();
}

// Sends three messages, the first after firstDelay seconds and the others gap seconds apart. With
// 2 and 1 they go out about 2, 3 and 4 seconds after the press.
void DebugNotificationScreen::SendDebugMessages(double firstDelay, double gap) {
  Info("Scheduling Notification");
  if (!BriskoMeta::GetServiceStatic<MetaService>()) return Info("MetaService not found");
  StartTask(this, [firstDelay, gap]() -> Routine {
    co_await Seconds{firstDelay};
    for (int i = 0; i < 3; ++i) {
      // The service is fetched for each message because it may go away during a wait; that message
      // is then skipped and the loop goes on.
      if (const auto meta = BriskoMeta::GetServiceStatic<MetaService>()) meta->SendDebugMessage();
      co_await Seconds{gap};
    }
  });
}

void DebugNotificationScreen::OpenCashoutSheet() {
  if (!BriskoMeta::GetServiceStatic<MetaService>()) return Info("MetaService not found");
  StartTask(this, []() -> Routine {
    co_await RealSeconds{1.5};
    const auto meta = BriskoMeta::GetServiceStatic<MetaService>();
    const Ref<DebuggerManager> manager = DebuggerManager::Instance();
    // The check made before the wait no longer proves anything after 1.5 seconds, so the service
    // is tested again, together with the manager and its panel owner.
    if (!meta || !manager || !manager->_uiGameEvent) co_return;
    // This is a reference into the service's data. The local meta keeps the service alive, and no
    // co_await follows that could let the data change midway.
    const CashoutDataInfo& cashout = meta->CurrentCashoutData();
    // Both times are compared in local time, and equality counts as ready. If cashout is enabled
    // and due at 14:00, then 14:05 is ready; at 13:55 it is not, and the amount below is shown as
    // "0".
    const bool ready =
        cashout.isCashoutEnabled && cashout.nextCashoutTime.ToLocal() <= WallClock::LocalNow();
    UICashoutController::UICashoutPanelData data;
    data.isCashoutReady = ready;
    data.nextCashoutTime = cashout.nextCashoutTime;
    data.coinBalanceText = std::to_string(meta->CurrentBalance().coinBalance);
    data.cashoutAmountText = ready ? meta->CurrentEarningsData().amountUsd : "0";
    data.cashoutDeepLink = cashout.cashoutDeepLink;
    // Both click handlers only log, so pressing the sheet's buttons runs no cashout code from
    // here.
    data.onCashoutClick = [] { Info("Cashout button clicked"); };
    data.onGetLaterClick = [] { Info("Get later button clicked"); };
    manager->_uiGameEvent->OpenPanel(std::move(data));
  });
}

// "PUSH NOTIFICATION TEST"

void DebugNotificationTestScreen::SetupScreenInfo() {
  SetupScreenInfoAs("PUSH NOTIFICATION TEST");
  // Setup may run more than once; the flag keeps the callback from being registered a second time.
  if (_isSubscribedToSchedule) return;
  // The Action is kept in a field because OnDestroy must hand the same callback back to unregister
  // it.
  _scheduleCallback = Action(this, &DebugNotificationTestScreen::ScheduleNotifications);
  PushController::RegisterScheduleCallback(_scheduleCallback);
  _isSubscribedToSchedule = true;
}

void DebugNotificationTestScreen::OnDestroy() {
  // Clears the flag while testing it, so a second call does not unregister twice, and a screen
  // that was never set up skips the step.
  if (std::exchange(_isSubscribedToSchedule, false)) {
    PushController::UnregisterScheduleCallback(_scheduleCallback);
  }
  DebugScreen::OnDestroy();
}

// Runs when the push controller invokes the registered callback, not on the button press. The 15
// seconds count from that moment, and every invocation schedules again while the flag is set.
void DebugNotificationTestScreen::ScheduleNotifications() {
  if (!_isShouldSchedule) return;
  PushController::ScheduleNotification(WallClock::LocalNow() + TimeSpan::FromSeconds(15),
                                       "Test Notification", "This is a test notification");
}

void DebugNotificationTestScreen::DrawScreen() {
  AddLabel("Is Initialised", BoolText(PushController::IsEnabled()));
  AddLabel("Is Permission Granted", BoolText(PushController::IsPermissionGranted()));
  AddLabel("Scheduled Notification: ", "", [this] {
    const bool allowed = PushController::IsPermissionGranted() && PushController::IsEnabled();
    if (!allowed) {
      _scheduledNotificationFeedback = "PERMISSIONS NOT GRANTED OR PUSH NOTIFICATIONS ARE DISABLED";
    } else if (_isShouldSchedule) {
      _scheduledNotificationFeedback = "NOTIFICATIONS SCHEDULED SUCCESSFULLY";
    }
    return _scheduledNotificationFeedback;
  });
  SimpleButton("Try Request Permissions", &PushController::RequestNotificationPermissions);
  SimpleButton("Schedule Test Notification in 15 sec", [this] { _isShouldSchedule = true; });
  SimpleButton("Unschedule Test Notifications", [this] { _isShouldSchedule = false; });
}

// "Meta experiment (sdk_meta_)"

std::string DebugMetaExperimentScreen::BuildSamplePreset(const std::string& group,
                                                         const std::string& values) {
  // The values are nested as text inside text: a group "default" with {"a":1} gives an inner
  // object whose experimentValues is the string "{\"a\":1}", and that object is itself dumped to a
  // string under ExperimentKey. A reader therefore has to parse at each level.
  const Json inner(
      JsonObject{{"experimentGroup", group}, {"experimentValues", Json::Parse(values).Dump()}});
  return Json(JsonObject{{ExperimentKey, inner.Dump()}}).Dump();
}

void DebugMetaExperimentScreen::ApplySamplePreset(const std::string& name, const std::string& group,
                                                  const std::string& values) {
  // The preset must be applied first, because ToRemoteVariables below reads it back. With no root
  // or config service the preset stays applied but is not pushed into the game variables.
  GameVariableDebugPreset::ApplyPreset(name, BuildSamplePreset(group, values));
  const Ref<BriskoMeta> root = Root();
  if (root && root->remoteConfigService) {
    root->remoteConfigService->InitGameVariables(GameVariableDebugPreset::ToRemoteVariables());
  }
  SetDirty();
}

std::string DebugMetaExperimentScreen::ListMetaKeys() {
  const Ref<BriskoMeta> root = Root();
  if (!root || !root->remoteConfigService) return "(no RemoteConfig)";
  const auto variables =
      root->remoteConfigService->GetAllGameValuesWithPartialKey<std::string>("sdk_meta_");
  if (variables.empty()) return "(no sdk_meta_ keys)";
  // Caps the label's length: 15 matching keys show 12 names and "+3 more", while exactly 12 show
  // no extra line.
  constexpr size_t kListed = 12;
  std::vector<std::string> keys;
  for (size_t i = 0; i < variables.size() && i < kListed; ++i) keys.push_back(variables[i].first);
  std::string text = Join(keys, "\n");
  if (variables.size() > kListed)
    text += fmt::format("\n\u2026 +{0} more", variables.size() - kListed);
  return text;
}

void DebugMetaExperimentScreen::DrawScreen() {
  // Runs on every draw, ahead of the preset count and name read below.
  GameVariableDebugPreset::Initialize();
  AddLabel("Hint",
           "MetaService runs sdk_meta_ path only when IsExperiment is true (Meta RC / defaults).");
  const int count = GameVariableDebugPreset::Count();
  AddLabel("Debug preset",
           count == 0 ? "(none)"
                      : fmt::format("{0} \u2014 {1} key(s)",
                                    GameVariableDebugPreset::GetAppliedPresetName(), count));
  // The labels here have no refresh callback, so their text is fixed at draw time; that is why the
  // preset buttons call SetDirty after a change.
  AddLabel("sdk_meta_ keys (current)", ListMetaKeys());
  SimpleButton("Apply sample preset: default", [this] {
    ApplySamplePreset("sample_default", "default", DefaultExperimentValuesJson);
  });
  SimpleButton("Apply sample preset: fat topUI", [this] {
    ApplySamplePreset("sample_fat_top_ui", "fat topUI", FatTopUiExperimentValuesJson);
  });
  SimpleButton("Clear debug game variables", [this] {
    GameVariableDebugPreset::Clear();
    SetDirty();
  });
}

}  // namespace BriskoSDK::Debugger
