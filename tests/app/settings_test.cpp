/*
 * Checks how settings are validated, merged and changed while the app runs. Bad config files are
 * tried by launching a driver on each and reading the error that it throws. A good one is launched
 * to see its values laid over the shipped ones and its secret kept out of the log. The last test
 * sends bad `set` commands to a running app and compares the settings before and after.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "app/app.h"
#include "support/test_app.h"

namespace app {
namespace {

using namespace hx;
using testing::HasSubstr;
using testing::Not;

/// The message with which a launch with this --config file is refused.
std::string Refusal(const TempFolder& folder, const std::string& configFile) {
  // Only a SettingsError counts as a refusal; any other exception escapes and fails the test. An
  // accepted launch gives an empty text, which matches none of the expected parts.
  try {
    // The driver is a temporary, so after an accepted launch it is gone again at the end of this
    // statement.
    drive::Driver({.dataFolder = folder.Path(), .configFile = configFile}, 1);
  } catch (const SettingsError& error) {
    return error.what();
  }
  return "";
}

TEST(Settings, FaultsAreOneLineThatNamesTheFileAndTheMember) {
  const TempFolder folder;
  // Pairs a config with a text that its refusal must contain, often just the member's path. The
  // first config breaks off inside a token, so the parser's error is tested as well. The range
  // cases sit just past a limit: 2147483648 is one more than a signed 32-bit number holds,
  // 4294967296 one more than an unsigned one, and 1e39 is beyond a float.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"secrets": {"analyticsToken": "hunter2)", "line 1"},
      {R"([])", "must be an object"},
      {R"({"app": {"versionCode": "7"}})", "/app/versionCode: must be a whole number"},
      {R"({"addresses": {"probes": ["a", 2]}})", "/addresses/probes/1: must be a text"},
      {R"({"adresses": {}})", "/adresses: there is no such setting"},
      {R"({"standins": {"motion": {"state": "dancing"}}})", "/standins/motion/state"},
      {R"({"standins": {"network": {"ping": {"stall": 1}}}})", "/standins/network/ping/stall"},
      {R"({"standins": {"device": 3}})", "/standins/device: must be an object"},
      {R"({"standins": {"device": {"safeArea": {"top": 80}}}})", "/standins/device/safeArea"},
      {R"({"standins": {"teleport": {}}})", "/standins/teleport"},
      {R"({"backend": {"coins": {"perScore": "many"}}})", "/backend/coins/perScore"},
      // Each member is held to the range of what reads it, which its kind does not show.
      {R"({"ads": {"service": {"interStandardDelay": 2147483648}}})",
       "/ads/service/interStandardDelay: the number is out of range"},
      {R"({"ads": {"appOpen": {"minSessionsToActivate": 4294967296}}})",
       "/ads/appOpen/minSessionsToActivate: the number is out of range"},
      {R"({"ads": {"service": {"interStandardAdbreakTime": 1e39}}})",
       "/ads/service/interStandardAdbreakTime: the number is out of range"},
      {R"({"app": {"versionCode": 99999999999999999999}})",
       "/app/versionCode: the number is out of range"},
      {R"({"app": {"versionCode": 2147483648}})", "/app/versionCode: the number is out of range"},
      // Values of the right kind that make no sense.
      {R"({"ads": {"service": {"interStandardDelay": -1}}})",
       "/ads/service/interStandardDelay: must not be negative"},
      {R"({"ads": {"appOpen": {"minSessionsToActivate": -1}}})",
       "/ads/appOpen/minSessionsToActivate: must not be negative"},
      {R"({"ads": {"service": {"interStandardAdbreakTime": -0.5}}})",
       "/ads/service/interStandardAdbreakTime: must not be negative"},
      {R"({"addresses": {"gameApi": "http://127.0.0.1:1\u0000.evil"}})",
       "/addresses/gameApi: must not hold a NUL character"},
      {R"({"backend": {"coins": {"perScore": -100}}})",
       "/backend/coins/perScore: must be at least 0"},
      {R"({"backend": {"coins": {"perUsd": 0}}})", "/backend/coins/perUsd: must be at least 1"},
      {R"({"backend": {"coins": {"perUsd": -1}}})", "/backend/coins/perUsd: must be at least 1"},
      {R"({"backend": {"script": {"status": {"times": -1}}}})",
       "/backend/script/status/times: must be at least 0"},
      {R"({"backend": {"script": {"status": {"delaySeconds": -1}}}})",
       "/backend/script/status/delaySeconds: must be at least 0"},
      {R"({"backend": {"commandPendingPolls": -1}})", "/backend/commandPendingPolls"},
      {R"({"standins": {"installation": {"id": {"delaySeconds": -1}}}})",
       "/standins/installation/id/delaySeconds: must be at least 0"},
      {R"({"standins": {"mediation": {"units": {"b": {"failTimes": 1}}}}})",
       "/standins/mediation/units/b/failTimes: unknown name"},
  };
  for (const auto& [config, member] : cases) {
    const std::string file = folder.Write("config.json", config);
    // The message leads with the file's path, names the member and stays on one line. It must not
    // repeat the token of the first case, as an error that quotes its input would.
    EXPECT_THAT(Refusal(folder, file),
                testing::AllOf(testing::StartsWith(file), HasSubstr(member), Not(HasSubstr("\n")),
                               Not(HasSubstr("hunter2"))));
  }
  // A file that was asked for but is missing is refused too, instead of falling back to the
  // shipped settings.
  EXPECT_THAT(Refusal(folder, "/no/such.json"), HasSubstr("/no/such.json: cannot be read"));
}

TEST(Settings, ConfigIsLaidOverTheShippedFileAndItsSecretsStayOutOfTheLog) {
  const TempFolder folder;
  // Captures from before the launch, so whatever the driver logs while starting is covered as
  // well.
  const test::LogCapture log;
  const std::string config =
      folder.Write("config.json",
                   R"({"app": {"version": "9.9"}, "secrets": {"analyticsToken": "s3cr3t-token"}})");
  const drive::Driver driver({.dataFolder = folder.Path(), .configFile = config}, 1);

  EXPECT_EQ(platform::App().version, "9.9");
  // The config gives only the version inside "app", so this name shows that objects are merged
  // member by member and not replaced whole.
  EXPECT_EQ(platform::App().productName, "Helix Tower");
  EXPECT_THAT(platform::TextSetting("/addresses/gameApi"), HasSubstr("//127.0.0.1:"));
  Log::Warning("sent s3cr3t-token");
  // Looks for "sent " as well, to prove that the line was logged and only the token left out.
  // Without it, a dropped line would pass too.
  EXPECT_TRUE(log.Has("sent ") && !log.Has("s3cr3t-token"));
}

TEST(Settings, ARefusedChangeLeavesEverythingAsItWas) {
  test::TestApp app;
  // A copy, not a reference, or the comparison at the end would hold the settings against
  // themselves.
  const Json before = app->App().Settings().values;
  // The device part is valid by itself and the motion part is not. If the change were applied
  // piece by piece, the new model would remain and the final comparison would fail.
  EXPECT_THROW(app.Run(R"(set /standins {"device": {"model": "X"}, "motion": {"state": 1}})"),
               drive::Failure);
  EXPECT_THROW(app.Run("set /backend/isValidUser 3"), drive::Failure);
  // The right kind of value but below the allowed range, so `set` applies the same limits as a
  // config file.
  EXPECT_THROW(app.Run("set /standins/installation/id/failTimes -1"), drive::Failure);
  EXPECT_EQ(app->App().Settings().values, before);
}

}  // namespace
}  // namespace app
