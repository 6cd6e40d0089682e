/*
 * Pins how protocol messages are written to JSON and read back from JSON or binary frames. The
 * writing tests compare exact text, so field order, enum names and the presence of empty messages
 * all matter. The reading tests separate input that must be tolerated from input that must be
 * refused. A refusal shows as a ParseError from FromJson but as an empty result from FromFrame, so
 * callers handle the two differently.
 */
#include "protocol/wire.h"

#include <gmock/gmock.h>

#include "brisko/gameapi/game-challenges.pb.h"
#include "brisko/gameapi/game-events.pb.h"
#include "brisko/gameapi/game-messaging.pb.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "brisko/gameapi/game-status.pb.h"

namespace protocol {
namespace {

namespace api = brisko::gameapi;
using namespace std::string_literals;

TEST(Wire, LeavesOutDefaultsButWritesPresentWrappersAndEmptyPayloads) {
  api::events::GameEvent event;
  // Setting a wrapper to its default value still marks it as present, which is why "" and 0 appear
  // in the expected text.
  event.mutable_user()->mutable_user_id()->set_value("");
  event.mutable_level_complete()->mutable_score()->set_value(0);
  event.mutable_level_complete()->set_difficulty(api::EASY);
  EXPECT_EQ(ToJson(event),
            R"({"user":{"userId":""},"levelComplete":{"score":0,"difficulty":"EASY"}})");

  // Choosing another payload clears level_complete, so no trace of the score may remain.
  event.mutable_first_launch();
  EXPECT_EQ(ToJson(event), R"({"user":{"userId":""},"firstLaunch":{}})");
}

TEST(Wire, WritesAProgressReportInTheOrderOfItsFields) {
  api::ChallengeProgressRequest report;
  report.set_package_id("p");
  report.set_game_version("1");
  report.mutable_user()->mutable_user_id()->set_value("u");
  // Touching the message without filling it makes it present: {} in JSON, and tag 0x32 with length
  // 0 in binary.
  report.mutable_score_update();
  report.set_platform(api::ANDROID);
  report.mutable_sdk_version()->set_value("2");
  EXPECT_EQ(ToJson(report), R"({"packageId":"p","gameVersion":"1","user":{"userId":"u"},)"
                            R"("scoreUpdate":{},"platform":"ANDROID","sdkVersion":"2"})");
  // Descriptor indexes follow declaration order, the order that the JSON above uses as well.
  std::vector<std::string> declared;
  for (int i = 0; i < report.GetDescriptor()->field_count(); ++i) {
    declared.push_back(report.GetDescriptor()->field(i)->name());
  }
  EXPECT_THAT(declared, testing::ElementsAre("package_id", "game_version", "user",
                                             "game_complete_total", "game_complete_score",
                                             "score_update", "platform", "sdk_version"));
  // Numbers 1, 2, 3, 6 (empty), 7, 8, whatever the order of declaration.
  EXPECT_EQ(report.SerializeAsString(),
            "\x0a\x01p\x12\x01"
            "1\x1a\x05\x1a\x03\x0a\x01u\x32\x00\x38\x02\x42\x03\x0a\x01"
            "2"s);
}

TEST(Wire, WritesDefaultsOnRequestButNeverAnUnsetMessage) {
  EXPECT_EQ(ToJsonWithDefaults(api::offers::UpdateUserOfferStateRequest()),
            R"({"offerId":0,"offerAction":"DISMISS","packageId":"","gameVersion":""})");
}

TEST(Wire, ReadsWhatANewerServerMaySend) {
  // The text starts with a UTF-8 byte order mark and mixes an unknown member, a snake_case name
  // beside camelCase ones, and a null. None of them may stop the known values from being read.
  const auto status = FromJson<api::status::GameStatusResponse>(
      "\xEF\xBB\xBF"
      R"({"later":{"a":[1]},"session_keep_alive_interval_in_minutes":3,"progressTracking":{},
          "lft":null,"accountBalance":{"coinsBalance":750}})");
  EXPECT_EQ(status.session_keep_alive_interval_in_minutes(), 3);
  EXPECT_FALSE(status.progress_tracking().has_limit());
  EXPECT_EQ(status.account_balance().coins_balance(), 750);

  // The quoted id becomes the number 4, and the unknown enum name reads as INTERSTITIAL instead of
  // failing the whole catalog.
  const auto catalog =
      FromJson<api::offers::GetOffersResponse>(R"({"offers":[{"id":"4","type":"LATER"}]})");
  EXPECT_EQ(catalog.offers(0).id(), 4);
  EXPECT_EQ(catalog.offers(0).type(), api::offers::INTERSTITIAL);
}

TEST(Wire, RefusesTextThatIsNotTheMessage) {
  // 2147483648 is one above the largest signed 32-bit integer, and the last text gives one offer
  // two configurations at once.
  for (const char* text :
       {"", "<html>", "[]", "{id:1}", "{'id':1}", R"({"id":1,})", R"({"id":"one"})",
        R"({"id":2147483648})", R"({"expiresAt":"soon"})",
        R"({"interstitialOfferConfiguration":{},"pocGamesInactivityConfiguration":{}})"}) {
    EXPECT_THROW(FromJson<api::offers::UserOffer>(text), ParseError) << text;
  }
}

TEST(Wire, TakesTheLastOfARepeatedVariableAndRefusesBottomlessNesting) {
  const auto read = [](const std::string& variables) {
    return FromJson<api::status::GameStatusResponse>(R"({"gameVariables":)" + variables + "}");
  };
  EXPECT_EQ(ToJson(read(R"({"a":1,"a":2})")), R"({"gameVariables":{"a":2}})");
  // The brackets balance, so the depth of 100,000 is what must be refused, before recursion can
  // exhaust the stack.
  EXPECT_THROW(read(R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
               ParseError);
}

TEST(Wire, ReadsWholeFramesOnly) {
  using api::messaging::InGameMessage;
  // id = "m", an unknown field 40, countdown_timer = 5, balance_update_payload = {750, 25}
  const std::string frame =
      "\x0a\x01m\xc0\x02\x01\x62\x02\x08\x05\x92\x03\x05\x08\xee\x05\x10\x19"s;
  // The bytes ee 05 hold 750 with the low seven bits first: 110 + 5 * 128.
  const auto message = FromFrame<InGameMessage>(frame);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->id(), "m");
  EXPECT_EQ(message->countdown_timer().value(), 5);
  EXPECT_EQ(message->balance_update_payload().coins(), 750);
  EXPECT_EQ(message->balance_update_payload().coins_added(), 25);

  // The third frame has a correct tag and length, but its one-byte string ff is not valid UTF-8.
  for (const std::string& bad : {""s, frame.substr(0, frame.size() - 1), "\x0a\x01\xff"s}) {
    EXPECT_FALSE(FromFrame<InGameMessage>(bad));
  }
}

}  // namespace
}  // namespace protocol
