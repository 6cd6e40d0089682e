#pragma once

#include <string>
#include <string_view>

namespace BriskoSDK::Debugger {

/// The debugger's build switches, and the small utilities that every screen uses.
class DebuggerUtilities {
 public:
  /// Whether this build carries the debugger. Decided when the program is linked; see
  /// src/debugtools/switch.
  static bool IsDebuggerEnabled();
  /// A second build switch, for the highly trusted user override of the user screen. Always off.
  static bool IsHTOverrideEnabled() { return false; }

  static void SetHTOverrideEnabled(bool enabled) { _isHTOverrideEnabled = enabled; }
  static bool GetHTOverrideValue() { return _isHTOverrideForced; }
  static void SetHTOverrideValue(bool forced) { _isHTOverrideForced = forced; }
  static bool IsHTOverrideFlagSet() { return _isHTOverrideEnabled; }

  static bool IsForceRewardOffersEnabled() { return _isForceRewardOffersEnabled; }
  static void SetForceRewardOffersEnabled(bool enabled) { _isForceRewardOffersEnabled = enabled; }

  enum class LogType { Error = 0, Warning = 1, Info = 2 };
  /// Writes "[DEBUGGER]: " and the message.
  static void Log(std::string_view message, LogType type = LogType::Info);
  static void CopyToClipboard(const std::string& text);

 private:
  static inline bool _isHTOverrideEnabled = false;
  static inline bool _isHTOverrideForced = false;
  static inline bool _isForceRewardOffersEnabled = false;
};

/// How the screens write an absent value and a missing unit.
inline constexpr const char* kMissing = "\u2014";
inline constexpr const char* kNotAvailable = "N/A";
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace BriskoSDK::Debugger
