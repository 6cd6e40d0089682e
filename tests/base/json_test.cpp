/*
 * Checks the JSON tree and the records read from and written to it. The tree keeps member order,
 * tells integers from reals and can be changed by pointer or merge. Records list their members
 * once in Fields, which serves both directions, and a strictness setting decides which conversions
 * are allowed.
 */
#include "base/json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/record.h"

namespace hx {
namespace {

// A null or absent member leaves the default given here in place.
struct Ads {
  int delay = 5;
  float floor = 0.1f;
  void Fields(FieldList& field) { field("delay", delay)("floor", floor); }
};

struct Settings {
  bool on = false;
  std::string name = "default";
  Ads ads;
  void Fields(FieldList& field) { field("on", on)("name", name)("ads", ads); }
};

TEST(Json, KeepsOrderNumberKindsAndLargeIntegers) {
  const std::string text =
      R"({"z":2,"a":2.0,"big":9007199254740993,"list":[null,true,"é\n"],"e":{}})";
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if kept as an
  // integer.
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  // One more than INT64_MAX, so it becomes a real number.
  EXPECT_TRUE(Json::Parse("9223372036854775808").IsReal());
  EXPECT_EQ(Json(JsonArray{0.1f, 1e21, "\xFF"}).Dump(), "[0.1,1E+21,\"\uFFFD\"]");
  EXPECT_EQ(Json::Parse(R"({"a":[1],"b":[]})").DumpIndented(1),
            "{\n \"a\": [\n  1\n ],\n \"b\": []\n}");
  // Equality ignores the order of members but not the kind of number: 2 and 2.0 differ.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":0.1})"), Json(JsonObject{{"b", 0.1f}, {"a", 1}}));
  EXPECT_NE(Json(2), Json(2.0));
}

TEST(Json, RefusesWhatIsNotJson) {
  // Nesting this deep has to be refused by a limit, since a recursive parser could run out of
  // stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& bad :
       std::vector<std::string>{"", "{a:1}", "[1,]", "1 2", "1e999", deep}) {
    EXPECT_FALSE(Json::TryParse(bad)) << bad.substr(0, 10);
  }
}

// Large maps find their keys through an index, which must agree with the order of the entries
// through every change.
TEST(Json, AnObjectOfManyKeysKeepsItsOrderAndFindsEachKey) {
  std::string text = "{";
  // Keys k0 to k999 come twice. k0 is written with 0 and then with 2000, while k1999 comes once.
  for (int key = 0; key < 3'000; ++key) text += fmt::format("\"k{}\":{},", key % 2'000, key);
  // Turns the last comma into the closing brace.
  text.back() = '}';
  Json json = Json::Parse(text);
  // A reference into the tree, so the removals below also show in the final dump.
  JsonObject& members = json.AsObject();
  ASSERT_EQ(members.size(), 2'000u);
  EXPECT_EQ(members.begin()->first, "k0");
  EXPECT_EQ(json["k0"], Json(2'000)) << "a repeated key keeps its first place and last value";
  EXPECT_EQ(json["k1999"], Json(1'999));

  // Removing the even keys leaves 1000 odd ones. k0 is then added again and goes to the end, not
  // back to its old place, which makes 1001.
  for (int key = 0; key < 2'000; key += 2) ASSERT_TRUE(members.Remove(fmt::format("k{}", key)));
  members.Set("k0", 1);
  std::vector<std::string> order;
  for (const auto& [key, value] : members) order.push_back(key);
  ASSERT_EQ(order.size(), 1'001u);
  EXPECT_EQ(order.front(), "k1");
  EXPECT_EQ(order.back(), "k0");
  for (int key = 0; key < 2'000; ++key) {
    ASSERT_EQ(members.Contains(fmt::format("k{}", key)), key % 2 == 1 || key == 0) << key;
  }
  while (members.size() > 3) members.Remove(members.begin()->first);
  EXPECT_EQ(json.Dump(), R"({"k1997":1997,"k1999":1999,"k0":1})");
}

TEST(Json, PointersAndMergingChangeOnlyWhatTheyName) {
  Json json = Json::Parse(R"({"a":{"keep":1,"list":[1,2]},"n":3})");
  json.SetAt("/a/list/1", 5);
  // In a pointer "~1" stands for a slash, so the key is "x/y". The missing parent "new" is created
  // on the way.
  json.SetAt("/new/x~1y", true);
  // Objects are merged member by member, and a null leaves the old value, so n stays 3.
  json.Merge(Json::Parse(R"({"a":{"add":2},"n":null})"));
  // Neither a number nor an index past the end of a list can take the value, and the dump below
  // shows that the failed calls changed nothing.
  EXPECT_THROW(json.SetAt("/n/inside", 1), JsonError);
  EXPECT_THROW(json.SetAt("/a/list/9", 1), JsonError);
  EXPECT_EQ(json.Dump(), R"({"a":{"keep":1,"list":[1,5],"add":2},"n":3,"new":{"x/y":true}})");
  EXPECT_EQ(*json.FindAt("/a/list/1"), Json(5));
  EXPECT_EQ(json.FindAt("/a/list/2"), nullptr);
}

TEST(Record, ReadsLenientlyWhereNothingIsLost) {
  // "True" becomes a bool, 7 a string and "3.0" the integer 3, and the unknown member x is passed
  // over.
  const Json json =
      Json::Parse(R"({"on":"True","name":7,"ads":{"delay":"3.0","floor":null},"x":1})");
  EXPECT_EQ(ToJson(FromJson<Settings>(json)).Dump(),
            R"({"on":true,"name":"7","ads":{"delay":3,"floor":0.1}})");
}

TEST(Record, AnErrorNamesTheMemberAndChangesNothing) {
  // Lenient reading still refuses loss, such as 1.5 or 3000000000 for an int. Strict reading also
  // refuses a number for a string and an unknown member such as "dealy".
  const std::tuple<const char*, Strictness, const char*> cases[] = {
      {R"({"on":true,"ads":{"delay":1.5}})", Strictness::Lenient, "ads/delay: "},
      {R"({"on":true,"ads":{"delay":3000000000}})", Strictness::Lenient,
       "ads/delay: the number is out of range"},
      {R"({"on":true,"ads":{"delay":"99999999999999999999"}})", Strictness::Lenient,
       "ads/delay: the number is out of range"},
      {R"({"on":true,"ads":{"delay":-1e30}})", Strictness::Strict,
       "ads/delay: the number is out of range"},
      {R"({"on":true,"ads":{"floor":1e39}})", Strictness::Strict,
       "ads/floor: the number is out of range"},
      {R"({"on":true,"name":7})", Strictness::Strict, "name: "},
      {R"({"on":true,"ads":{"dealy":1}})", Strictness::Strict, "ads/dealy: "}};
  for (const auto& bad : cases) {
    Settings settings;
    EXPECT_THAT([&] { Populate(settings, Json::Parse(std::get<0>(bad)), std::get<1>(bad)); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith(std::get<2>(bad))));
    // Each text sets "on" before the faulty member, so a value of true here would mean that the
    // record had been half filled.
    EXPECT_FALSE(settings.on);
  }
}

}  // namespace
}  // namespace hx
