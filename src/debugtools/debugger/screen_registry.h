#pragma once

#include <string>
#include <vector>

#include "debugtools/debugger/debug_screen.h"

namespace BriskoSDK::Debugger {

/// The screens that the debugger lists by itself: each class that derives
/// `AutoRegisterDebugScreen`, with the way to attach it to a screen shell.
class AutoRegisterDebugScreenRegistry {
 public:
  struct ScreenClass {
    std::string shortName;
    hx::Callback<AutoRegisterDebugScreen*(hx::Object&)> attach;
  };

  /// Finds the classes the first time.
  const std::vector<ScreenClass>& GetRegisteredTypes();
  void ResetAutoDiscovery() { _autoDiscoveryPerformed = false; }
  void Clear() { _registeredScreenTypes.clear(); }

 private:
  std::vector<ScreenClass> _registeredScreenTypes;
  bool _autoDiscoveryPerformed = false;
};

}  // namespace BriskoSDK::Debugger
