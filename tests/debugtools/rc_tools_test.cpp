/*
 * Tests the path of a remote config value through the debug tools: comparing it with a unit's
 * defaults, guessing and converting typed text, and storing edits as overrides. The comparison
 * tests mostly work on plain strings. The override tests need a running app, because the state
 * builds its index from the remote config service and writes through to the static override
 * manager. There the order is to build the index, load from the manager, and only then edit and
 * apply.
 */
#include <gmock/gmock.h>

#include "debugtools/debugger/override_manager.h"
#include "debugtools/debugger/rc_diff_checker.h"
#include "debugtools/debugger/rc_override_state.h"
#include "sdk/core/brisko_meta.h"
#include "support/test_app.h"

using namespace hx;
using testing::HasSubstr;
using testing::Not;

namespace BriskoSDK::Debugger::test {
namespace {

using Type = RcOverrideState::ValueType;

// Toggles one property on with a value, writes the unit and gives back its stored override.
std::string OverrideProperty(RcOverrideState& state, const std::string& key,
                             const std::string& name, const std::string& value) {
  // Toggles and values share one address, the unit's key and the property's name joined by a dot,
  // such as "Unit.count". Without the toggle the value would not count as an override.
  state.JsonPropertyToggles[key + "." + name] = true;
  state.JsonPropertyValues[key + "." + name] = value;
  state.ApplyJsonOverride(key);
  std::string text;
  EXPECT_TRUE(RemoteConfigOverrideManager::TryGetOverride(key, text));
  return text;
}

// A null remote stands for a key that the service does not have at all, which is a different case
// from a key with an unusable value. The private setting "secretField" is passed on each call, so
// no test here should expect it among the missing fields.
std::optional<std::string> Check(const std::string& defaults, const std::string* remote,
                                 const std::set<std::string>& excluded = {}) {
  OrderedMap<std::string> values;
  if (remote) values.Set("Unit", *remote);
  return RcDiffChecker::CheckEntry("SERVICE", "Unit", "Unit", defaults, values, {"secretField"},
                                   excluded);
}

TEST(RcDiffChecker, NamesWhatTheRemoteValueLacks) {
  const std::string defaults = R"({"a": 1, "nested": {"b": 2, "skip": 3}, "secretField": 4})";
  EXPECT_THAT(*Check(defaults, nullptr), HasSubstr("COMPLETELY MISSING"));

  // The nested object is there but empty, so its fields are reported one by one with their full
  // path and not as one missing "nested".
  const std::string partial = R"({"a": 1, "nested": {}})";
  EXPECT_THAT(*Check(defaults, &partial), HasSubstr("MISSING FIELDS</color>\n  Missing fields:\n"
                                                    "    nested.b\n    nested.skip"));
  // An excluded name is skipped at every depth, as are the unit's private settings.
  EXPECT_THAT(*Check(defaults, &partial, {"skip"}), Not(HasSubstr("nested.skip")));
  // Only the presence of a field matters: the zeros differ from the defaults 1, 2 and 3 and still
  // give no entry. The absent secretField gives none either.
  const std::string complete = R"({"a": 0, "nested": {"b": 0, "skip": 0}})";
  EXPECT_EQ(Check(defaults, &complete), std::nullopt);

  // Valid JSON, but not an object, so the failed comparison becomes an entry of the report instead
  // of an exception for the caller.
  const std::string array = "[1]";
  EXPECT_THAT(*Check(defaults, &array), HasSubstr("ERROR COMPARING</color>\n  Error: "));
}

TEST(RcDiffChecker, MasksSecretsInTheDefaultsItQuotes) {
  const std::string empty;
  const auto entry = Check(R"({"authPassE": "hunter2", "a": 1})", &empty);
  // Stops the test when there is no entry, since the lines below dereference the optional.
  ASSERT_TRUE(entry);
  EXPECT_THAT(*entry, HasSubstr("EXISTS BUT NOT VALID JSON"));
  EXPECT_THAT(*entry, Not(HasSubstr("hunter2")));
}

TEST(RcDiffChecker, ReportsTheUnitsOfTheRunningKit) {
  hx::test::TestApp app;
  // The report is drawn from the kit's own units, so they have to be running first. MetaService
  // has a remote value that lacks fields, while PushController has no remote value.
  app.Run("expect calls sdk_all_services_initialized");
  const std::string report = RcDiffChecker::GetMissingEntriesReport();
  EXPECT_THAT(report, HasSubstr("Missing Remote Config entries ("));
  EXPECT_THAT(report, HasSubstr("SERVICE: MetaService\n  Key: MetaService\n  Status: "
                                "<color=yellow>MISSING FIELDS</color>"));
  EXPECT_THAT(report, HasSubstr("COMPONENT: PushController\n  Key: PushController\n  Status: "
                                "<color=red>COMPLETELY MISSING</color>"));
}

TEST(RcOverrideState, GuessesAndNormalisesValues) {
  // Blanks around an object and the case of a boolean do not matter, and an exponent still makes a
  // number. A decimal comma does not, so "1,5" stays text.
  const std::pair<const char*, Type> guesses[] = {{" {\"a\":1} ", Type::JSON},
                                                  {"TRUE", Type::BOOLEAN},
                                                  {"1e3", Type::NUMBER},
                                                  {"1,5", Type::STRING},
                                                  {"", Type::STRING}};
  for (const auto& [text, type] : guesses)
    EXPECT_EQ(RcOverrideState::GuessValueType(text), type) << text;
  EXPECT_EQ(RcOverrideState::NormalizeValue(Type::NUMBER, "1e3"), "1000");
  EXPECT_EQ(RcOverrideState::NormalizeValue(Type::BOOLEAN, "On"), "true");
  for (const char* yes : {"On", "YES", "true", "1"}) EXPECT_TRUE(RcOverrideState::ParseBool(yes));
  for (const char* no : {"2", "", "off"}) EXPECT_FALSE(RcOverrideState::ParseBool(no));
  // The existing value decides the type of the result: because it is a boolean, "yes" becomes true
  // and not the text "yes".
  const Json flag(false);
  EXPECT_EQ(RcOverrideState::ConvertToJToken("yes", &flag), Json(true));
}

TEST(RcOverrideState, WritesToggledPropertiesOverTheWholeObject) {
  hx::test::TestApp app;
  app.Run(R"(set /remoteConfig/Unit {"count": 1, "name": "x"}
             expect calls sdk_all_services_initialized)");
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  RcOverrideState state;
  // The blank key and the repeated one are dropped, which leaves one entry out of three.
  state.BuildIndexFromSdkKeys({"Unit", "", "Unit"}, *root->remoteConfigService);
  ASSERT_EQ(state.Keys, std::vector<std::string>{"Unit"});
  state.LoadFromManager();
  // Only count is toggled, yet the stored text holds the whole object: name is copied from the
  // remote value, and the typed "7" is written as a number like the 1 it replaces.
  EXPECT_EQ(OverrideProperty(state, "Unit", "count", "7"), R"({"count":7,"name":"x"})");

  // A second state has to recover the toggles from the store alone. The stored count 7 differs
  // from the remote 1 and comes back switched on; name equals its remote value and stays off.
  RcOverrideState reloaded;
  reloaded.BuildIndex(*root->remoteConfigService);
  reloaded.LoadFromManager();
  EXPECT_TRUE(reloaded.JsonPropertyToggles["Unit.count"]);
  EXPECT_FALSE(reloaded.JsonPropertyToggles["Unit.name"]);
  // Clearing reaches the manager's overrides too, not just the toggles of this state.
  reloaded.ClearAll();
  EXPECT_FALSE(RemoteConfigOverrideManager::HasLocalOverride("Unit"));
}

TEST(RcOverrideState, LeavesAnUntouchedSecretOutOfTheStoredCopy) {
  hx::test::TestApp app;
  app.Run(R"(set /remoteConfig/Login {"authPassE": "remote-secret", "name": "x"}
             expect calls sdk_all_services_initialized)");
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  RcOverrideState state;
  state.BuildIndexFromSdkKeys({"Login"}, *root->remoteConfigService);
  state.LoadFromManager();
  // Unlike the plain object in the test above, the untouched property is not copied along here,
  // because its name marks it as a secret.
  EXPECT_EQ(OverrideProperty(state, "Login", "name", "y"), R"({"name":"y"})");
  // Laid over the remote value, the patch still leaves the unit its secret.
  EXPECT_EQ(root->remoteConfigService->GetEffectiveConfigJson("Login", "{}"),
            R"({"authPassE":"remote-secret","name":"y"})");

  // A secret the tester overrides on purpose is written like any other property.
  EXPECT_EQ(OverrideProperty(state, "Login", "authPassE", "typed"),
            R"({"authPassE":"typed","name":"y"})");
}

}  // namespace
}  // namespace BriskoSDK::Debugger::test
