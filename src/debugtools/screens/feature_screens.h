#pragma once

#include "debugtools/debugger/debug_screen.h"

// The QA screens of event tracking, in-game messages, local notifications and meta experiments.

namespace BriskoSDK::Debugger {

/// Fires the platform's tracked events by hand.
class DebugEventTrackerScreen final : public DebugScreen {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("Event Tracker"); }
  const std::string& LastAction() const { return _lastAction; }

 protected:
  void DrawScreen() override;

 private:
  /// Runs a call and records it, whether or not it did anything.
  void Wrap(const std::string& label, const hx::Action& action);
  void Button(std::string text, std::string label, hx::Action action);
  void Input(std::string label, std::string& field);

  std::string _lastAction = "-";
  std::string _sessionIdCache;
  std::string _inputScore = "100";
  std::string _inputLevelIdx = "1";
  std::string _inputStars = "0";
  std::string _inputRemainingBoostTime = "60";
  std::string _inputChallengeLimit = "1000";
  bool _isBoss = false;
  bool _isHighScore = false;
  bool _sendImmediately = false;
};

/// Fabricated in-game messages, the cashout sheet and the companion app.
class DebugNotificationScreen final : public AutoRegisterDebugScreen {
 public:
  int SortOrder() const override { return 3; }
  std::string DefaultScreenName() const override { return "Meta Message Tester"; }
  /// Three fabricated balance updates, the first after `firstDelay`, then one per `gap`.
  void SendDebugMessages(double firstDelay, double gap);
  void OpenCashoutSheet();

 protected:
  void DrawScreen() override;
};

/// A test local notification through the push controller.
class DebugNotificationTestScreen final : public DebugScreen {
 public:
  void SetupScreenInfo();
  void OnDestroy() override;
  void ScheduleNotifications();

 protected:
  void DrawScreen() override;

 private:
  bool _isSubscribedToSchedule = false;
  bool _isShouldSchedule = false;
  std::string _scheduledNotificationFeedback;
  hx::Action _scheduleCallback;
};

/// Tries meta-experiment game variables through the debug game-variable store.
class DebugMetaExperimentScreen final : public DebugScreen {
 public:
  static constexpr const char* ExperimentKey = "sdk_meta_test_experiment";
  static constexpr const char* DefaultExperimentValuesJson = R"({
  "IsExperiment": true,
  "IsTopUIEnabled": false,
  "IsWidgetEnabled": false
})";
  static constexpr const char* FatTopUiExperimentValuesJson = R"({
  "IsExperiment": true,
  "IsTopUIEnabled": true,
  "topUIHeight": 180
})";

  void SetupScreenInfo() { SetupScreenInfoAs("Meta experiment (sdk_meta_)"); }
  /// The preset text whose one member holds the experiment as a JSON text.
  static std::string BuildSamplePreset(const std::string& group, const std::string& values);
  void ApplySamplePreset(const std::string& name, const std::string& group,
                         const std::string& values);
  /// The keys of the text game variables that contain "sdk_meta_", at most twelve of them.
  static std::string ListMetaKeys();

 protected:
  void DrawScreen() override;
};

}  // namespace BriskoSDK::Debugger
