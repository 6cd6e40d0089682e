/*
 * Drives the in-game debugger the way a tester does, by script taps, and compares what it shows
 * with what it leaves in the store. Most tests call OpenDebugger first, which waits for the kit
 * and ends on the home screen. FieldOf then finds the widget of one remote config property, whose
 * toggle and value are changed directly. The stored JSON, the toggle list and the applied preset
 * name are the state that the screens share. The last tests follow a secret through display,
 * rebuild and storage, where its real value must not appear.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "content/kit/kit.h"
#include "debugtools/debugger/panel_controller.h"
#include "debugtools/debugger/secret_mask.h"
#include "debugtools/screens/remote_config_screen.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "platform/settings.h"
#include "support/test_app.h"

using namespace hx;
using hx::test::TestApp;
using testing::HasSubstr;
using testing::Not;

namespace BriskoSDK::Debugger::test {
namespace {

void OpenDebugger(TestApp& app) {
  // The button does nothing until the kit has started.
  app.Run(R"(until "TAP TO PLAY"
             expect calls sdk_all_services_initialized
             tap DebuggerButton
             until "Remote Config")");
}

// Compares the end of the key after removing its colour tags and returns the first match, or null
// when there is none. A property whose name ends another one's can therefore match the wrong
// field. Look a field up again after the screen is rebuilt instead of keeping the old reference.
Ref<OverrideFieldWidget> FieldOf(std::string_view property) {
  for (const Ref<OverrideFieldWidget>& field :
       FindAll<OverrideFieldWidget>(Search::IncludeInactive)) {
    if (StripColorTags(field->Key()).ends_with(property)) return field;
  }
  return nullptr;
}

TEST(Debugger, WalksItsStackOfScreensAndClosesOnTheHomeScreen) {
  TestApp app;
  OpenDebugger(app);
  // The ad test lives only in the QA group.
  app.Run(R"(expect-none texts "AD TEST"
             tap "SDK QA"
             until "PUSH NOTIFICATION TEST"
             tap "AD TEST"
             until "Server Ad Unit IDs"
             tap PanelDebugger/Surface/Header/Back
             until "PUSH NOTIFICATION TEST"
             tap PanelDebugger/Surface/Header/Back
             until "Log Window"
             tap PanelDebugger/Surface/Header/Back
             gone "Log Window"
             expect-none errors)");
  // The closed panel may be inactive, so the search has to include inactive objects.
  const Ref<UIPanelDebuggerController> panel =
      Find<UIPanelDebuggerController>(Search::IncludeInactive);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(panel->ScreenStack().size(), 1u);  // the back button on the home screen only hides it
}

TEST(Debugger, TheAccessButtonWaitsForTheKit) {
  TestApp app;
  app.Run("wait 0.1");
  // The first click proves something only if it comes before the kit is ready.
  ASSERT_FALSE(BriskoMeta::IsInitialized());
  Button* button = nullptr;
  Build([&] {
    Object& object = Object::Create("Access").KeepAcrossScenes();
    button = &object.Add<Button>();
    auto& access = object.Add<DebugPanelAccessButton>();
    access._button = *button;
    access._uiGameEvent = content::UiEvents();
  });
  button->Click();
  // The order matters: the missing screen is checked first, and only then does the script wait for
  // the services, after which the same button must work.
  app.Run(R"(wait 0.5
             expect-none texts "Remote Config"
             expect calls sdk_all_services_initialized)");
  button->Click();
  app.Run(R"(until "Remote Config")");
}

TEST(Debugger, MergesAStoredDebugGameVariableOverTheServers) {
  TestApp app;
  // One entry lists the variable's name and the other holds its value under the GameVarDebug_
  // prefix. Both are stored before the kit starts. The default asked for below is empty, so
  // "planted" can only come from the store.
  app.Run(R"(store GameVariable_DebugPresetKeys "[\"debug_only_variable\"]"
             store GameVarDebug_debug_only_variable "planted"
             until "TAP TO PLAY"
             expect calls sdk_all_services_initialized)");
  EXPECT_EQ(BriskoMeta::Existing()->remoteConfigService->GetGameValue<std::string>(
                "debug_only_variable", ""),
            "planted");
}

TEST(Debugger, OverridesOnePropertyOfAUnitAsItsOwnKind) {
  TestApp app;
  OpenDebugger(app);
  app.Run(R"(tap "Remote Config"
             tap "Enable Overrides"
             tap MetaService)");
  const Ref<OverrideFieldWidget> height = FieldOf("topUIHeight");
  ASSERT_TRUE(height);
  // The toggle puts the property on the unit's override list; the value typed next is what gets
  // stored for it.
  height->toggle->Toggle();
  height->OnValueChange("5");
  EXPECT_EQ(Stored::GetString("RemoteConfig_Override_MetaService"),
            R"({"type":"String","value":"{\"topUIHeight\":5.0}"})");  // a float setting
  // The names of the overridden properties are kept apart from their values, which lets the values
  // be removed and written again later.
  EXPECT_EQ(Stored::GetString("RemoteConfig_OverrideToggles"),
            R"({"MetaService":["topUIHeight"]})");
  // Text that does not parse as the setting's number is stored as a JSON string and not dropped.
  height->OnValueChange("abc");
  EXPECT_EQ(Stored::GetString("RemoteConfig_Override_MetaService"),
            R"({"type":"String","value":"{\"topUIHeight\":\"abc\"}"})");

  // Off removes every stored override but keeps the toggles, so on writes them back.
  app.Run("tap \"Enable Overrides\"");
  EXPECT_FALSE(Stored::Has("RemoteConfig_Override_MetaService"));
  EXPECT_TRUE(Stored::Has("RemoteConfig_OverrideToggles"));
  app.Run("tap \"Enable Overrides\"");
  EXPECT_TRUE(Stored::Has("RemoteConfig_Override_MetaService"));

  app.Run(R"(tap "Clear All Overrides"
             wait 0.2)");
  EXPECT_FALSE(Stored::Has("RemoteConfig_Override_MetaService"));
  EXPECT_FALSE(Stored::Has("RemoteConfig_OverrideToggles"));
  // Clearing also turns the overrides themselves off, not only their entries.
  EXPECT_EQ(Stored::GetInt("rc_overrides_enabled"), 0);
}

TEST(Debugger, ConvertsAnOverrideByTheKindOfItsDefault) {
  struct Case {
    const char* text;
    Json defaultValue;
    Json expected;
  };
  // The default's kind decides how the text is read, and text that does not fit stays a string:
  // "abc" over 3 remains "abc", and "[1]" over an object remains "[1]". Booleans differ: " TRUE "
  // and "1" are true, while "yes" becomes false and not a string.
  const Case cases[] = {
      {"5", Json(3), Json(int64_t{5})},
      {"abc", Json(3), Json("abc")},
      {"2.5", Json(1.5), Json(2.5)},
      {" TRUE ", Json(false), Json(true)},
      {"1", Json(false), Json(true)},
      {"yes", Json(true), Json(false)},
      {"[1,2]", Json(JsonArray{}), Json(JsonArray{1, 2})},
      {R"({"a":1})", Json(JsonObject{}), Json(JsonObject{{"a", 1}})},
      {"[1]", Json(JsonObject{}), Json("[1]")},
      {"7", Json("text"), Json("7")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DebugRemoteConfigScreen::ConvertToJToken(c.text, &c.defaultValue), c.expected)
        << c.text;
  }
  // With no default there is no kind to follow, so even "5" stays text.
  EXPECT_EQ(DebugRemoteConfigScreen::ConvertToJToken("5", nullptr), Json("5"));
}

TEST(Debugger, ShowsAnAppliedPresetAtOnceAndNeverASecret) {
  TestApp app;
  OpenDebugger(app);
  app.Run(R"(tap "Remote Config"
             tap "Preset (overrides RC & override) [2]"
             tap "Apply: Top bar"
             until "+ MetaService"
             tap "Preset (overrides RC & override) [2]"
             until "Top bar"
             tap APIService
             until apiBaseUrl)");
  EXPECT_EQ(Stored::GetString("RemoteConfig_AppliedPresetName"), "Top bar");
  const Ref<OverrideFieldWidget> password = FieldOf("authPassE");
  ASSERT_TRUE(password);
  EXPECT_EQ(password->Value(), kMaskedSecret);
  // Inactive labels count too, since a value on a hidden page would still be in the scene.
  for (const Ref<Label>& label : FindAll<Label>(Search::IncludeInactive)) {
    EXPECT_THAT(label->Text(),
                Not(HasSubstr(Json(platform::Setting("/secrets/authPassE")).AsText())));
  }
}

TEST(Debugger, AnOverriddenSecretStaysMaskedAndOutOfTheStore) {
  TestApp app;
  OpenDebugger(app);
  app.Run(R"(tap "Remote Config"
             tap "Enable Overrides"
             tap APIService
             until apiBaseUrl)");
  const std::string secret = Json(platform::Setting("/secrets/authPassE")).AsText();
  // An empty secret is a substring of every text, so each of the Not(HasSubstr) checks below would
  // fail whatever the screen did.
  ASSERT_FALSE(secret.empty());
  const auto storedOverride = [] { return Stored::GetString("RemoteConfig_Override_APIService"); };
  // Looks at both places where the value could leak: the unit's stored override and the value of
  // every field widget, hidden ones included.
  const auto expectNoSecretShownOrStored = [&] {
    EXPECT_THAT(storedOverride(), Not(HasSubstr(secret)));
    for (const Ref<OverrideFieldWidget>& field :
         FindAll<OverrideFieldWidget>(Search::IncludeInactive)) {
      EXPECT_THAT(field->Value(), Not(HasSubstr(secret))) << field->Key();
    }
  };
  // Clearing the preset is used here to make the screen build its fields anew. The script then
  // waits until the unit's fields are back, so FieldOf can be called straight after it.
  const auto rebuild = [&] {
    Find<DebugRemoteConfigScreen>()->OnClearPreset();
    app.Run(R"(wait 0.2
               until apiBaseUrl)");
  };

  // A toggled secret is loaded again at a rebuild: masked, and never written in the clear.
  FieldOf("authPassE")->toggle->Toggle();
  rebuild();
  // Toggling another property writes the unit again, secret included, which is when a value loaded
  // in the clear would reach the store.
  FieldOf("apiBaseUrl")->toggle->Toggle();
  expectNoSecretShownOrStored();

  // A value the tester typed is kept by a later write of the unit.
  FieldOf("authPassE")->OnValueChange("typed-by-tester");
  EXPECT_THAT(storedOverride(), HasSubstr("typed-by-tester"));
  rebuild();
  // This write comes from freshly built fields, where the typed secret is shown masked; the store
  // must keep the typed text and not the mask.
  FieldOf("apiBaseUrl")->OnValueChange("http://example.test");
  EXPECT_THAT(storedOverride(), HasSubstr("typed-by-tester"));
  expectNoSecretShownOrStored();
}

}  // namespace
}  // namespace BriskoSDK::Debugger::test
