#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/json.h"
#include "base/ordered_map.h"
#include "debugtools/debugger/debug_screen.h"
#include "debugtools/debugger/pref_value.h"

namespace BriskoSDK::Debugger {

/// The tester's editor of remote configuration: every unit's settings property by property, what
/// the remote values lack in red, presets, experiment sources, and one override per property.
/// Overrides of a unit are written as one JSON patch, which applies at the unit's next start.
class DebugRemoteConfigScreen final : public DebugScreen {
 public:
  static constexpr const char* RedStart = "<color=#e74c3c>";
  static constexpr const char* RedEnd = "</color>";
  static constexpr const char* PresetIcon = "+ ";
  static constexpr const char* OverrideIcon = "* ";
  static constexpr const char* ExperimentDebugIcon = "@D ";
  static constexpr const char* ExperimentRemoteIcon = "@R ";
  static constexpr const char* OverrideTogglesPrefsKey = "RemoteConfig_OverrideToggles";

  /// Optional; without it the properties show as plain labels.
  hx::Template _overrideFieldWidgetTemplate;

  void OnApplyPreset(const std::string& name, const std::string& json);
  void OnClearPreset();
  void OnEnableOverridesToggle(bool enabled);
  void OnSaveOverrides();
  void OnClearAllOverrides();
  void ApplyAllOverrides();
  std::set<std::string> GetRemoteConfigKeys() const;

  /// The text that a property's override stores, by the kind of its default.
  static hx::Json ConvertToJToken(const std::string& text, const hx::Json* defaultValue);

 protected:
  void DrawScreen() override;

 private:
  struct Unit {
    std::string title;
    std::string key;
    std::string defaultJson;
    std::set<std::string> excluded;
    std::optional<hx::Json> baseline;
    std::optional<hx::Json> runtime;
    std::map<std::string, std::string> experimentSources;
  };

  void CreateTopWidgets();
  void BuildServiceComponentList();
  void CreateEntry(const Unit& unit, const hx::OrderedMap<std::string>& remoteValues);
  void LoadOverrideStateForRcKey(const std::string& key, const hx::Json& defaults,
                                 const hx::Json& baseline);
  void ApplyJsonOverride(const std::string& key);
  void SaveOverrideToggles();
  std::map<std::string, std::string> GetMetaExperimentPropertySources() const;
  void AddOverrideField(const std::string& label, const std::string& key,
                        const std::string& property, const std::string& configValue);
  hx::Object& Container() { return Parent(); }
  void DestroyBuilt();

  std::vector<hx::Ref<Widget>> _areas;
  std::vector<hx::Ref<Widget>> _topWidgets;
  hx::OrderedMap<hx::Json> _rcKeyToDefaultJson;
  std::map<std::string, bool> _jsonPropToggles;
  std::map<std::string, std::string> _jsonPropValues;
  PrefValue<bool> _isOverridesEnabled{"rc_overrides_enabled", false};
  hx::Ref<ToggleWidget> _enableOverridesToggle;
  hx::Ref<HideableArea> _currentArea;
  bool _built = false;
};

/// The text of a JSON value as the debugger shows it: a text without quotes, an object or array
/// indented.
std::string ValueText(const hx::Json& value);

}  // namespace BriskoSDK::Debugger
