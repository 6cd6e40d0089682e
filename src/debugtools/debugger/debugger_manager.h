#pragma once

#include <string>

#include "base/event.h"
#include "base/log.h"
#include "sdk/ui/ui_game_event.h"
#include "shared/singleton_behaviour.h"

namespace BriskoSDK::Debugger {

/// A line of the log as the debugger shows it.
struct BKLogMessage {
  /// Local time as "yyyy-MM-dd HH:mm:ss".
  std::string timeStamp;
  std::string logString;
  std::string stackTrace;
  hx::Log::Level type = hx::Log::Level::Info;
};

/// The debugger's one object across scenes, with the panel channel that its screens open panels by.
class DebuggerManager final : public SingletonBehaviour<DebuggerManager> {
 public:
  hx::Ref<UIGameEvent> _uiGameEvent;
  static hx::Event<const BKLogMessage&>& OnLogMessageReceived();

  /// Hands a log line to the listeners, stamped with the time.
  static void SubscribeToLogMessage(const std::string& logString, const std::string& stackTrace,
                                    hx::Log::Level type);
};

}  // namespace BriskoSDK::Debugger
