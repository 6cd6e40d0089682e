/*
 * Follows analytics events from LogEvent to the two places they can end up: the app's platform
 * analytics and a persistent queue that is uploaded to the backend. Text maps go to the former and
 * JSON objects to the latter, while an ad impression goes to both. The queue tests seed or read
 * the stored list directly and script the backend's answers to see what is sent, kept or dropped.
 * The schema tests check how members are filtered, ordered and converted before an event is
 * stored.
 */
#include "base/clock.h"
#include "engine/storage/stored.h"
#include "sdk/analytics/fraud_block.h"
#include "sdk/core/template_component.h"
#include "sdk/kit_fixture.h"

using namespace hx;
using testing::AllOf;
using testing::Not;

namespace BriskoSDK::test {
namespace {

// Initialises at once and then reports a permanent block, so start-up can finish while unforced
// events are refused.
class BlockingHandler final : public BKMetaComponent<Template>, public IFraudBlock {
 public:
  void Initialize() override { OnInitializationSuccess(); }
  bool IsBlocked() const override { return true; }
};

// The stored value is a JSON array whose items are themselves JSON texts, so reading an event
// takes a second parse. A missing key counts as an empty list.
std::vector<std::string> StoredTexts() {
  return FromJson<std::vector<std::string>>(
      Json::Parse(Stored::GetString(EventQueue::kStorageKey, "[]")));
}

// An event without a name member contributes an empty string, so it still takes its place in an
// ordered comparison.
std::vector<std::string> NamesOf(const std::vector<Json>& events) {
  std::vector<std::string> names;
  for (const Json& event : events) names.push_back(event["event"].ToDisplayText());
  return names;
}

std::vector<std::string> StoredNames() {
  std::vector<Json> events;
  for (const std::string& text : StoredTexts()) events.push_back(Json::Parse(text));
  return NamesOf(events);
}

void Queue(KitFixture& kit, std::initializer_list<const char*> names) {
  for (const char* name : names) kit.analytics.LogEvent(name, JsonObject{});
}

// Keys are joined in the object's own order with a space after each, so one string comparison
// checks both which members exist and their order. Expected texts therefore end in a space.
std::string KeysOf(const Json& object) {
  std::string keys;
  for (const auto& [key, value] : object.AsObject()) keys += key + " ";
  return keys;
}

TEST(EventQueue, WaitsForTheBackendThenSendsInOrderAndKeepsWhatWasNotConfirmed) {
  using enum FakeBackend::Upload;
  KitFixture kit;
  FakeBackend& backend = kit.AddBackend();
  backend.isStatusComplete = false;
  // The event's name selects the backend's reaction: an explicit failure, no answer at all, or a
  // confirmation.
  backend.onUpload = [](const JsonObject& event) {
    const Json& name = *event.Find("event");
    return name == "refused" ? Fail : name == "unanswered" ? Ignore : Confirm;
  };
  kit.Start();
  Queue(kit, {"a", "refused", "unanswered"});
  backend.isStatusComplete = true;
  kit.engine.Wait(20);
  EXPECT_THAT(backend.uploads, IsEmpty()) << "only a new event starts a pass";

  // "b" starts the pass, which begins with the three older events. "unanswered" then holds it up:
  // "b" and "c" are still unsent after 5.05 seconds but have gone out by 5.15.
  Queue(kit, {"b", "c"});
  kit.engine.Wait(5.05);
  EXPECT_THAT(NamesOf(backend.uploads), ElementsAre("a", "refused", "unanswered"));
  kit.engine.Wait(0.1);
  EXPECT_THAT(NamesOf(backend.uploads), ElementsAre("a", "refused", "unanswered", "b", "c"));
  // Neither a failure nor a silence removes an event; both stay stored, while the three confirmed
  // ones are gone.
  EXPECT_THAT(StoredNames(), ElementsAre("refused", "unanswered"));
}

TEST(EventQueue, AnEarlyEventJoinsTheStoredOnes) {
  KitFixture kit;
  FakeBackend& backend = kit.AddBackend();
  // The second item is not JSON. It is not discarded but uploaded wrapped as a message, and so has
  // no event name.
  Stored::SetString(EventQueue::kStorageKey, R"(["{\"event\":\"old\"}", "not json"])");
  // This is logged before start-up, yet it has to line up behind the stored events and must not
  // overwrite them.
  Queue(kit, {"early"});
  kit.Start();
  Queue(kit, {"new"});

  EXPECT_THAT(NamesOf(backend.uploads), ElementsAre("old", "", "early", "new"));
  EXPECT_EQ(backend.uploads.at(1).Dump(), R"({"message":"not json"})");
  EXPECT_THAT(StoredTexts(), IsEmpty());
}

TEST(EventQueue, ADamagedQueueIsLoggedAndStartsEmpty) {
  KitFixture kit;
  Stored::SetString(EventQueue::kStorageKey, R"({"no": "list"})");
  kit.Start();
  Queue(kit, {"a"});
  EXPECT_TRUE(kit.engine.log.Has("Failed to load event queue: "));
  // The next event is stored normally, so the damaged text does not block the queue for later
  // sessions.
  EXPECT_THAT(StoredNames(), ElementsAre("a"));
}

TEST(EventQueue, DropsTheOldestWhenFullWithoutLosingItsPlaceInAPass) {
  KitFixture kit;
  FakeBackend& backend = kit.AddBackend();
  backend.onUpload = [&](const JsonObject&) {
    // The upload is already in the list when this runs, so a size of 2 means the second event,
    // "1", is the one left unanswered.
    return backend.uploads.size() == 2 ? FakeBackend::Upload::Ignore : FakeBackend::Upload::Confirm;
  };
  JsonArray stored;
  // The loop leaves exactly one free place. "fills" takes it, so "x", "y" and "z" each push out
  // one event, which gives the three drops.
  for (size_t i = 0; i + 1 < EventQueue::kCapacity; ++i)
    stored.emplace_back(fmt::format(R"({{"event":"{}"}})", i));
  Stored::SetString(EventQueue::kStorageKey, Json(stored).Dump());
  kit.Start();

  Queue(kit, {"fills", "x", "y", "z"});  // "1" is in flight while "0" to "2" are dropped
  EXPECT_EQ(kit.engine.log.Count("dropping the oldest"), 3);
  EXPECT_THAT(StoredNames(), AllOf(SizeIs(EventQueue::kCapacity), Not(testing::Contains("2"))));
  // The wait outlasts the unanswered upload of "1", after which the pass goes on.
  kit.engine.Wait(6);
  // With "0" to "2" dropped, the next event is "3". A pass that kept its old position 2 in the
  // shortened list would skip to "5".
  EXPECT_EQ(backend.uploads.at(2)["event"], "3");
  EXPECT_EQ(backend.uploads.back()["event"], "z");
  EXPECT_THAT(StoredTexts(), IsEmpty());
}

TEST(Analytics, TheFraudBlockYieldsToForceButTheSwitchStopsTheQueueRegardless) {
  KitFixture kit;
  kit.AddComponent<Template, BlockingHandler>("Fraud");
  kit.Start();
  // Logs through both overloads but counts only what reached the app's analytics, so one allowed
  // pair gives 1, not 2. The queue's share is checked at the end through the store.
  const auto logBoth = [&](const char* name, bool isForce) {
    kit.analytics.LogEvent(name, TextMap{}, isForce);
    kit.analytics.LogEvent(name, JsonObject{}, isForce);
    return kit.AppEvents(name).size();
  };
  EXPECT_EQ(logBoth("plain", false), 0u);
  EXPECT_EQ(logBoth("forced", true), 1u);
  kit.core.UpdateFromRemoteConfig(R"({"isAnalyticsEnabled": false})");
  // Force still gets the text map through to the app's analytics, but the JSON event of the same
  // name is missing from the store below.
  EXPECT_EQ(logBoth("switched off", true), 1u);
  EXPECT_THAT(StoredNames(), ElementsAre("forced"));
}

TEST(Analytics, TheSameMapCanBeLoggedTwice) {
  KitFixture kit;
  TextMap data{{"level", "3"}};
  kit.analytics.LogEvent("won", data);
  kit.analytics.LogEvent("won", data);
  ASSERT_THAT(kit.AppEvents("won"), SizeIs(2));
  // The kit adds timeSinceStart itself. The second event must carry it once and keep "level",
  // whatever the first call did with the caller's map.
  EXPECT_EQ(KeysOf(kit.AppEvents("won")[1]), "level timeSinceStart ");
}

TEST(Analytics, SchemasFilterOrderAndConvertAnEventsMembers) {
  KitFixture kit;
  // "again" repeats the event name "won" without parameters, yet the first schema stays in force.
  // The entries from "blank" on are each unusable in a different way and must be logged without
  // stopping the rest from loading.
  kit.analytics._eventSchemaJsonFiles = {
      {"won", R"({"event_name": "won", "event_type": "game", "parameters": [
                  {"parameter": "level", "type": "INT"}, {"parameter": "best", "type": "bool"},
                  {"parameter": "absent", "type": "int", "required": true}]})"},
      {"again", R"({"event_name": "won"})"},
      {"bare", R"({"event_name": "bare"})"},
      {"blank", " "},
      {"null", "null"},
      {"list", "[]"},
      {"nameless", "{}"},
      {"unnamed", R"({"event_name": " "})"},
      {"odd", R"({"event_name": "odd", "parameters": 3})"}};
  kit.Start();
  // A frozen clock lets the timestamps be compared as exact text.
  WallClock::Freeze(*DateTime::Parse("2026-03-04T05:06:07Z"));
  for (const char* name : {"won", "bare", "odd"}) {
    kit.analytics.LogEvent(name, JsonObject{{"best", "1"}, {"extra", 2.0}, {"level", "7"}});
  }

  const std::string stamp = R"("timestamp":"2026-03-04T05:06:07Z")";
  // "won" takes the schema's order and types, loses "extra" and does without the absent required
  // member. "bare" lists no parameters, so none of its members pass. "odd" has no usable schema
  // and passes unfiltered, its values unconverted.
  EXPECT_THAT(
      StoredTexts(),
      ElementsAre(R"({"level":7,"best":true,"event":"won",)" + stamp + R"(,"event_type":"game"})",
                  R"({"event":"bare",)" + stamp + "}",
                  R"({"best":"1","extra":2.0,"level":"7","event":"odd",)" + stamp + "}"));
  EXPECT_THAT(
      kit.engine.log.Errors(),
      ElementsAre(HasSubstr("Empty JSON content in blank"),
                  HasSubstr("Invalid JSON structure in null"), HasSubstr("Malformed JSON in list"),
                  HasSubstr("Missing required field 'event_name' in nameless"),
                  HasSubstr("'event_name' field is empty in unnamed"),
                  HasSubstr("Failed to parse event schema from odd")));
}

TEST(EventSchemas, ConvertsWhatItCanAndLeavesTheRest) {
  // An int drops the fraction (-3.9 gives -3) and a huge floating-point number is capped at
  // 2147483647, but an integer beyond 32 bits stays whole. An enum rounds instead, so 3.5 gives 4.
  // Text that cannot be converted and types that are not known leave the value as it was.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"int", -3.9, "-3"},
      {"int", 1e30, "2147483647"},
      {"int", "abc", R"("abc")"},
      {"int", int64_t{1} << 40, "1099511627776"},
      {"int", true, "1"},
      {"int", nullptr, "null"},
      {"enum", 3.5, "4"},
      {"enum", "2", "2"},
      {"double", 2, "2.0"},
      {"double", "0.5", "0.5"},
      {"bool", " TRUE ", "true"},
      {"bool", "0", "false"},
      {"bool", "yes", R"("yes")"},
      {"bool", 0.5, "true"},
      {"string", true, R"("True")"},
      {"date", 3, "3"},
  };
  for (const auto& [type, value, expected] : cases) {
    EXPECT_EQ(EventSchemas::ConvertParameterValue(value, type).Dump(), expected) << type;
  }
}

TEST(Analytics, AnAdImpressionTellsThePlatformNoIdentifiers) {
  KitFixture kit;
  kit.analytics.LogAdImpression("ad", {.payableAmount = 0.25, .userId = "u", .idfa = "a"});
  const std::string shared =
      "ad_platform ad_source ad_unit_name ad_format value currency precision NetworkPlacement "
      "Placement CreativeIdentifier ";
  // The app's analytics receives user_id and idfa; the queued copy checked below must have neither
  // of them.
  EXPECT_EQ(KeysOf(kit.AppEvents("ad").at(0)),
            shared + "CalledFrom sdk_source gameVersion user_id idfa timeSinceStart ");
  const Json queued = Json::Parse(StoredTexts().at(0));
  EXPECT_EQ(KeysOf(queued),
            shared + "isHT bk_impression_id free_space sdk_source gameVersion event timestamp ");
  // Details that were not supplied are still written, as null or as the text "0", while the amount
  // stays a number.
  EXPECT_TRUE(queued["isHT"].IsNull());
  EXPECT_EQ(queued["free_space"], "0");
  EXPECT_EQ(queued["value"], 0.25);
}

}  // namespace
}  // namespace BriskoSDK::test
