/*
 * Checks where the game's configuration takes its values from and how bound variables receive
 * them. A lookup starts from the caller's default, which gives way to a remembered value, then to
 * a remote one, then to an override, as long as the value fits the requested type. The remote
 * service is replaced by a plain map, and the remembered values are read and written through
 * `Stored`.
 */
#include "studio/app/remote_game_config.h"

#include <gmock/gmock.h>

#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "platform/remote_config_service.h"
#include "platform/services.h"
#include "support/test_engine.h"

using namespace hx;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using namespace TarsenSDK;
using RemoteConfig::RemoteGameConfig;

namespace {

// Only `texts` matters here: fetching does nothing, and numbers have to be read by the
// configuration from the text itself.
struct ActivatedValues final : platform::RemoteConfigService {
  void Fetch(TimeSpan, platform::OnOutcome) override {}
  void Activate(platform::OnOutcome) override {}
  std::vector<std::string> Keys() const override { return {}; }
  bool HasKey(std::string_view key) const override { return texts.Contains(key); }
  // The key must exist, as the result of the search is dereferenced without a check.
  std::string GetText(std::string_view key) const override { return *texts.Find(key); }
  // Throws when the text is not a bool, which is how "maybe" fails below.
  bool GetBool(std::string_view key) const override { return ParseBool(GetText(key)).value(); }
  int64_t GetInt64(std::string_view) const override { return 0; }
  double GetDouble(std::string_view) const override { return 0; }

  OrderedMap<std::string> texts;
};

class RemoteGameValues : public testing::Test {
 protected:
  RemoteGameValues() { platform::Provide<platform::RemoteConfigService>(&remote); }

  // Declared before the engine and so destroyed after it, since the service is registered by its
  // address.
  ActivatedValues remote;
  JsonObject overrides;
  test::TestEngine engine;
  RemoteGameConfig config;
};

TEST_F(RemoteGameValues, EachSourceBeatsTheOneBeforeAndOnlyTheLastTwoAreRemembered) {
  config.Init(overrides);
  EXPECT_EQ(config.GetValue("lives", 1), 1);
  // The default was returned but not stored; the remote 3 and the override 4 are.
  EXPECT_FALSE(Stored::Has("Gamec_lives"));
  Stored::SetInt("Gamec_lives", 2);
  EXPECT_EQ(config.GetValue("lives", 1), 2);
  remote.texts["lives"] = " 3 ";
  EXPECT_EQ(config.GetValue("lives", 1), 3);
  EXPECT_EQ(Stored::GetInt("Gamec_lives"), 3);
  // Added after `Init` and still found, because the configuration looks into this same object.
  overrides["lives"] = "4";
  EXPECT_EQ(config.GetValue("lives", 1), 4);
  EXPECT_EQ(Stored::GetInt("Gamec_lives"), 4);
}

TEST_F(RemoteGameValues, ValuesThatDoNotFitTheirType) {
  remote.texts = {{"comma", "2,5"}, {"word", "abc"}, {"flag", "maybe"}};
  overrides = {{"comma", "7,5"}, {"whole", 2}, {"real", 2.5f}, {"text", true}, {"yes", " TRUE"}};
  config.Init(overrides);

  // The remote "2,5" is read with a comma as decimal mark. The override "7,5" is not, so it does
  // not win.
  EXPECT_EQ(config.GetValue("comma", 0.0f), 2.5f);
  // Overrides are not converted between JSON types: a whole number is no float, 2.5 is no int and
  // true is no text. The default stays in each case.
  EXPECT_EQ(config.GetValue("whole", 9.0f), 9.0f);
  EXPECT_EQ(config.GetValue("real", 9), 9);
  EXPECT_EQ(config.GetValue("real", 9.0f), 2.5f);
  EXPECT_EQ(config.GetValue<std::string>("text", "kept"), "kept");
  EXPECT_TRUE(config.GetValue("yes", false));
  EXPECT_TRUE(config.GetValue("flag", true));
  // Remote text that is no number gives 0 for an int, not the default of 9, and that 0 is
  // remembered.
  EXPECT_EQ(config.GetValue("word", 9), 0);
  EXPECT_EQ(Stored::GetInt("Gamec_word", -1), 0);
}

TEST_F(RemoteGameValues, BoundVariablesStartAsRememberedAndResolveOnTheFirstInit) {
  FloatVariable speed;
  BoolVariable afterFailure;
  config.floatVariables = {{"speed", speed}};
  Stored::SetFloat("Gamec_speed", 2.5f);
  remote.texts = {{"speed", "4"}, {"after", "true"}};
  // Loading uses only remembered values: the variable starts at 2.5 although the remote source
  // already says 4.
  config.OnLoad();
  EXPECT_EQ(speed.Value(), 2.5f);

  // The null variable makes `Init` fail part of the way. The float was resolved before that and
  // becomes 4, while the bool keeps its false although the remote text is "true".
  config.intVariables = {{"unbound", nullptr}};
  config.booleanVariables = {{"after", afterFailure}};
  int changes = 0;
  config.AddListener([&] { ++changes; });
  config.Init(overrides);
  config.Init(overrides);
  EXPECT_EQ(speed.Value(), 4.0f);
  EXPECT_FALSE(afterFailure.Value());
  // The second `Init` does nothing, so the failure is logged once and listeners hear one change.
  EXPECT_EQ(engine.log.Count("[RemoteGameConfig] [Init] "), 1);
  EXPECT_THAT(engine.log.Errors(),
              ElementsAre(AllOf(StartsWith("[RemoteGameConfig] [Init] "), HasSubstr("\n "))));
  EXPECT_EQ(changes, 1);
  // A listener that joins after `Init` is called at once, and the earlier one is not called again.
  config.AddListener([&] { ++changes; });
  EXPECT_EQ(changes, 2);
}

}  // namespace
