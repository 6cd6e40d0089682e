/*
 * Covers MetaService from its settings to the data it keeps: how experiments and debug variables
 * change the settings, how fetched records are stored and merged, and how polled and pushed
 * messages reach the balance. Most tests prepare the backend, the remote variables or the storage
 * first and launch afterwards, because the launch reads them. The service is then judged by its
 * current data, its stored records, its log and the requests it made. Two tests need less: one
 * decodes decimals without the app, and one initializes a bare service by hand.
 */
#include "backend/api_service.h"
#include "base/big_int.h"
#include "messages.h"
#include "meta/meta_service_utilities.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/game_variable_debug_preset.h"
#include "shared/numbers/number_manager.h"

namespace BriskoSDK {
namespace {

using namespace hx;
using testing::ElementsAre;

class MetaServiceTest : public MetaTest {
 protected:
  void SetVariables(const JsonObject& variables) {
    Run("set /backend/status/gameVariables " + Json(variables).Dump());
  }
  // The values go in as a string, so the result is JSON text that holds further JSON text, which
  // the service must parse a second time.
  static std::string Experiment(const char* group, const char* values) {
    return Json(JsonObject{{"experimentGroup", group}, {"experimentValues", values}}).Dump();
  }
  static std::vector<std::string> TestGroups() {
    std::vector<std::string> groups;
    for (const TextMap& group : Assets::Find<Analytics>()->GetTestGroups()) {
      std::vector<std::string> parts;
      // Keeps the values and drops the keys, so that a group reads as name=group, for example
      // "sdk_meta_on=B".
      for (const auto& [key, value] : group) parts.push_back(value);
      groups.push_back(Join(parts, "="));
    }
    return groups;
  }
  void AnswerGameData(std::string_view results) {
    Run(fmt::format(R"(set /backend/script {{"fetch-game-data": {{"body": {{"results": {}}}}}}})",
                    results));
    // The script must be in place before the fetch. The wait lets the answer be applied before the
    // test looks at it.
    Service().FetchGameData();
    app.Wait(0.3);
  }
};

TEST_F(MetaServiceTest, ExperimentsPatchTheRemoteSettingsUnlessTheyAreOffOrUnreadable) {
  // Only the first is applied. The rejected ones carry the margins 1, 2 and 4, so a wrong margin
  // would tell which of them got through.
  SetVariables({{"sdk_meta_on", Experiment("B", R"({"IsWidgetEnabled": true})")},
                {"sdk_meta_off", Experiment("C", R"({"IsExperiment": false, "widgetMargin": 1})")},
                {"sdk_meta_odd", Experiment("D", R"({"IsExperiment": "x", "widgetMargin": 2})")},
                {"sdk_meta_text", "not JSON"},
                {"sdk_meta_number", 3},
                {"MetaService_own", R"({"widgetMargin": 4})"}});
  Start(R"({"widgetMargin": 77})");

  EXPECT_TRUE(IsOpen("PanelWidgetUI"));
  // MetaService_own is ignored too, as the remote settings do not turn on IsExperiment; the next
  // test does that.
  EXPECT_EQ(Service().Settings().widgetMargin, 77);
  EXPECT_THAT(TestGroups(), ElementsAre("sdk_meta_on=B"));
  Run(R"(expect requests user_experiment_group*"experiment_group":"B")");
}

TEST_F(MetaServiceTest, ItsOwnExperimentIsNamedAfterWhatItSwitchesOn) {
  SetVariables({{"MetaService_a", R"({"IsWidgetEnabled": true, "IsNotificationsEnabled": true})"},
                {"MetaService_b", "{"}});
  Start(R"({"IsExperiment": true})");

  // The group's name is put together from the switches that the readable variable turned on. The
  // broken one is logged and does not stop the other.
  EXPECT_THAT(TestGroups(), ElementsAre("MetaService=MetaService_widget_notifications"));
  EXPECT_TRUE(app.log.Has("Failed to update MetaSettings settings from Experiment: "));
}

TEST_F(MetaServiceTest, ATestersVariableWinsWhereverItStands) {
  // Listing sdk_meta_a among the debug preset's keys marks it as the tester's own.
  Run(R"(store GameVariable_DebugPresetKeys "[\"sdk_meta_a\"]"
         store GameVarDebug_sdk_meta_a "")");
  Start();
  Assets::Find<RemoteConfigBase>()->InitGameVariables(
      {{"sdk_meta_a", Experiment("A", R"({"widgetMargin": 1})")},
       {"sdk_meta_b", Experiment("B", R"({"widgetMargin": 2})")}});

  // The tester's 1 beats the 2 of sdk_meta_b, though that comes later. The settings in use keep
  // the margin they had at launch, and no test group is reported.
  EXPECT_EQ(Json::Parse(Service().GetResolvedSettingsJson(true))["widgetMargin"].AsDouble(), 1);
  EXPECT_EQ(Service().Settings().widgetMargin, 30);
  EXPECT_THAT(TestGroups(), testing::IsEmpty());
}

TEST_F(MetaServiceTest, TheDebugVariablesAreStoredMergedAndCleared) {
  namespace Preset = GameVariableDebugPreset;
  Start();
  Preset::ApplyPreset("first", R"({"old": 1})");
  Preset::ApplyPreset("second", R"({"flag": true, "name": "x", "nested": {"a": 1}})");
  // The preset has to survive a launch, so what follows reads it from storage.
  Restart();

  std::vector<RemoteVariable> variables{{"name", 1}, {"other", 2}};
  Preset::MergeInto(variables);
  JsonObject merged;
  for (const RemoteVariable& variable : variables) merged.Set(variable.Key, variable.Value);
  // An overridden variable keeps its place and the preset's others are appended. Values become
  // text: true turns into "True", and a nested object into indented JSON.
  EXPECT_EQ(Json(merged).Dump(),
            R"({"name":"x","other":2,"flag":"True","nested":"{\n  \"a\": 1\n}"})");
  EXPECT_EQ(Preset::GetAppliedPresetName(), "second");
  // The second preset replaced the first, keys included; the two are not merged.
  EXPECT_FALSE(Stored::Has("GameVarDebug_old"));

  const Ref<RemoteConfigBase> live = Assets::Find<RemoteConfigBase>();
  live->InitGameVariables(variables);
  Preset::Clear();
  // Clearing removes the preset's variables from the live values altogether: name does not go back
  // to the 1 it had before the merge.
  EXPECT_EQ(Json(live->GetAllGameValues()).Dump(), R"({"other":2})");
  EXPECT_FALSE(Stored::Has("GameVariable_DebugPresetKeys"));

  // Valid JSON, but an array has no variable names to apply.
  Preset::ApplyPreset("bad", "[]");
  EXPECT_TRUE(app.log.Has("Failed to apply game variable debug preset: "));
}

TEST(DecimalValue, IsDecodedWithItsSign) {
  hx::test::TestEngine engine;
  // Bytes hold the unscaled number in little-endian order, and the scale says how many of its
  // digits are decimals. "nothing" stands for an absent result.
  const auto decode = [](int64_t number, int scale) {
    brisko::gameapi::DecimalValue value;
    value.set_value(BigInt(number).ToLittleEndian());
    value.set_scale(scale);
    return MetaService::DecodeDecimalValue(&value).value_or("nothing");
  };
  // Trailing zeros are cut but one decimal is kept, so 1200 with scale 2 gives 12.0, while scale 0
  // gives no point at all. A negative or enormous scale is refused, and logged once each.
  const std::tuple<int64_t, int, const char*> cases[] = {
      {1234, 2, "12.34"},   {1200, 2, "12.0"},  {1050, 2, "10.5"},
      {5, 3, "0.005"},      {100, 0, "100"},    {-5, 1, "-0.5"},
      {-1234, 2, "-12.34"}, {1, -1, "nothing"}, {1, INT32_MAX, "nothing"}};
  for (const auto& [number, scale, text] : cases) EXPECT_EQ(decode(number, scale), text);
  EXPECT_EQ(engine.log.Count("MetaService: Failed to decode decimal value: "), 2);
}

TEST_F(MetaServiceTest, RecordsAreStoredAndShownAgainWhenTheFetchFails) {
  Run(R"(do backend {"credit": 5000000000})");
  Start(R"({"IsTopUIEnabled": true, "IsWidgetEnabled": true})");
  // Set only after the first launch, which must succeed for there to be anything stored.
  Run(R"(set /backend/script {"fetch-game-data": {"status": 500}})");
  Restart();

  for (const char* panel : {"PanelWidget", "PanelWidgetUI", "PanelTopUI"}) {
    EXPECT_EQ(TextIn(panel), "5.00B") << panel;
  }
  // 5,000,000,000 coins at a thousand to the dollar.
  EXPECT_EQ(Service().CurrentEarningsData().amountUsd, "5000000.0");
  EXPECT_EQ(Service().CurrentCashoutData().cashoutDeepLink, "brisko://cashout");
  // The link comes back from storage, but the time of the next cashout does not.
  EXPECT_EQ(Service().CurrentCashoutData().nextCashoutTime, DateTime::Min());
  Run("expect errors 'MetaService: Failed to fetch game data: ' 30");
}

TEST_F(MetaServiceTest, UnreadableStoredRecordsAreIgnored) {
  // The fetch stalls so that no fresh answer can cover up what was made of the stored records.
  Run(R"(store BriskoSDK_CoinBalance "12x"
         store BriskoSDK_CashoutData "{\"cashoutDeepLink\": \"a\", \"nextCashoutInSeconds\": []}"
         store BriskoSDK_EarningsData "{"
         set /backend/script {"fetch-game-data": {"stall": true}})");
  Start();
  EXPECT_EQ(Service().CurrentBalance().coinBalance, 0);
  // The link "a" is readable by itself, but the bad seconds beside it discard the whole record.
  EXPECT_EQ(Service().CurrentCashoutData().cashoutDeepLink, "");
}

TEST_F(MetaServiceTest, WhatAnAnswerLeavesOutKeepsItsValueExceptTheBalance) {
  Run(R"(do backend {"credit": 700})");
  Start();
  // A part that failed is skipped, so its empty balance does not count as zero.
  AnswerGameData(R"([{"status": "ERROR", "accountBalance": {}}])");
  EXPECT_EQ(Service().CurrentBalance().coinBalance, 700);

  // In a successful part an empty balance does mean 0. The cashout link and seconds and the
  // earnings, left out here as well, keep their earlier values.
  AnswerGameData(R"([{"status": "SUCCESS", "accountBalance": {}},)"
                 R"({"status": "SUCCESS", "cashoutData": {"isCashoutEnabled": true}},)"
                 R"({"status": "SUCCESS", "earningsData": {}}])");
  EXPECT_EQ(Stored::GetString("BriskoSDK_CoinBalance"), "0");
  // The dots at both ends stand for the braces, which have a meaning of their own in a regular
  // expression. The flag for the seconds turns false although the old number stays.
  EXPECT_THAT(
      Stored::GetString("BriskoSDK_CashoutData"),
      testing::MatchesRegex(R"(."hasIsCashoutEnabled":true,"isCashoutEnabled":true,)"
                            R"("hasNextCashoutInSeconds":false,"nextCashoutInSeconds":10[0-9]{3},)"
                            R"("cashoutDeepLink":"brisko://cashout".)"));
  EXPECT_EQ(Stored::GetString("BriskoSDK_EarningsData"),
            R"({"amountUsd":"0.7","userCurrencyCode":"","userCurrencyAmount":"0.7"})");
}

TEST_F(MetaServiceTest, OnlyTimedOutDataIsAskedForAgainAndThreeTimesAtMost) {
  Run(R"(set /backend/gameDataStatus {"CASHOUT_DATA": "TIMEOUT", "EARNINGS_DATA": "ERROR"})");
  Start();
  // One request and three repeats. The repeats ask for the timed-out part alone, as the single
  // request for the earnings shows.
  EXPECT_EQ(Count("requests", "CASHOUT_DATA"), 4);
  EXPECT_EQ(Count("requests", "EARNINGS_DATA"), 1);

  Service().FetchGameData();
  app.Wait(5);
  // A new fetch gets its own three repeats: 4 + 4 = 8.
  EXPECT_EQ(Count("requests", "CASHOUT_DATA"), 8);
}

TEST_F(MetaServiceTest, MessagesCountOnceAndEachRoadKeepsItsOrder) {
  Start();
  std::vector<std::string> heard;
  Service().OnBalanceUpdated.Add([&](const BalanceData& balance) {
    heard.push_back(fmt::format("{}+{}", balance.coinBalance, balance.coinAdded));
  });
  Service().OnMessagesReceived.Add([&](const std::vector<InGameMessage>& messages) {
    heard.push_back(fmt::format("{} from {}", messages.size(), messages[0].id()));
  });
  InGameMessage foreign = BalanceMessage("foreign", 30, 20);
  foreign.mutable_package_id()->set_value("another.game");

  // The poll drops the message for another package and the one without an id. The other two are
  // reported together.
  Poll({foreign, BalanceMessage("", 99, 99), BalanceMessage("a", 10, 10), PlainMessage("b")});
  Poll({BalanceMessage("a", 10, 10)});
  // The id was already seen in the poll, so the pushed copy is ignored. Ids are remembered across
  // both ways in.
  Service().HandleWebSocketBinaryMessage(BalanceMessage("a", 10, 10).SerializeAsString());
  Service().HandleWebSocketBinaryMessage(foreign.SerializeAsString());

  // A poll reports the balance first and then its messages, a push the other way round. A push is
  // not filtered by package, and the poll that dropped "foreign" did not mark its id as seen.
  EXPECT_THAT(heard, ElementsAre("10+10", "2 from a", "1 from foreign", "30+20"));
  EXPECT_EQ(Service()._numberManager->GetNumber("coin")->amount, BigInt(30));
}

TEST_F(MetaServiceTest, CoinsAddedCanBeTakenFromTheBalanceButAreNeverNegative) {
  Start(R"({"CalculateCoinAddedOnClient": true})");
  Poll({BalanceMessage("a", 100, 1)});
  // The message claims 1, but the client takes the difference from the old balance: 100 - 0.
  EXPECT_EQ(Service().CurrentBalance().coinAdded, 100);
  Poll({BalanceMessage("b", 40, 1)});
  EXPECT_EQ(Service().CurrentBalance().coinBalance, 40);
  // 40 - 100 = -60 is logged and counted as 0, while the new balance of 40 is taken over all the
  // same.
  EXPECT_EQ(Service().CurrentBalance().coinAdded, 0);
  EXPECT_TRUE(app.log.Has("MetaService: CoinsAdded is negative: -60"));
}

TEST_F(MetaServiceTest, PollingFollowsItsIntervalAndYieldsToPush) {
  const std::pair<const char*, int> cases[] = {{R"({"messagePullFrequency": 5})", 3},
                                               {R"({"messagePullFrequency": 0})", 0},
                                               {R"({"IsWebSocketEnabled": true})", 0}};
  for (const auto& [settings, polls] : cases) {
    Start(settings);
    app.Wait(14);
    // Every launch fetches once. About 17 seconds pass in all, 3 of them in Start, so an interval
    // of 5 adds the polls at 5, 10 and 15.
    EXPECT_EQ(Count("requests", "fetch-in-game-messages"), 1 + polls) << settings;
    // The next case needs an app before its first frame, so that Start can still set what its
    // launch reads.
    Run("restart");
  }
}

TEST_F(MetaServiceTest, MessagesVibrateOncePerDelay) {
  Start(R"({"NotificationsHapticsDelay": 5})");
  Poll({PlainMessage("a")});
  // One pulse may take several calls, so the later counts are compared with this one.
  const int onePulse = Count("calls", "vibrator");
  EXPECT_GT(onePulse, 0);
  app.Wait(4);
  Poll({PlainMessage("b")});
  // The suppressed message does not restart the delay: 5.1 seconds after the first pulse the next
  // one is allowed.
  EXPECT_EQ(Count("calls", "vibrator"), onePulse);
  app.Wait(1.1);
  Poll({PlainMessage("c")});
  EXPECT_EQ(Count("calls", "vibrator"), 2 * onePulse);
}

TEST_F(MetaServiceTest, APlayerWithoutAUserIdSeesNoCoinsAndGetsNoPush) {
  Run(R"(set /backend/status/userId "")");
  Start(R"({"IsTopUIEnabled": true, "IsWidgetEnabled": true, "IsWebSocketEnabled": true})");
  for (const char* panel : {"PanelWidget", "PanelWidgetUI", "PanelTopUI"}) {
    // No text at all, not even the 0 that stands for an empty balance.
    EXPECT_EQ(TextIn(panel), "") << panel;
  }
  EXPECT_EQ(Count("requests", "/websocket"), 0);
}

TEST_F(MetaServiceTest, ItStartsWithoutItsOptionalPartsButNotWithoutTheApiService) {
  Start();
  auto& bare = Assets::Shared<MetaService>("Bare");
  bare.Initialize();
  // A failed Initialize leaves the service uninitialized, and it can be called again once the API
  // service is set.
  EXPECT_FALSE(bare.IsInitialized());
  EXPECT_TRUE(app.log.Has("APIService is not available"));

  // Only this reference is filled in; the debug messages must reach the balance without the
  // others.
  bare._apiService = Assets::Shared<APIService>("WithoutClient");
  bare.Initialize();
  bare.SendDebugMessage();
  bare.SendDebugMessage();
  EXPECT_TRUE(bare.IsInitialized());
  EXPECT_EQ(bare.CurrentBalance().coinBalance, 500);
}

TEST_F(MetaServiceTest, LinksFallBackOnTheAppAndTheAppOnItsStorePage) {
  Start();
  Run("set /standins/links/companionAppInstalled false");
  // With no link to follow it tries the app, and as that is not installed, the store page.
  MetaServiceUtilities::TryOpenDeepLink("");
  EXPECT_EQ(Count("calls", "market://details?id=example.brisko.rewards"), 1);

  Run(R"(set /standins/links {"activitiesFail": true})");
  // The link fails first and then the app that it falls back on, so both failures are logged.
  MetaServiceUtilities::TryOpenDeepLink("brisko://x");
  EXPECT_TRUE(app.log.Has("Failed to open deep link: "));
  EXPECT_TRUE(app.log.Has("Failed to open BK app: "));
}

}  // namespace
}  // namespace BriskoSDK
