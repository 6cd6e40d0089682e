/*
 * Drives the account check that runs during start-up and again on later resumes. The backend's
 * answer about the user is combined with a local search of the network interfaces for a tunnel,
 * and the outcome is either the final start-up milestone or a dialog. DialogSpy listens on the UI
 * event channel and keeps each requested dialog, so a test can read its message and call its
 * actions. The spy is registered before start-up, since it hears only what is raised afterwards.
 */
#include "sdk/core/vpn_detector.h"
#include "sdk/kit_fixture.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

/// Notes the dialogs that are asked for, in place of the panel manager.
class DialogSpy final : public GameEventListener {
 public:
  static DialogSpy& On(UIGameEvent& channel) {
    auto& spy = Object::Create("Spy").Add<DialogSpy>();
    channel.RegisterListener(spy);
    return spy;
  }
  void OnEventRaised(const GameEventData* eventData, const Action&) override {
    const auto* dialog = dynamic_cast<const MobileNativePopupEventData*>(eventData);
    // Other events on the channel are ignored. The dialog is copied, callbacks included, because
    // the event data is only lent for the call.
    if (dialog) dialogs.push_back(*dialog);
  }

  std::vector<MobileNativePopupEventData> dialogs;
};

constexpr const char* kInvalid = R"({"isValidUser": false})";
const Json kTunnel = JsonArray{JsonObject{{"name", "tun0"}}};

TEST(AccountCheck, TheAnswerAndTheLocalFindingChooseTheDialog) {
  // A null dialog means that start-up goes on. A valid user passes even with a VPN, and so does a
  // missing answer, whereas an answer that cannot be read stops the start. The VPN message needs
  // an invalid user, a local tunnel and the check not being skipped; otherwise an invalid user
  // gets the general account message.
  const struct {
    std::optional<std::string> answer;
    bool hasVpn;
    bool skipsVpnCheck;
    const char* dialog;
  } cases[] = {
      {R"({"isValidUser": true, "isUsingVpn": true})", true, false, nullptr},
      {std::nullopt, true, false, nullptr},
      {kInvalid, true, false, "disable your VPN"},
      {kInvalid, true, true, "wrong with your account"},
      {kInvalid, false, false, "wrong with your account"},
      {"<html>", true, false, "Something went wrong"},
      {"null", false, false, "Something went wrong"},
  };
  for (const auto& [answer, hasVpn, skipsVpnCheck, dialog] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::tuple(answer, hasVpn, skipsVpnCheck)));
    KitFixture kit;
    const DialogSpy& spy = DialogSpy::On(kit.uiEvents);
    kit.AddUserService();
    kit.AddBackend().checkAnswer = answer;
    if (hasVpn) kit.Set("/standins/network/interfaces", kTunnel);
    kit.Set("/remoteConfig/core", JsonObject{{"isSkipVpnCheck", skipsVpnCheck}});
    kit.Start();
    kit.engine.Wait(1);

    // The milestone and the dialog exclude each other, so a blocked user never counts as started.
    EXPECT_THAT(kit.AppEvents("sdk_startup_jobs_initialized"), SizeIs(dialog ? 0 : 1));
    ASSERT_THAT(spy.dialogs, SizeIs(dialog ? 1 : 0));
    if (!dialog) continue;
    EXPECT_THAT(spy.dialogs[0].message, HasSubstr(dialog));
    // Dismissing the dialog must end the app, or a refused user could carry on behind it.
    spy.dialogs[0].onDismiss();
    EXPECT_TRUE(kit.engine->IsQuitRequested());
  }
}

TEST(AccountCheck, RunsAgainOnEveryResumeButShowsOneDialogAtATime) {
  KitFixture kit;
  const DialogSpy& spy = DialogSpy::On(kit.uiEvents);
  kit.AddUserService();
  FakeBackend& backend = kit.AddBackend();
  backend.checkAnswer = kInvalid;
  kit.Set("/standins/identifiers/appSetId/value", "set-1");
  // A support address of blanks counts as unset, so the mail below goes to the default one.
  kit.Set("/remoteConfig/core", JsonObject{{"customerSupportEmail", "  "}});
  const auto leaveAndReturn = [&] {
    kit.engine->Pause();
    kit.engine->Resume();
    kit.engine.Wait(1);
  };
  kit.Launch();
  leaveAndReturn();
  // The single check counted here is the one start-up makes itself.
  EXPECT_EQ(backend.checkCount, 1) << "a resume before the core services starts no check";
  leaveAndReturn();
  EXPECT_EQ(backend.checkCount, 2);
  // The second check also found the user invalid, but the first dialog was still open.
  ASSERT_THAT(spy.dialogs, SizeIs(1));

  // Using the button ends the first dialog without quitting, so the check on the next resume may
  // show a second one.
  spy.dialogs[0].actions[0].action();
  leaveAndReturn();
  // Subject and body are percent-encoded, and the body carries the app set id configured above.
  EXPECT_EQ(kit.Calls("links.Open").at(0)["address"].AsText(),
            "mailto:studio@example.test?subject=User%20Support%20Request%20-%20Unable%20to%20Access"
            "%20Game&body=ID%3A%20set-1");
  EXPECT_THAT(spy.dialogs, SizeIs(2));
  EXPECT_FALSE(kit.engine->IsQuitRequested());
}

TEST(AccountCheck, ReportsAVpnWithoutTheAppSetIdAndTellsThePlatformNoIdentifiers) {
  KitFixture kit;
  kit.AddUserService();
  FakeBackend& backend = kit.AddBackend();
  kit.Set("/standins/network/interfaces", kTunnel);
  kit.Start();
  kit.engine.Wait(1);

  const Json app = kit.AppEvents("vpn_found").at(0);
  EXPECT_EQ(app["vpn_interface_name"], "tun0");
  EXPECT_EQ(app["vd"], "true");
  EXPECT_EQ(app["c_adv"], "true");
  // The advertising id goes to the app's analytics only; the event uploaded to the backend has to
  // leave it out.
  EXPECT_TRUE(app.Find("googleAdId") && !app.Find("idfv"));
  EXPECT_EQ(backend.uploads.at(0)["isValidUser"], "true");
  EXPECT_FALSE(backend.uploads.at(0).Find("googleAdId"));
}

TEST(AccountCheck, IsSkippedWithoutAUserService) {
  KitFixture kit;
  FakeBackend& backend = kit.AddBackend();
  kit.Start();
  // Without a user service the backend is not asked at all, even though it is available.
  EXPECT_EQ(backend.checkCount, 0);
  EXPECT_TRUE(kit.engine.log.Has("The account check is skipped"));
}

TEST(VPNDetector, FindsTheFirstTunnelThatIsUp) {
  // Each pair is a network and the interface name to be found. Interfaces that are down do not
  // count, the first match wins over a later one, a point-to-point link counts whatever its name,
  // and a failed listing means no VPN.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"interfaces": [{"name": "wlan0"}, {"name": "tun0", "up": false}]})", ""},
      {R"({"interfaces": [{"name": "eth0"}, {"name": "WireGuard"}, {"name": "tap1"}]})",
       "WireGuard"},
      {R"({"interfaces": [{"name": "link0", "pointToPoint": true}]})", "link0"},
      {R"({"interfaces": [{"name": "tun0"}], "interfacesFail": true})", ""},
  };
  KitFixture kit;
  for (const auto& [network, found] : cases) {
    kit.Set("/standins/network", Json::Parse(network));
    // A new detector for each case keeps an earlier finding from leaking into the next.
    VPNDetector detector;
    // An expected name that starts with the terminating zero is empty, which stands for no
    // detection.
    EXPECT_EQ(detector.IsVPNDetected(), *found != 0) << network;
    EXPECT_EQ(detector.FoundVpnInterfaceName(), found);
  }
}

}  // namespace
}  // namespace BriskoSDK::test
