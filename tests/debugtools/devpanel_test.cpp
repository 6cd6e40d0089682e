/*
 * Tests the way into the developer panel and what the panel gives out. A detector counts quick
 * taps and raises an event if a shared variable allows it, and the mode checker decides from
 * remote config who counts as a debug user. The remaining tests cover the panel's build and user
 * text with its copy to the clipboard, and the masking of credentials in JSON. The detector tests
 * need only an engine; those that read the kit's services run a whole app.
 */
#include <gmock/gmock.h>

#include "debugtools/debugger/secret_mask.h"
#include "debugtools/devpanel/debug_panel.h"
#include "debugtools/devpanel/development_mode_checker.h"
#include "debugtools/devpanel/tap_detector.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "sdk/identity/user_service.h"
#include "support/test_app.h"
#include "support/test_engine.h"

using namespace hx;
using hx::test::TestApp;

namespace TarsenSDK::Cheats::test {
namespace {

// The count is shared, not held by value, because the listener keeps its own handle to it and the
// struct is returned by value.
struct Detector {
  DebugPanelTapDetector* detector = nullptr;
  std::shared_ptr<int> openings = std::make_shared<int>(0);
};

// Uses shared assets, so the test's engine must exist before the call. The event and the variable
// are wired only after Build has returned, and before the first tap.
Detector MakeDetector(bool allowed) {
  Detector made;
  auto& channel = Assets::Shared<GameEvent>("Open");
  channel.AddListener(Action([openings = made.openings] { ++*openings; }));
  Build([&] {
    Object& object = Object::Create("Version");
    object.Add<Button>();
    made.detector = &object.Add<DebugPanelTapDetector>();
  });
  made.detector->openDebugPanel = channel;
  auto& variable = Assets::Shared<BoolVariable>("Allowed");
  variable.SetValue(allowed);
  made.detector->isDebugPanelAllowed = variable;
  return made;
}

TEST(TapDetector, TenQuickTapsOpenThePanelOnceAndStartAFreshSeries) {
  hx::test::TestEngine engine;
  Detector made = MakeDetector(true);
  engine.Wait(2);
  // The tenth tap raises the event and sets the count back to 0, so the tap after the loop is the
  // first of a new series.
  for (int i = 0; i < 10; ++i) {
    made.detector->OnTap();
    engine.Wait(1);
  }
  EXPECT_EQ(*made.openings, 1);
  EXPECT_EQ(made.detector->TapCount(), 0);
  const auto before = static_cast<float>(Time::Now());
  made.detector->OnTap();
  EXPECT_EQ(made.detector->TapCount(), 1);

  // A gap of exactly the threshold still continues the series; a longer one starts again.
  engine.Wait(1.5);
  // The threshold is computed from the clock itself, so the gap equals it exactly, however the
  // frames divided the wait.
  made.detector->tapThreshold = static_cast<float>(Time::Now()) - before;
  made.detector->OnTap();
  EXPECT_EQ(made.detector->TapCount(), 2);
  made.detector->tapThreshold = 1.5f;
  // 1.6 seconds exceeds the threshold of 1.5, so the next tap counts as 1 and not as 3.
  engine.Wait(1.6);
  made.detector->OnTap();
  EXPECT_EQ(made.detector->TapCount(), 1);
}

TEST(TapDetector, RefusesAUserWhomTheVariableDoesNotAllowAndStillResets) {
  hx::test::TestEngine engine;
  Detector made = MakeDetector(false);
  engine.Wait(2);
  // All ten taps fall in one moment; the refusal must still consume the series, or the next tap
  // would be refused again at once.
  for (int i = 0; i < 10; ++i) made.detector->OnTap();
  EXPECT_EQ(*made.openings, 0);
  EXPECT_EQ(made.detector->TapCount(), 0);
  EXPECT_TRUE(engine.log.Has("[DebugPanelTapDetector] Debug panel is not allowed."));
}

TEST(DevelopmentModeChecker, AllowsExactlyTheListedIdentifiers) {
  struct Case {
    const char* ids;
    bool debugEnabled;
    bool allowed;
  };
  const Case cases[] = {
      {"someone,local-player", false, true},
      {"someone, local-player", false, false},  // entries are not trimmed
      {",", false, false},                      // an empty entry matches no identifier
      {"", true, true},
      {"someone", false, false},
  };
  for (const Case& c : cases) {
    TestApp app;
    // Before the kit has started the answer is no, even in the cases that are allowed later.
    EXPECT_FALSE(DevelopmentModeChecker::IsAllowedForDebugUser());
    // An identifier must match a whole entry between commas; with debug_enabled set to true, the
    // list may be empty.
    app.Run(fmt::format(R"(set /remoteConfig/debug_enabled_user_ids "{}"
                           set /remoteConfig/debug_enabled {}
                           expect calls sdk_all_services_initialized)",
                        c.ids, c.debugEnabled ? "true" : "false"));
    EXPECT_EQ(DevelopmentModeChecker::IsAllowedForDebugUser(), c.allowed) << c.ids;
  }
}

TEST(DebugPanel, ShortensTheCommitAndCopiesTheTextAsBuilt) {
  BuildInfo info;
  // The short form keeps at most 7 characters: 40 become 7, while "abc" stays as it is.
  for (const auto& [hash, shown] : std::vector<std::pair<std::string, std::string>>{
           {"Unknown", "Unknown"}, {"abc", "abc"}, {std::string(40, 'f'), "fffffff"}}) {
    info.UpdateBuildInfo(hash);
    EXPECT_EQ(info.GitCommitHashShort(), shown);
  }

  TestApp app;
  app.Run("expect calls sdk_all_services_initialized");
  DebugPanel* panel = nullptr;
  Build([&] { panel = &Object::Create("Panel").Add<DebugPanel>(); });
  EXPECT_THAT(panel->DebugInfo(), testing::HasSubstr("UserID: local-player\nIs HT: False\n"));
  EXPECT_THAT(panel->DebugInfo(), Not(testing::HasSubstr("Git Commit Hash")));
  panel->CopyDebugInfoToClipboard();
  app.Run("expect calls clipboard.SetText*DEBUG INFO");
}

TEST(SecretMask, HidesCredentialsAtAnyDepthAndLeavesOtherTextsAlone) {
  using BriskoSDK::Debugger::MaskSecrets;
  EXPECT_EQ(MaskSecrets(R"({"authNameE":"n","nested":{"analyticsToken":"t"},"other":1})"),
            R"({"authNameE":"********","nested":{"analyticsToken":"********"},"other":1})");
  EXPECT_EQ(MaskSecrets(R"([{"adMobRevenueTokenSecret":"s"}])"),
            R"([{"adMobRevenueTokenSecret":"********"}])");
  // Text that is not JSON comes back as it is, even if it names a credential.
  EXPECT_EQ(MaskSecrets("plain authPassE text"), "plain authPassE text");
  // The space after the colon survives: JSON with nothing to mask is returned as written, not
  // formatted anew.
  EXPECT_EQ(MaskSecrets(R"({"a": 1})"), R"({"a": 1})");
}

}  // namespace
}  // namespace TarsenSDK::Cheats::test
