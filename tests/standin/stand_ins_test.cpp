#include "standin/stand_ins.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <regex>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/assets.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/installation_identity.h"
#include "platform/links.h"
#include "platform/local_notifications.h"
#include "platform/remote_config_service.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "standin/overlay/phone_text.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace standin {
namespace {

using namespace hx;
using testing::ElementsAre;
using testing::IsEmpty;

class StandInTest : public testing::Test {
 protected:
  /// Starts a new run on the same data folder.
  StandIns& Launch(const char* settings = "{}") {
    // Destroys the engine of an earlier launch before building the new one, so a reference taken
    // from the earlier run must not be used after this.
    engine.emplace();
    // Addresses that get through are recorded in `opened`, and no browser is started.
    const Desktop desktop{
        .openAddress = [this](const std::string& address) { opened.push_back(address); }};
    return Engine::Install<StandIns>(folder.Path(), true, desktop, Json::Parse(settings));
  }

  TempFolder folder;
  std::vector<std::string> opened;
  std::optional<test::TestEngine> engine;
};

TEST_F(StandInTest, AnswersComeLaterAndCanBeDelayedStalledFailedOrSentFromAWorker) {
  // One failure is granted and each answer takes a second: of two requests made together, the
  // first gives "down" and the second "ok", neither after 0.9 seconds and both after 1.1.
  StandIns& standIns =
      Launch(R"({"installation": {"id": {"fail": "down", "failTimes": 1, "delaySeconds": 1}}})");
  std::vector<std::string> answers;
  // The thread's id is taken here, on the thread that runs the frames, so that the callback can
  // tell whether it was called from another one.
  const auto ask = [&, frameThread = std::this_thread::get_id()] {
    platform::Get<platform::InstallationIdentity>().GetId([&answers,
                                                           frameThread](const auto& result) {
      answers.push_back(std::this_thread::get_id() != frameThread ? "worker"
                                                                  : result.error.value_or("ok"));
    });
  };
  ask();
  ask();
  engine->Wait(0.9);
  EXPECT_THAT(answers, IsEmpty());
  engine->Wait(0.2);
  // The exchange empties the list, so the checks below see only later answers.
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre("down", "ok"));

  standIns.Configure(Json::Parse(R"({"installation": {"id": {"stall": true}}})"));
  ask();
  engine->Wait(60);
  EXPECT_THAT(answers, IsEmpty());
  // Nothing is asked again here. The request that stalled for 60 seconds is the one answered, once
  // the new options no longer hold it back, and its answer comes from a worker thread.
  standIns.Configure(Json::Parse(R"({"installation": {"id": {"onWorker": true}}})"));
  engine->Frames();
  EXPECT_THAT(answers, ElementsAre("worker"));
}

/// The settings that set only the member at `path`, as in "device/safeArea/top".
Json SettingAt(std::string_view path, const Json& value) {
  const size_t slash = path.find('/');
  // The last name of the path holds the value itself, and each call outside it wraps one more
  // object: "device/safeArea/top" with 5 gives {"device": {"safeArea": {"top": 5}}}.
  if (slash == std::string_view::npos) return JsonObject{{std::string(path), value}};
  return JsonObject{{std::string(path.substr(0, slash)), SettingAt(path.substr(slash + 1), value)}};
}

TEST_F(StandInTest, CountsAndDelaysThatMakeNoSenseAreRefusedByNameAndTheLastGoodOptionsStay) {
  StandIns& standIns = Launch(R"({"installation": {"id": {"fail": "down", "failTimes": 2}}})");
  const double infinity = std::numeric_limits<double>::infinity();
  // Each path says where the bad value goes and also how the error has to begin. Besides negative,
  // infinite and NaN values there are two zeros, for the banner refresh and the API level.
  const std::pair<const char*, Json> cases[] = {
      {"installation/id/delaySeconds", -1},
      {"installation/id/delaySeconds", infinity},
      {"installation/id/delaySeconds", std::nan("")},
      {"installation/id/failTimes", -1},
      {"mediation/initialize/delaySeconds", -0.5},
      {"mediation/units/banner-1/delaySeconds", -1},
      {"mediation/otherUnits/revenue", -0.004},
      {"mediation/rewardedSeconds", -3},
      {"mediation/interstitialSeconds", infinity},
      {"mediation/bannerRefreshSeconds", 0},
      {"audioAds/payableAmount", -1},
      {"appOpen/micros", -12000},
      {"store/answerDelaySeconds", -1},
      {"store/restore/failTimes", -1},
      {"device/apiLevel", 0},
      {"device/safeArea/top", std::nan("")},
  };
  for (const auto& [member, value] : cases) {
    // `ADD_FAILURE` does not end the test, so the remaining cases still run when one value is
    // wrongly accepted.
    try {
      standIns.Configure(SettingAt(member, value));
      ADD_FAILURE() << member << " = " << value.Dump() << " was taken";
    } catch (const JsonError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(std::string(member) + ": ")) << value.Dump();
    }
  }

  // Neither the options nor their running failure count changed.
  std::vector<std::string> answers;
  // The launch allowed two failures, so three requests give "down", "down", "ok". Had a refused
  // configuration been applied even in part, this sequence could differ.
  for (int i = 0; i < 3; ++i) {
    platform::Get<platform::InstallationIdentity>().GetId(
        [&answers](const auto& result) { answers.push_back(result.error.value_or("ok")); });
  }
  engine->Frames(2);
  EXPECT_THAT(answers, ElementsAre("down", "down", "ok"));
}

TEST_F(StandInTest, ANullSectionMeansTheDefaults) {
  // A section that is null is accepted and leaves the device with its default API level, 33.
  Launch(R"({"device": null})");
  EXPECT_EQ(platform::Get<platform::Device>().Facts().apiLevel, 33);
}

TEST_F(StandInTest, RemoteValuesAreReadOnlyOnceActivatedAndThenOutliveTheLaunch) {
  Launch();
  Engine::Use<platform::Settings>().values =
      Json::Parse(R"({"remoteConfig": {"n": 3, "unit": {"a": true}}})");
  auto& service = platform::Get<platform::RemoteConfigService>();
  // Fetching alone publishes nothing, so the keys are still empty after three frames. Both calls
  // accept a null callback.
  service.Fetch({}, nullptr);
  engine->Frames(3);
  EXPECT_THAT(service.Keys(), IsEmpty());
  service.Activate(nullptr);
  engine->Frames(3);

  // This run neither fetches nor activates, so the values it reads are those the first run kept.
  Launch();
  const auto& relaunched = platform::Get<platform::RemoteConfigService>();
  EXPECT_EQ(relaunched.GetInt64("n"), 3);
  // An object is handed out as its compact JSON text, which cannot be read as a bool.
  EXPECT_EQ(relaunched.GetText("unit"), R"({"a":true})");
  EXPECT_ANY_THROW(relaunched.GetBool("unit"));
}

TEST_F(StandInTest, ADamagedStateIsForgottenAndKeptBesideEarlierDamagedOnes) {
  std::filesystem::create_directory(folder.Path() + "/standins");
  // The first damage is an object cut off after 6 bytes, the second a single control byte.
  for (const char* damage : {R"({"n": )", "\x01"}) {
    folder.Write("standins/remoteConfig.json", damage);
    Launch();
    EXPECT_THAT(platform::Get<platform::RemoteConfigService>().Keys(), IsEmpty());
  }
  const std::string aside = folder.Path() + "/standins/remoteConfig.json.damaged";
  // The sizes tell the two apart: the first damaged file keeps the plain name, and the second gets
  // an added "~" instead of overwriting it.
  EXPECT_EQ(std::filesystem::file_size(aside), 6u);
  EXPECT_EQ(std::filesystem::file_size(aside + "~"), 1u);
}

TEST_F(StandInTest, OnlyWebAndMailAddressesReachTheDesktop) {
  Launch();
  for (const char* address :
       {"file:///etc/passwd", "--help", "market://details?id=x", "http://",
        "https://tarsen.example/privacy", "HTTPS://localhost/a", "mailto:me@localhost"}) {
    platform::Get<platform::Links>().Open(address);
  }
  EXPECT_THAT(opened, ElementsAre("HTTPS://localhost/a", "mailto:me@localhost"));
}

TEST_F(StandInTest, RemindersSurviveTheLaunchAndFireInTheBackground) {
  Launch();
  platform::Get<platform::LocalNotifications>().Schedule(
      {.title = "Bonus", .fireTime = WallClock::LocalNow() + TimeSpan::FromHours(1)});

  StandIns& standIns = Launch();
  // The reminder has to fire while the application is paused. It is due in one hour, so it is
  // still scheduled after the first two frames, and moving the clock by two hours makes it
  // overdue.
  Engine::Current().Pause();
  engine->Frames(2);
  EXPECT_EQ(platform::Get<platform::LocalNotifications>().Scheduled().size(), 1u);
  WallClock::Advance(TimeSpan::FromHours(2));
  engine->Frames(2);
  // The newest call is at the end of the record.
  EXPECT_EQ(standIns.Calls().back()["call"], "notifications.Shown");
}

TEST_F(StandInTest, TheTapThatDismissesADialogNeverReachesTheGame) {
  Launch();
  int dismissals = 0;
  platform::Get<platform::Dialogs>().Show(
      {.message = "Hello", .buttons = {{"Ok"}}, .onDismiss = [&] { ++dismissals; }});
  engine->Frames();

  // Press and release are fed together, before any frame. The three frames that follow are checked
  // one by one, so neither half of the tap may show up late.
  Engine::Use<Input>().FeedPress({5, 5});
  Engine::Use<Input>().FeedRelease({5, 5});
  for (int frame = 0; frame < 3; ++frame) {
    engine->Frames();
    EXPECT_FALSE(Input::Pointer().pressed || Input::Pointer().released);
  }
  EXPECT_EQ(dismissals, 1);

  // With the dialog gone, a new press has to reach the game again; otherwise the dialog would have
  // swallowed too much.
  Engine::Use<Input>().FeedPress({5, 5});
  engine->Frames();
  EXPECT_TRUE(Input::Pointer().pressed);
}

TEST_F(StandInTest, ThePhoneWritesInTheDevicesLanguageAndEnglishInOthers) {
  Launch(R"({"device": {"locale": "de-DE"}})");
  // The blank {app} is filled in with the name given here.
  EXPECT_EQ(PhoneText("notifications.ask", {{"app", "Helix"}}),
            "Darf Helix dir Benachrichtigungen senden?");
  Launch(R"({"device": {"locale": "ko-KR"}})");
  // Korean has no text of its own and gets the English one, whereas a key that does not exist is
  // an error in any language.
  EXPECT_EQ(PhoneText("store.buy"), "Buy");
  EXPECT_THROW(PhoneText("store.sell"), std::logic_error);
}

// Each text in every language that the game speaks, with the blanks of the English one.
TEST(PhoneTexts, HaveEveryLanguageOfTheGameAndTheSameBlanks) {
  test::TestEngine engine;
  // Matches blanks such as {app}, in lower-case letters only. They are gathered in a set, so a
  // translation may reorder or repeat them but not drop, add or rename one.
  const std::regex blank(R"(\{[a-z]+\})");
  const auto blanks = [&](const std::string& text) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), blank);
         it != std::sregex_iterator(); ++it) {
      found.insert(it->str());
    }
    return found;
  };
  const Json table = Json::Parse(*Assets::ReadFile("text/phone.json"));
  for (const auto& [key, texts] : table.AsObject()) {
    const auto english = blanks(texts["en"].AsText());
    for (const char* tag : {"de", "it", "es", "pt", "ja", "zh-Hans", "fr", "ru"}) {
      const Json* text = texts.Find(tag);
      // This one is an assertion because the next line reads through `text`, which is null when
      // the language has no entry.
      ASSERT_TRUE(text && text->IsText() && !IsBlank(text->AsText())) << key << " " << tag;
      EXPECT_EQ(blanks(text->AsText()), english) << key << " " << tag;
    }
  }
}

}  // namespace
}  // namespace standin
