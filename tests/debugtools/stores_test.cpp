/*
 * Tests the stores behind the debugger: typed overrides, single preferences, the override asset
 * and two kinds of presets. Most tests write raw entries with Stored, let the code under test load
 * or change them, and then compare both its answers and the stored text. The override manager and
 * the presets are reached through static calls, so each test that uses them begins with an engine
 * of its own. Entries have to be in place before Initialize, which is what reads them.
 */
#include <gmock/gmock.h>

#include "debugtools/debugger/override_manager.h"
#include "debugtools/debugger/pref_value.h"
#include "debugtools/debugger/preset_manager.h"
#include "debugtools/debugger/remote_config_override_asset.h"
#include "engine/storage/stored.h"
#include "sdk/config/game_variable_debug_preset.h"
#include "support/test_engine.h"

using namespace hx;
using testing::ElementsAre;

namespace BriskoSDK::Debugger::test {
namespace {

namespace Overrides = RemoteConfigOverrideManager;

// Writes one entry in the form the manager itself uses: the type's name and the value, both as
// text. The key has to be listed with StoreKeys as well for these tests to find it.
void StoreOverride(const std::string& key, std::string_view type, std::string_view value) {
  Stored::SetString("RemoteConfig_Override_" + key,
                    Json(JsonObject{{"type", type}, {"value", value}}).Dump());
}

// The list gives the order of loading, which decides what is still read when one entry is damaged.
void StoreKeys(const JsonArray& keys) {
  Stored::SetString("RemoteConfig_OverrideKeys", Json(JsonObject{{"keys", keys}}).Dump());
}

TEST(OverrideStore, ReadsStoredTypesAndConvertsOnRequest) {
  hx::test::TestEngine engine;
  StoreKeys({"count", "flag", "wide", "mixed", "text"});
  StoreOverride("count", "Int32", "twelve");
  StoreOverride("flag", "Boolean", "True");
  // The value is 4294967301, too wide for 32 bits; read as int32_t it loses its upper half and
  // leaves 5.
  StoreOverride("wide", "Int64", std::to_string((int64_t{1} << 32) + 5));
  // Type names are matched in more than one spelling: this one means the same as "Boolean" above.
  StoreOverride("mixed", "BOOL", "false");
  StoreOverride("text", "Single", "2.5");
  Overrides::Initialize();

  // The starting values differ from the expected ones, so a call that leaves its argument alone is
  // noticed.
  int32_t number = -1;
  std::string text;
  bool flag = true;
  float real = 0;
  // A value that does not parse as its type stays text.
  EXPECT_FALSE(Overrides::TryGetOverride("count", number));
  // A failed read still writes to its argument: the -1 has become 0.
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(Overrides::TryGetOverride("count", text));
  EXPECT_EQ(text, "twelve");
  EXPECT_TRUE(Overrides::TryGetOverride("flag", text));
  EXPECT_EQ(text, "True");
  EXPECT_TRUE(Overrides::TryGetOverride("wide", number));
  EXPECT_EQ(number, 5);  // the low 32 bits
  EXPECT_TRUE(Overrides::TryGetOverride("mixed", flag));
  EXPECT_FALSE(flag);
  EXPECT_TRUE(Overrides::TryGetOverride("text", real));
  EXPECT_EQ(real, 2.5f);
  // The key exists, but a boolean is not turned into a number, so this fails just like an absent
  // key.
  EXPECT_FALSE(Overrides::TryGetOverride("flag", number));
  EXPECT_FALSE(Overrides::TryGetOverride("absent", text));
}

TEST(OverrideStore, WritesThroughAndDropsWhatIsGone) {
  hx::test::TestEngine engine;
  // "lost" is listed without an entry of its own, so loading leaves it out while "kept" survives.
  StoreKeys({"lost", "kept"});
  StoreOverride("kept", "String", "{}");
  Overrides::Initialize();
  EXPECT_THAT(Overrides::GetLocalOverrideKeys(), ElementsAre("kept"));

  Overrides::SetLocalOverride<int32_t>("count", 7);
  // A change is stored at once, with no separate save. The type's name follows from the template
  // argument, the number is kept as text, and the new key goes to the end of the list.
  EXPECT_EQ(Stored::GetString("RemoteConfig_Override_count"), R"({"type":"Int32","value":"7"})");
  EXPECT_EQ(Stored::GetString("RemoteConfig_OverrideKeys"), R"({"keys":["kept","count"]})");

  // Removes the loaded entry as well as the one set in this run, and the key list with them.
  Overrides::ClearAllLocalOverrides();
  EXPECT_FALSE(Stored::Has("RemoteConfig_OverrideKeys"));
  EXPECT_FALSE(Stored::Has("RemoteConfig_Override_kept"));
  EXPECT_FALSE(Stored::Has("RemoteConfig_Override_count"));
}

TEST(OverrideStore, AnUnreadableEntryEndsLoadingSilently) {
  hx::test::TestEngine engine;
  StoreKeys({"first", "broken", "third"});
  StoreOverride("first", "String", "a");
  // The damaged entry lies between two good ones, which shows that loading stops there: what came
  // before is kept, and the valid third entry is not reached.
  Stored::SetString("RemoteConfig_Override_broken", "{oops");
  StoreOverride("third", "String", "c");
  Overrides::Initialize();
  EXPECT_THAT(Overrides::GetLocalOverrideKeys(), ElementsAre("first"));
}

TEST(PrefValue, ReadsOnlyOneAsTrueAndWritesAChangeOnce) {
  hx::test::TestEngine engine;
  // The stored 2 is neither 0 nor 1 and reads as false; the default true is not used, since the
  // key exists.
  Stored::SetInt("flag", 2);
  PrefValue<bool> flag("flag", true);
  EXPECT_FALSE(flag.Value());

  flag.SetValue(true);
  EXPECT_EQ(Stored::GetInt("flag"), 1);
  // Changes the store behind the object's back. A second write would put 1 here again, so the
  // surviving 5 proves that there was none.
  Stored::SetInt("flag", 5);
  flag.SetValue(true);  // the same value: the store is not written again
  EXPECT_EQ(Stored::GetInt("flag"), 5);
}

TEST(OverrideAsset, UpdatesTheFirstEntryOfAKey) {
  DebuggerRemoteConfigOverride asset;
  asset.AddOrUpdateEntry("a", "1");
  asset.AddOrUpdateEntry("", "ignored");
  asset.AddOrUpdateEntry("b", "2");
  // The second "a" replaces the value in place, and the entry with a blank key was ignored, so two
  // entries remain out of four calls.
  asset.AddOrUpdateEntry("a", "3");
  ASSERT_EQ(asset.OverrideEntries().size(), 2u);
  EXPECT_EQ(asset.OverrideEntries()[0].value, "3");
}

TEST(Presets, StoreEachMemberAsText) {
  hx::test::TestEngine engine;
  // Each kind of member has its own text form: an object becomes indented JSON, a string loses its
  // quotes and a boolean is written with a capital letter.
  RemoteConfigPresetManager::ApplyPreset(
      "Mixed", R"({"MetaService": {"topUIHeight": 180}, "skin_name": "neon", "on": true})");
  EXPECT_EQ(RemoteConfigPresetManager::TryGetPreset("MetaService"), "{\n  \"topUIHeight\": 180\n}");
  EXPECT_EQ(RemoteConfigPresetManager::TryGetPreset("skin_name"), "neon");
  EXPECT_EQ(RemoteConfigPresetManager::TryGetPreset("on"), "True");
  EXPECT_EQ(Stored::GetString("RemoteConfig_PresetKeys"), R"(["MetaService","skin_name","on"])");
  EXPECT_EQ(RemoteConfigPresetManager::GetAppliedPresetName(), "Mixed");

  // A blank text is not an error: it removes the previous preset's members.
  RemoteConfigPresetManager::ApplyPreset("Blank", "  ");
  EXPECT_FALSE(RemoteConfigPresetManager::HasPreset("MetaService"));
  EXPECT_EQ(Stored::GetString("RemoteConfig_AppliedPresetName", "unset"), "");
}

// A text that cannot be read used to delete the preset in place before it failed.
TEST(Presets, ABadTextChangesNeitherStore) {
  hx::test::TestEngine engine;
  RemoteConfigPresetManager::ApplyPreset("Good", R"({"skin_name": "neon"})");
  GameVariableDebugPreset::ApplyPreset("Vars", R"({"sdk_meta_a": "x"})");

  // The first text does not parse, the other two are valid JSON but not objects. Each must be
  // refused before anything is deleted, so both the loaded values and the stored ones are checked.
  for (const char* bad : {"{oops", "[1, 2]", "\"text\""}) {
    RemoteConfigPresetManager::ApplyPreset("Bad", bad);
    GameVariableDebugPreset::ApplyPreset("Bad", bad);
    EXPECT_EQ(RemoteConfigPresetManager::TryGetPreset("skin_name"), "neon") << bad;
    EXPECT_EQ(RemoteConfigPresetManager::GetAppliedPresetName(), "Good");
    EXPECT_EQ(Stored::GetString("RemoteConfig_Preset_skin_name"), "neon");
    EXPECT_EQ(Stored::GetString("RemoteConfig_AppliedPresetName"), "Good");
    EXPECT_THAT(GameVariableDebugPreset::GetKeys(), ElementsAre("sdk_meta_a"));
    EXPECT_EQ(Stored::GetString("GameVariable_DebugPresetName"), "Vars");
  }
  // One message per refused text from each of the two managers.
  EXPECT_EQ(engine.log.Count("Failed to apply preset: "), 3);
  EXPECT_EQ(engine.log.Count("Failed to apply game variable debug preset: "), 3);
}

TEST(GameVariablePreset, MergesInPlaceAndAppendsAsText) {
  hx::test::TestEngine engine;
  GameVariableDebugPreset::ApplyPreset("Vars", R"({"level": 5, "fresh": "yes"})");
  std::vector<RemoteVariable> variables{{"first", Json(1)}, {"level", Json(2)}};
  // The variable that already exists keeps its place and takes the preset's value; the unknown one
  // is added behind the others, so two become three.
  GameVariableDebugPreset::MergeInto(variables);
  ASSERT_EQ(variables.size(), 3u);
  EXPECT_EQ(variables[0].Key, "first");
  EXPECT_EQ(variables[1].Key, "level");
  EXPECT_EQ(variables[1].Value, Json("5"));  // always a text
  EXPECT_EQ(variables[2].Key, "fresh");
}

}  // namespace
}  // namespace BriskoSDK::Debugger::test
