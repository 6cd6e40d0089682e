#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/identity/data_providers.h"
#include "sdk/identity/facebook_init.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/kit_fixture.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

class Consent : public testing::Test {
 protected:
  UserCentricsController& Controller() const { return *user.UserCentricsController(); }
  // Launches instead of starting, since Start would wait for a kit that is itself waiting for the
  // click, and throw. The checks in between show that nothing is decided or handed out while the
  // dialog is open. The final Start finds the root in place and only waits.
  void StartInGermanyAndClick(std::string_view choice) {
    kit.Set("/standins/consent/country", "DE");
    kit.Launch();
    kit.engine.Wait(1);
    EXPECT_FALSE(user.IsInitialized() || user.IsConsentSet());
    EXPECT_THAT(user.GetConsentDataParamsDict(), IsEmpty());
    kit.Click(choice);
    kit.Start();
  }
  void SetUp() override { kit.Set("/standins/identifiers/advertisingId/value", "ad-1"); }

  KitFixture kit;
  // Has to stay below kit: members are initialised in the order of declaration, and this one calls
  // into kit.
  UserService& user = kit.AddUserService();
};

TEST_F(Consent, ElsewhereEverythingCountsAsConsented) {
  kit.Start();
  kit.engine.Frames(2);
  EXPECT_TRUE(Controller().IsAcceptAll() && Controller().GetConsentByName("Anyone"));
  // Blanket acceptance covers a lookup by name, even of an unknown one, but not a lookup by vendor
  // ID.
  EXPECT_FALSE(Controller().GetConsentByVendorID(333));
  EXPECT_EQ(user.IDFA(), "ad-1");
  EXPECT_THAT(kit.AppEvents("gdpr_user_consent_stats"), IsEmpty());
}

TEST_F(Consent, ARefusalWithholdsTheAdvertisingId) {
  StartInGermanyAndClick("Deny");
  EXPECT_EQ(user.IDFA(), "");
  // The refusal empties IDFA(), while this map still carries the raw value under "gaid".
  EXPECT_EQ(*user.GetIdentifiers(false, false).Find("gaid"), "ad-1");
  EXPECT_EQ(user.GetConsentDataParamsDict(), (TextMap{{"c_adv", "false"}}));
  EXPECT_EQ(kit.AppEvents("gdpr_user_consent_stats").at(0)["analytics_consent"], "false");
}

TEST_F(Consent, AWithdrawalReachesVendorsAndTheSocialKitAtOnce) {
  kit.AddComponent<FacebookInit, FacebookInitHandler>(
      "Social", [&](FacebookInitHandler& handler) { handler._userService = user; });
  StartInGermanyAndClick("Accept all");
  EXPECT_TRUE(Controller().GetConsentByVendorID(333) && Controller().GetConsentLiveRamp());
  EXPECT_EQ(kit.Calls("social.SetAdvertiserIdCollection").back()["enabled"], true);

  bool lastSeen = true;
  // Reads the consent from inside the event, so the new state must be stored before listeners are
  // told. Starting from true makes the test fail if the event does not come at all.
  Controller().OnChanged.Add([&] { lastSeen = Controller().GetConsentByVendorID(333); });
  Controller().OnSet.Add([] { FAIL() << "consent was decided before"; });
  kit.Perform("consent", {{"consent", false}});
  kit.engine.Wait(0.1);
  EXPECT_FALSE(lastSeen);
  EXPECT_FALSE(user.HasUserConsent());
  EXPECT_EQ(UserCentricsController::TCFString(), "LOCAL-REFUSED");
  EXPECT_EQ(kit.Calls("social.SetAdvertiserIdCollection").back()["enabled"], false);
  EXPECT_THAT(kit.Calls("social.ActivateApp"), SizeIs(1));
}

TEST_F(Consent, AnswersFromAWorkerAreHandledOnTheFrameThread) {
  kit.Set("/standins/consent/initialize/onWorker", true);
  kit.Set("/standins/consent/tcfData/onWorker", true);
  std::vector<bool> onFrameThread;
  user.OnInitializationComplete.Add(
      [&](BKService&, bool) { onFrameThread.push_back(MainThreadDispatcher::IsMainThread()); });
  kit.Start();
  // One entry that is true means completion was reported exactly once, and on the main thread.
  EXPECT_EQ(onFrameThread, std::vector{true});
}

TEST_F(Consent, TheSocialKitHearsOfConsentEvenWhenAResumeStartedItEarly) {
  kit.AddComponent<FacebookInit, FacebookInitHandler>(
      "Social", [&](FacebookInitHandler& handler) { handler._userService = user; });
  kit.Set("/standins/consent/initialize/delaySeconds", 2);
  kit.Launch();
  kit.engine.Wait(1);
  kit.engine->Pause();
  kit.engine->Resume();
  // This makes 1.5 seconds since the launch, still short of the 2 second delay, so logging must be
  // off. The wait after it passes the delay, and the consent must then reach a social kit that is
  // already running.
  kit.engine.Wait(0.5);
  EXPECT_EQ(kit.Calls("social.SetAutomaticLogging").back()["enabled"], false);
  kit.engine.Wait(1);
  EXPECT_EQ(kit.Calls("social.SetAutomaticLogging").back()["enabled"], true);
}

// As a phone's consent platform finds the user where the device says, in its language.
TEST_F(Consent, TheDevicesRegionDecidesUnlessASettingForcesACountry) {
  kit.Set("/standins/device/locale", "de-DE");
  kit.Launch();
  kit.engine.Wait(1);
  EXPECT_FALSE(user.IsConsentSet());
  kit.Click("Alle akzeptieren");
  kit.Start();
  EXPECT_TRUE(Controller().IsGdprRegion() && user.HasUserConsent());
  EXPECT_EQ(Controller().CountryCode(), "DE");
}

TEST_F(Consent, ACountryInTheSettingsOutweighsTheDevicesRegion) {
  kit.Set("/standins/device/locale", "de-DE");
  kit.Set("/standins/consent/country", "US");
  kit.Start();
  EXPECT_TRUE(Controller().IsAcceptAll());
  EXPECT_FALSE(Controller().IsGdprRegion());
  EXPECT_THAT(kit.Calls("consent.ShowFirstLayer"), IsEmpty());
}

TEST_F(Consent, AEuropeanRefusalStandsWhenThePlatformIsReadyButNotInitialised) {
  kit.Set("/standins/consent", JsonObject{{"country", "FR"}, {"reportsInitialized", false}});
  // The answer is in place before Start, so no dialog has to be clicked and Start can run through.
  kit.Perform("consent", {{"consent", false}});
  kit.Start();
  EXPECT_TRUE(Controller().IsGdprRegion());
  EXPECT_FALSE(Controller().IsAcceptAll() || user.HasUserConsent());
}

TEST_F(Consent, AConsentStringMakesAnyCountryPartOfTheGdprRegion) {
  kit.Set("/standins/consent/country", "NO");
  kit.Perform("consent", {{"consent", true}});
  kit.Start();
  EXPECT_TRUE(Controller().IsGdprRegion());
  EXPECT_EQ(kit.AppEvents("gdpr_user_consent_stats").at(0)["advertising_consent"], "true");
}

TEST_F(Consent, ACalifornianCanOptOut) {
  kit.Set("/standins/consent/region", "CA");
  kit.Start();
  EXPECT_TRUE(Controller().IsCcpaRegion() && Controller().GetConsentLiveRamp());
  Controller().OnClickCPPAButton();
  kit.Click("Do not sell my data");
  EXPECT_TRUE(user.IsCPPAOptedOut());
  EXPECT_FALSE(Controller().GetConsentLiveRamp());
}

// Three attempts are made, and the outcome is still open at 3 seconds but settled by 3.5. Offline
// mode then counts as initialised and consented, yet the advertising ID from SetUp is withheld.
TEST_F(Consent, ThreeFailuresInThreeSecondsEndInOfflineMode) {
  kit.Set("/standins/consent/initialize/fail", "down");
  kit.Launch();
  kit.engine.Wait(3);
  EXPECT_FALSE(user.IsConsentSet());
  kit.engine.Wait(0.5);
  EXPECT_THAT(kit.Calls("consent.Initialize"), SizeIs(3));
  EXPECT_TRUE(user.IsInitialized() && user.IsConsentSet() && user.HasUserConsent());
  EXPECT_EQ(user.IDFA(), "");
}

TEST_F(Consent, TheThirdAttemptMayStillSucceed) {
  // The first two calls fail and the third answers, which is the last one before offline mode.
  kit.Set("/standins/consent/initialize", JsonObject{{"fail", "down"}, {"failTimes", 2}});
  kit.Start();
  EXPECT_TRUE(Controller().IsAcceptAll());
}

// Each row gives a name, a template ID and the expected advertising and analytics flags. "Renamed"
// is recognised by its template ID. A full name outranks a part of one: "Brisko Analytics" is
// analytics only, while "Unknown Analytics" counts as advertising only.
TEST(DataProviders, AreKnownByNameThenTemplateThenPartOfTheName) {
  const std::tuple<const char*, const char*, bool, bool> cases[] = {
      {"Admob", "42vRvlulK96R-F", true, true},       {"Renamed", "X5abD8nSKYLKSi", false, true},
      {"Firebase Crash Reports", "x", false, false}, {"Brisko Analytics", "x", false, true},
      {"Unknown Analytics", "x", true, false},       {"Unknown", "", false, false},
  };
  for (const auto& [name, templateId, isAds, isAnalytics] : cases) {
    const platform::ServiceConsent entry{templateId, true, name};
    EXPECT_EQ(IsAdvertising(entry), isAds) << name;
    EXPECT_EQ(IsAnalytics(entry), isAnalytics) << name;
  }
}

}  // namespace
}  // namespace BriskoSDK::test
