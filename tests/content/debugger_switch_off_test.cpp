#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "debugtools/debugger/panel_controller.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"
#include "support/test_app.h"

namespace {

using namespace hx;
using namespace BriskoSDK;

// The shipped build carries the debugger's code but none of its objects or layers.
TEST(DebuggerSwitchOff, LeavesNoDebugUiAndNoDebugLayer) {
  test::TestApp app;
  // A tester's debug game variable left on the device is never merged.
  app.Run(R"(store GameVariable_DebugPresetKeys "[\"debug_only_variable\"]"
             store GameVarDebug_debug_only_variable "planted"
             until "TAP TO PLAY"
             expect calls sdk_all_services_initialized)");
  EXPECT_FALSE(BriskoMeta::EnabledDebugTools());
  EXPECT_FALSE(BriskoMeta::Existing()->remoteConfigService->HasGameValue("debug_only_variable"));
  EXPECT_FALSE(FindByName("DebuggerButton"));

  // The panel removes itself when it is first shown; the panel manager, which listed it, then
  // finds nothing to open.
  for (int i = 0; i < 2; ++i) {
    content::UiEvents().OpenPanel(Debugger::UIPanelDebuggerController::kPanelName);
    app.Run(R"(wait 0.5
               expect-none texts "Remote Config"
               expect-none errors)");
  }
  EXPECT_FALSE(Find<Debugger::UIPanelDebuggerController>(Search::IncludeInactive));
  for (const char* key : {"RemoteConfig_OverrideKeys", "RemoteConfig_OverrideToggles",
                          "rc_overrides_enabled", "RemoteConfig_AppliedPresetName"}) {
    EXPECT_FALSE(Stored::Has(key)) << key;
  }
}

}  // namespace
