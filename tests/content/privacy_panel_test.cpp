#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "support/test_app.h"

namespace {

using hx::test::TestApp;

// Waits for the kit's services before raising the event, so callers must have made their settings
// by then. It can be called again once the panel is closed.
void OpenPrivacyPanel(TestApp& app) {
  app.Run("expect calls sdk_all_services_initialized");
  content::UiEvents().OpenPanel("PanelPrivacy");
  app.Run(R"(wait 0.5
             expect-fit)");
}

TEST(PrivacyPanel, AEuropeanCanReadEveryPageAndWithdrawConsent) {
  TestApp app;
  app.Run(R"(set /standins/consent/country "DE"
             until "Your privacy"
             tap "Accept all")");
  OpenPrivacyPanel(app);
  // The 3 first layers are the one answered at launch, the one behind "Consent choices", and the
  // one that the advertising switch brings up.
  app.Run(R"(expect-none texts "Privacy choices"
             tap "Consent choices"
             tap "Deny"
             expect calls gdpr_user_consent_stats*"advertising_consent":"false"
             tap "How your data is used"
             tap Advertising/Switch
             tap "Accept all"
             expect-count calls 3 consent.ShowFirstLayer
             expect-fit
             tap PageToggles/Next
             gone "Lets our partners"
             expect-fit
             tap PageDetails/Next
             tap "Rewards platform"
             tap "Advertising partners"
             expect calls links.Open*brisko.example/privacy
             expect calls links.Open*tarsen.example/partners
             tap "Done"
             tap "Privacy policy"
             expect calls links.Open*tarsen.example/privacy
             tap PanelPrivacy/Close
             expect-none panels PanelPrivacy)");
}

TEST(PrivacyPanel, ACalifornianSeesOnlyTheOptOut) {
  TestApp app;
  app.Run(R"(set /standins/consent/region "CA")");
  OpenPrivacyPanel(app);
  app.Run(R"(expect-none texts "Consent choices"
             tap "Privacy choices"
             tap "Do not sell my data"
             tap "Your privacy rights"
             expect-fit
             tap "Done"
             gone "Your rights"
             tap "Your privacy rights"
             tap-at 0.5 0.1
             expect-none panels PanelPrivacy)");

  // The tap at 0.5 0.1 closed the panel from its rights page; opened again, it must start from the
  // choices and not from that page.
  OpenPrivacyPanel(app);
  app.Run(R"(expect-none texts "Your rights"
             until "Privacy choices")");
}

TEST(PrivacyPanel, ElsewhereItOnlyPointsToWhoeverPublishesTheBuild) {
  TestApp app;
  app.Run(R"(set /app/companyName "Another Studio")");
  OpenPrivacyPanel(app);
  app.Run(R"(expect-none texts choices
             until support@studio.example
             tap "Privacy policy"
             expect calls links.Open*studio.example/privacy
             tap-at 0.5 0.1
             expect-none panels PanelPrivacy)");
}

}  // namespace
