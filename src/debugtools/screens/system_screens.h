#pragma once

#include "debugtools/debugger/debug_screen.h"

// The QA screens of the kit's core: device and versions, the account check, the user override and
// the core's blocking messages.

namespace BriskoSDK::Debugger {

class DebugSystemInfoScreen final : public AutoRegisterDebugScreen {
 public:
  int SortOrder() const override { return -1; }
  std::string DefaultScreenName() const override { return "System Info"; }

 protected:
  void DrawScreen() override;

 private:
  void DrawVersions();
  void DrawUser();
};

/// Runs the account and VPN check by hand and shows what the device's interfaces say.
class DebugVpnCheckScreen final : public DebugScreen {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("VPN Check"); }
  const std::string& LastCheckResult() const { return _lastCheckResult; }

 protected:
  void DrawScreen() override;

 private:
  hx::Routine CheckRoutine();
  std::string _lastCheckResult = kMissing;
};

/// The highly trusted user override, which the build switch keeps from taking effect.
class UserDebugScreen final : public AutoRegisterDebugScreen {
 public:
  int SortOrder() const override { return 3; }
  std::string DefaultScreenName() const override { return "User Debugger"; }

 protected:
  void DrawScreen() override;
};

/// The core service's blocking popups, exactly as a failed check shows them.
class CoreServiceMessageDebugScreen final : public AutoRegisterDebugScreen {
 public:
  int SortOrder() const override { return 2; }
  std::string DefaultScreenName() const override { return "Core Messages"; }

 protected:
  void DrawScreen() override;
};

}  // namespace BriskoSDK::Debugger
