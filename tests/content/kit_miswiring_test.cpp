/*
 * Checks that panels and buttons set up wrongly in a scene log an error and leave the rest usable.
 * Each test first lets the app finish starting, then makes the faulty objects and reads the errors
 * through a script.
 */
#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "sdk/identity/consent_buttons.h"
#include "sdk/identity/user_service.h"
#include "sdk/ui/ui_button_extension.h"
#include "support/test_app.h"

namespace {

using namespace hx;
using namespace BriskoSDK;
using hx::test::TestApp;

TEST(KitMiswiring, APanelWithoutItsRecordSaysSoAndStillWorks) {
  TestApp app;
  app.Run("expect calls sdk_all_services_initialized");
  // Three faults in turn: data without a name, data of the general type where the panel expects
  // its own, and a bare name without data.
  content::UiEvents().OpenPanel(PanelData());
  content::UiEvents().OpenPanel(UIPanelData("PanelTest"));
  content::UiEvents().OpenPanel("PanelNoInternet");
  app.Run(R"(expect errors "neither a name nor data"
             expect errors PanelTest*UITestPanelData
             expect errors PanelNoInternet*UIPanelNoInternetData
             tap "Try again"
             gone "No connection"
             tap PanelTest/Ok
             expect-none panels PanelTest)");
}

TEST(KitMiswiring, AMissingButtonIsLoggedAndSkipped) {
  TestApp app;
  app.Run("expect calls sdk_all_services_initialized");
  // Kept across scenes, so that a scene change does not destroy it before the last check.
  Object& block = Object::Create("Block").KeepAcrossScenes();
  auto& consent = Object::Create("Consent").KeepAcrossScenes().Add<GDPRButton>();
  consent.panel = block;
  consent._userService = Assets::Find<UserService>();
  Object::Create("Claim").Add<UIButtonExtension>().SetLoading(true);
  app.Run(R"(expect errors Consent*button
             expect errors Claim*button)");
  // The consent button still switches its panel off, although its own button is missing.
  EXPECT_FALSE(block.IsActive());
}

}  // namespace
