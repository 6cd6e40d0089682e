#pragma once

#include <vector>

#include "debugtools/debugger/debug_screen.h"

// The screens of the debugger's own frame: the home list, the QA group and the log window's entry.

namespace BriskoSDK::Debugger {

class DebugHomeScreen final : public DebugScreen {
 public:
  struct HomeInputData : InputData {
    HX_INPUT_DATA(DebugHomeScreen, HomeInputData)
    std::vector<hx::Ref<DebugScreen>> screens;
    hx::Callback<void(DebugScreen&)> onButtonClicked;
  };
  void Initialize(const InputPtr& data) override;

 protected:
  void DrawScreen() override;

 private:
  std::shared_ptr<HomeInputData> _data;
};

/// Lists the feature QA screens.
class DebugSdkQaScreen final : public DebugScreen {
 public:
  struct SdkQaInputData : InputData {
    HX_INPUT_DATA(DebugSdkQaScreen, SdkQaInputData)
    std::vector<hx::Ref<DebugScreen>> subScreens;
    hx::Callback<void(DebugScreen&)> onItemClicked;
  };
  void SetupScreenInfo() { SetupScreenInfoAs("SDK QA"); }
  void Initialize(const InputPtr& data) override;

 protected:
  void DrawScreen() override;

 private:
  std::shared_ptr<SdkQaInputData> _data;
};

/// Chosen on the home screen, opens the log console's window in place of a screen.
class DebugLogShowTrigger final : public DebugScreen {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("Log Window"); }
};

/// Shows nothing; its log handler is empty.
class DebugLogScreen final : public DebugScreen {};

}  // namespace BriskoSDK::Debugger
