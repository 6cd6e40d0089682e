#pragma once

#include <deque>
#include <string>

#include "base/callback.h"
#include "base/log.h"

namespace BriskoSDK::Debugger {

/// The in-game log console: the latest lines of the log, and a window that shows them.
class LogConsoleBridge {
 public:
  /// Shows the console's window, when there is a console.
  static void ShowLogWindow();
  /// How the window is shown; set by the content that builds it.
  static void SetWindow(hx::Action show);
  /// Starts keeping lines, the first time.
  static void StartListening();
  /// The kept lines, oldest first.
  static std::deque<std::string> Lines();
};

}  // namespace BriskoSDK::Debugger
