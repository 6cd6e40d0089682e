/*
 * Checks how remote configuration is fetched, typed, layered and looked up. Values become readable
 * once start-up has fetched and activated them; until then, or after a failure, callers get the
 * default they passed in. JSON configurations are built from a base, a preset and an override,
 * applied in that order and only while the debug switch is on. Game variables are a separate
 * store, matched by key and exact type.
 */
#include <google/protobuf/struct.pb.h>

#include "sdk/config/debug_tools.h"
#include "sdk/kit_fixture.h"

using namespace hx;
using testing::Pair;

namespace BriskoSDK::test {
namespace {

// Preset and override both set "b", to 2 and 3, so the result shows which layer was applied last.
class FakeDebugTools final : public Asset, public IDebugTools {
 public:
  bool isOn = false;

  bool IsDebuggerEnabled() const override { return isOn; }
  void InitializeStores(RemoteConfigBase&) override {}
  std::optional<std::string> TryGetPreset(std::string_view) override { return R"({"a":2,"b":2})"; }
  std::optional<std::string> TryGetOverride(std::string_view) override { return R"({"b":3})"; }
  void MergeGameVariablesInto(std::vector<RemoteVariable>&) override {}
};

TEST(RemoteConfig, ReadsTypedValuesOnceTheFetchHasEndedOnWhateverThread) {
  KitFixture kit;
  // Both steps report their end from a worker thread, and start-up has to complete all the same.
  kit.Set("/standins/remoteConfig", Json::Parse(R"({"fetch": {"onWorker": true},
                                                    "activate": {"onWorker": true}})"));
  kit.Set("/remoteConfig",
          JsonObject{{"big", "4294967301"}, {"tenth", "0.1"}, {"on", "true"}, {"empty", ""}});
  const RemoteConfig& config = kit.remoteConfig;
  // The values are already there, but before the fetch a lookup still answers with the default.
  EXPECT_EQ(config.GetValue("big", 1), 1);

  kit.Start();
  EXPECT_TRUE(config.IsFetchCompleted());
  // 4294967301 is 2^32 + 5, so reading it as a 32-bit integer leaves 5, while the 64-bit read
  // keeps the whole number.
  EXPECT_EQ(config.GetValue("big", 1), 5);
  EXPECT_EQ(config.GetValue<int64_t>("big", 1), 4294967301);
  EXPECT_EQ(config.GetValue("tenth", 1.0f), 0.1f);
  EXPECT_TRUE(config.GetValue("on", false));
  // A key that is present but empty wins over the fallback; only an absent key yields "{}".
  EXPECT_EQ(config.GetEffectiveConfigJson("empty", "{}"), "");
  EXPECT_EQ(config.GetEffectiveConfigJson("absent", "{}"), "{}");
  EXPECT_THAT(kit.engine.log.Errors(), IsEmpty());

  // "true" is no number, so the default is returned and the failure is logged, which is why the
  // check for no errors comes first.
  EXPECT_EQ(config.GetValue("on", 2.5), 2.5);
  EXPECT_TRUE(kit.engine.log.Has("Failed to get Remote Config value for key on: "));
}

TEST(RemoteConfig, AFailedFetchOrActivationLetsStartUpGoOn) {
  // An empty error text is replaced by a general one, which differs between the fetch and the
  // activation step.
  for (const auto& [step, error, line] : {std::tuple{"fetch", "throttled", "throttled"},
                                          {"fetch", "", "Fetch failed"},
                                          {"activate", "", "Unknown error"}}) {
    KitFixture kit;
    kit.Set(std::string("/standins/remoteConfig/") + step + "/fail", error);
    kit.Start();
    EXPECT_FALSE(kit.remoteConfig.IsFetchCompleted());
    EXPECT_TRUE(kit.engine.log.Has(std::string("Remote Config fetch failed: ") + line));
  }
}

TEST(RemoteConfig, MergesPatchesAndKeepsTheBaseWhenItCannot) {
  // Each row is base, patch and result. Objects merge member by member, lists are replaced whole,
  // and a null removes an existing member but is kept as null where the base has none. A blank
  // base counts as an empty object. When the patch is blank or either side is no object, the base
  // text comes back unchanged, down to its spaces.
  const std::array<const char*, 3> cases[] = {
      {R"({"a": 1, "b": {"c": 1, "d": 2}, "l": [1, 2]})",
       R"({"b": {"c": 3}, "l": [9], "a": null, "e": null})",
       R"({"a":1,"b":{"c":3,"d":2},"l":[9],"e":null})"},
      {" ", R"({"a": 2.0})", R"({"a":2.0})"},
      {R"({"a": 1})", " ", R"({"a": 1})"},
      {R"({"a": 1})", "[1]", R"({"a": 1})"},
      {"[1]", R"({"a": 1})", "[1]"},
  };
  for (const auto& [base, patch, merged] : cases) {
    EXPECT_EQ(RemoteConfigBase::MergeJsonPatchIntoBase(base, patch), merged);
  }
}

TEST(RemoteConfig, DebugLayersCountOnlyWithTheSwitchOn) {
  KitFixture kit;
  auto& tools = Assets::Shared<FakeDebugTools>("Tools");
  kit.Start();
  kit.root->debugTools = tools;
  const std::string base = R"({"a":1,"b":1})";
  EXPECT_EQ(kit.remoteConfig.GetEffectiveConfigJson("Unit", base), base);

  tools.isOn = true;
  EXPECT_EQ(kit.remoteConfig.GetEffectiveConfigJson("Unit", base), R"({"a":2,"b":3})");
  // The preset is still included at this stage, so "b" is 2 and not yet the override's 3.
  EXPECT_EQ(kit.remoteConfig.GetConfigJsonBeforeOverrides("Unit", base), R"({"a":2,"b":2})");
  EXPECT_EQ(kit.remoteConfig.GetConfigJsonBeforePresetAndOverride("Unit", base), base);
}

TEST(RemoteConfig, GameVariablesMatchByExactType) {
  RemoteConfig config;
  config.InitGameVariables({{"key_x", 1}, {"key_y", 2.5f}, {"key_z", "text"}});
  // A second call updates key_x and leaves the other variables in place.
  config.InitGameVariables({{"key_x", 5}});

  EXPECT_EQ(config.GetGameValue("key_x", 1), 5);
  // The integer 5 is not converted for a float request; the default comes back instead.
  EXPECT_EQ(config.GetGameValue("key_x", 1.0f), 1.0f);
  EXPECT_THAT(config.GetAllGameValuesWithPartialKey<float>(""), ElementsAre(Pair("key_y", 2.5f)));
  // key_x and key_y also match the partial key, and the answer is an empty string although key_z
  // holds text. It is found once the other two are removed.
  EXPECT_EQ(config.GetGameValueWithPartialKey<std::string>("key_"), "");
  config.RemoveGameVariables({"key_x", "key_y"});
  EXPECT_EQ(config.GetGameValueWithPartialKey<std::string>("key_"), "text");
}

TEST(RemoteVariable, WholeNumbersBecomeIntegers) {
  // 5.0000001 becomes the integer 5, but 4.9999999, equally close from below, stays a float. 1e12
  // is capped at the largest 32-bit integer.
  const std::pair<double, Json> cases[] = {
      {5, 5}, {5.0000001, 5}, {4.9999999, 4.9999999f}, {-2.5, -2.5f}, {1e12, INT32_MAX}};
  google::protobuf::Value value;
  EXPECT_TRUE(RemoteVariable::FromProto("k", value).Value.IsNull());
  for (const auto& [number, expected] : cases) {
    value.set_number_value(number);
    const Json converted = RemoteVariable::FromProto("k", value).Value;
    // The kind is compared too, because as a float 4.9999999 equals 5 and the value alone would
    // not tell them apart.
    EXPECT_TRUE(converted == expected && converted.GetKind() == expected.GetKind()) << number;
  }
}

}  // namespace
}  // namespace BriskoSDK::test
