/*
 * Runs the whole app against a scripted backend to check how it decides that a device is offline.
 * The detector tries web addresses in turn and falls back on pings; a panel appears once
 * everything has failed. The score gate uses the same decision to let a caller continue at once or
 * to resume it after a successful retry.
 */
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "sdk/kit_fixture.h"
#include "sdk/ui/ui_manager.h"
#include "support/test_app.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

using hx::test::TestApp;

std::vector<std::string> ProbesOf(TestApp& app) {
  std::vector<std::string> probes;
  const Json requests = app.Dump("requests");
  for (const Json& request : requests.AsArray()) {
    const std::string line = request["method"].AsText() + " " + request["target"].AsText();
    // Keeps only the connectivity probes, since the kit sends other requests to the same backend.
    if (line.starts_with("HEAD") || line.ends_with("trace")) probes.push_back(line);
  }
  return probes;
}

TEST(InternetDetector, StopsAtTheFirstAddressThatAnswers) {
  TestApp app;
  // The 404 fails both HEAD probes, so the trace address is the first to answer and no ping may
  // follow.
  app.Run(R"(set /backend/script {"generate_204": {"status": 404}})");
  ASSERT_TRUE(app.WaitUntil(BriskoMeta::IsCoreServicesInitialized));
  EXPECT_THAT(ProbesOf(app),
              ElementsAre("HEAD /generate_204", "HEAD /generate_204?second", "GET /cdn-cgi/trace"));
  app.Run("expect-none calls network.Ping");
}

TEST(InternetDetector, GivesEachProbeTwoSecondsBeforeItCallsTheDeviceOffline) {
  TestApp app;
  // With every answer stalled, the separate time limits add up: at 11.5 seconds the panel must
  // still be absent, and by the time it shows two pings have been made.
  app.Run(R"(set /backend/script {"": {"stall": true}}
             set /standins/network/ping/stall true
             wait 11.5
             expect-none panels PanelNoInternet
             expect panels PanelNoInternet 1
             expect-count calls 2 network.Ping)");
}

TEST(InternetDetector, APingIsEnough) {
  TestApp app;
  app.Run(R"(set /backend/script {"": {"status": 503}})");
  EXPECT_TRUE(app.WaitUntil(BriskoMeta::IsCoreServicesInitialized, 2));
}

TEST(ScoreGate, ProbesOnlyForKnownUsersAndResumesOnceAfterARetry) {
  TestApp app;
  app.Run(R"(expect calls sdk_startup_jobs_initialized
             set /standins/network/reachability "none")");
  const Ref<CoreService> core = BriskoMeta::Existing()->coreService();
  std::vector<bool> results;
  int resumed = 0;
  // The first callback records the immediate verdict, the second counts how often the caller is
  // resumed later.
  const auto passGate = [&] {
    StartTask(nullptr, [&]() -> Routine {
      co_await core->CheckInternetConnectionWithCallback(
          false, [&](bool online) { results.push_back(online); }, [&] { ++resumed; });
    });
  };
  Stored::Delete(IBackendService::kHasUserIdKey);
  passGate();
  Stored::SetInt(IBackendService::kHasUserIdKey, 1);
  passGate();
  // Without the stored user id the gate answers true despite the missing network; with it, the
  // same network gives false.
  EXPECT_THAT(results, ElementsAre(true, false));

  // The tap comes before the switch to wifi, so the network's return alone neither closes the
  // panel nor resumes the caller.
  app.Run(R"(tap "Try again"
             set /standins/network/reachability "wifi"
             wait 12
             expect panels PanelNoInternet 0)");
  EXPECT_EQ(resumed, 0);

  // Two taps, and another panel on top by the time their probes answer.
  app.Run(R"(set /backend/script {"generate_204": {"delaySeconds": 1}}
             tap "Try again"
             tap "Try again")");
  // Closing has to pick out the no-internet panel rather than whichever is on top, and two
  // successful probes may resume the caller only once.
  core->uiGameEvent->OpenPanel("PanelTest");
  app.Run(R"(wait 2
             expect-none panels PanelNoInternet
             expect panels PanelTest 0)");
  EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace BriskoSDK::test
