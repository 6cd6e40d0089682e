/*
 * Builds a screen that lists the remote-config properties of the core, the services, the meta
 * components and the push controller, and lets a tester override them one by one. DrawScreen
 * builds the top controls, then one area per unit through CreateEntry, which loads the stored
 * override state before it adds fields. Edits go into two maps keyed by unit key and property
 * name, and ApplyJsonOverride turns them into one JSON patch per unit in the override store. Which
 * properties are switched on is kept apart from the patches, under its own stored key. Changes
 * that affect the whole list clear `_built`, so that the next draw starts afresh.
 */
#include "debugtools/screens/remote_config_screen.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "debugtools/debugger/override_manager.h"
#include "debugtools/debugger/preset_manager.h"
#include "debugtools/debugger/secret_mask.h"
#include "engine/scene/object.h"
#include "engine/storage/stored.h"
#include "meta/meta_service.h"
#include "sdk/config/game_variable_debug_preset.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/core_service_base.h"
#include "sdk/device/push_controller.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

namespace Overrides = RemoteConfigOverrideManager;

// Members with these names get no row on the screen. Their state is still loaded and saved along
// with the others, since those loops run over the full defaults.
const std::set<std::string> kServiceExcluded{"serviceObject", "serviceTemplate"};
const std::set<std::string> kComponentExcluded{"componentName", "componentVersion", "handler",
                                               "handlerTemplate", "_requiredServices"};

// Malformed text and valid JSON of another kind, such as "[1]" or "5", both give nothing, so
// callers need a single test before they use members.
std::optional<Json> ParseObject(std::string_view text) {
  std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  return json;
}

// The pointer leads into `object` and must not outlive it. Pass a real optional: a plain Json
// would be converted to a temporary one, and the result would dangle.
const Json* Member(const std::optional<Json>& object, std::string_view name) {
  return object ? object->Find(name) : nullptr;
}

// The key of both property maps: unit "ads" with property "enabled" gives "ads.enabled".
std::string PropertyKey(const std::string& key, const std::string& property) {
  return key + "." + property;
}

// An unreadable store counts as empty.
Json LoadOverrideToggles() {
  return ParseObject(Stored::GetString(DebugRemoteConfigScreen::OverrideTogglesPrefsKey, "{}"))
      .value_or(Json(JsonObject{}));
}

std::string Red(const std::string& text) {
  return DebugRemoteConfigScreen::RedStart + text + DebugRemoteConfigScreen::RedEnd;
}

}  // namespace

// Gives the text a tester edits. ConvertToJToken is the way back, with the default value deciding
// the kind.
std::string ValueText(const Json& value) {
  if (value.IsObject() || value.IsArray()) return value.DumpIndented();
  return value.ToDisplayText();
}

// The default's kind decides how typed text is stored, so that the unit finds the type it expects.
// With an integer default, "7" becomes the number 7, while "abc" cannot be read and is kept as
// text. Without a default the text is stored as it is.
Json DebugRemoteConfigScreen::ConvertToJToken(const std::string& text, const Json* defaultValue) {
  if (!defaultValue) return Json(text);
  if (defaultValue->IsInteger()) {
    if (const auto number = ParseInt64(text)) return Json(*number);
  } else if (defaultValue->IsReal()) {
    if (const auto number = ParseDouble(text)) return Json(*number);
  } else if (defaultValue->IsBool()) {
    // A bool default never yields text: what ParseBool cannot read becomes true for exactly "1"
    // and false for anything else.
    if (const auto flag = ParseBool(Trim(text))) return Json(*flag);
    return Json(text == "1");
  } else if (defaultValue->IsObject() || defaultValue->IsArray()) {
    // A unit reads a nested setting only as the kind it declares.
    const std::optional<Json> parsed = Json::TryParse(text);
    if (parsed && parsed->GetKind() == defaultValue->GetKind()) return *parsed;
  }
  // Reached when the text does not fit the default's kind. The input is kept as text and not
  // discarded.
  return Json(text);
}

// Draws once and then returns early until a handler clears `_built`, so that fields being edited
// are not torn down by an ordinary redraw. Initialize comes first because the entries read stored
// overrides while they are built.
void DebugRemoteConfigScreen::DrawScreen() {
  if (_built) return;
  Overrides::Initialize();
  CreateTopWidgets();
  BuildServiceComponentList();
  _built = true;
}

// Destroys the owning objects of the recorded widgets and empties both lists, so that a rebuild
// does not add to stale references.
void DebugRemoteConfigScreen::DestroyBuilt() {
  for (auto* list : {&_topWidgets, &_areas}) {
    for (const Ref<Widget>& widget : *list) {
      if (widget) Destroy(widget->Owner());
    }
    list->clear();
  }
}

// Must run before BuildServiceComponentList: it begins by destroying the unit areas too, and in
// the other order it would remove the entries just made.
void DebugRemoteConfigScreen::CreateTopWidgets() {
  DestroyBuilt();
  Object& container = Container();
  // Records a widget for DestroyBuilt and hands it back, null or not, so that it can wrap a
  // factory call in place.
  const auto keep = [this](auto widget) {
    if (widget) _topWidgets.emplace_back(*widget);
    return widget;
  };
  const auto inArea = [&](const Ref<HideableArea>& area, auto widget) {
    if (widget && area) area->AddChild(*keep(widget));
  };

  keep(WidgetFactory::Spacer(container, 5));
  RemoteConfigPresetManager::Initialize();
  const auto presets = RemoteConfigPresetManager::GetAvailablePresets();
  std::string title = "Preset (overrides RC & override)";
  // Three presets give "Preset (overrides RC & override) [3]"; with none the count is left out.
  if (!presets.empty()) title += fmt::format(" [{0}]", presets.size());
  const Ref<HideableArea> area = keep(WidgetFactory::MakeHideableArea(container, title));
  const std::string applied = RemoteConfigPresetManager::GetAppliedPresetName();
  inArea(area, WidgetFactory::Label(container, "Applied", applied.empty() ? "None" : applied));
  for (const auto& preset : presets) {
    // `preset` is captured by copy, since the list it comes from is gone by the time the button is
    // pressed.
    inArea(area, WidgetFactory::SimpleButton(container, "Apply: " + preset.name, [this, preset] {
             OnApplyPreset(preset.name, preset.text);
           }));
  }
  inArea(area, WidgetFactory::SimpleButton(container, "Clear Preset", [this] { OnClearPreset(); }));

  keep(WidgetFactory::Spacer(container, 10));
  // Kept in a member because OnClearAllOverrides has to switch it off from outside.
  _enableOverridesToggle =
      keep(WidgetFactory::Toggle(container, "Enable Overrides", _isOverridesEnabled.Value(),
                                 [this](bool on) { OnEnableOverridesToggle(on); }));
  keep(WidgetFactory::Spacer(container, 10));
  keep(WidgetFactory::SimpleButton(container, "Save Overrides", [this] { OnSaveOverrides(); }));
  keep(WidgetFactory::SimpleButton(container, "Clear All Overrides",
                                   [this] { OnClearAllOverrides(); }));
}

void DebugRemoteConfigScreen::BuildServiceComponentList() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  // Without the root there is nothing to list, so one opened area says so. CreateEntry relies on
  // this early return, as it uses the root without a test.
  if (!root) {
    const Ref<HideableArea> area =
        WidgetFactory::MakeHideableArea(Container(), "(BriskoMeta not available)");
    if (area) {
      area->SetIsShown(true);
      _areas.emplace_back(*area);
    }
    return;
  }
  OrderedMap<std::string> remoteValues;
  if (root->remoteConfigService) {
    for (const auto& [key, value] : root->remoteConfigService->GetAllValues()) {
      // Empty remote values are left out, so that CreateEntry treats them like keys that were
      // never delivered and marks them red.
      if (!value.empty()) remoteValues.Set(key, value);
    }
  }

  if (root->coreUnit) {
    CreateEntry({"Core", CoreServiceBase::GetCoreKey(), root->coreUnit->GetDefaultConfigJson()},
                remoteValues);
  }
  for (const Ref<BKService>& service : root->_services) {
    if (!service) continue;
    Unit unit{service->serviceName, service->GetRemoteConfigKey(), service->GetDefaultConfigJson(),
              kServiceExcluded};
    if (auto* meta = dynamic_cast<MetaService*>(service.Get())) {
      // A MetaService resolves its own settings, once for each flag value. The `false` result
      // serves as the baseline for editing, and the `true` result is what the rows show first.
      // Other units leave `runtime` empty and so never get an experiment icon.
      unit.baseline = ParseObject(meta->GetResolvedSettingsJson(false));
      unit.runtime = ParseObject(meta->GetResolvedSettingsJson(true));
      unit.experimentSources = GetMetaExperimentPropertySources();
    }
    CreateEntry(unit, remoteValues);
  }
  for (const Ref<BKMetaComponentConfig>& component : root->_metaComponents) {
    if (!component) continue;
    CreateEntry({component->componentName, component->GetRemoteConfigKey(),
                 component->GetDefaultConfigJson(), kComponentExcluded},
                remoteValues);
  }
  // The defaults come from a freshly constructed config turned into JSON, as there is no unit
  // object here to ask.
  CreateEntry({"PushController", PushController::RemoteConfigKey,
               ToJson(PushController::PushControllerConfig{}).Dump()},
              remoteValues);
}

// Gathers the remote, baseline, preset and default values of one unit, loads its override state,
// and adds a titled area with one row per property. The defaults decide which properties exist: a
// member found only in the remote value gets no row.
void DebugRemoteConfigScreen::CreateEntry(const Unit& unit,
                                          const OrderedMap<std::string>& remoteValues) {
  const std::string* remoteText = remoteValues.Find(unit.key);
  const std::optional<Json> remote = remoteText ? ParseObject(*remoteText) : std::nullopt;
  std::optional<Json> baseline = unit.baseline;
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  // Units that bring no baseline get the value from before overrides, so that an active override
  // is not mistaken for the configured value. If this gives no object either, the defaults stand
  // in below.
  if (!baseline && root->remoteConfigService) {
    baseline = ParseObject(
        root->remoteConfigService->GetConfigJsonBeforeOverrides(unit.key, unit.defaultJson));
  }
  const std::optional<std::string> presetText = RemoteConfigPresetManager::TryGetPreset(unit.key);
  const std::optional<Json> preset = presetText ? ParseObject(*presetText) : std::nullopt;
  const std::optional<Json> defaults = ParseObject(unit.defaultJson);

  std::vector<std::string> shown;
  if (defaults) {
    for (const auto& [name, value] : defaults->AsObject()) {
      if (!unit.excluded.contains(name)) shown.push_back(name);
    }
    // Remembering the defaults is what makes the unit known to ApplyJsonOverride and
    // SaveOverrideToggles. The state is loaded before the title is made, because the override icon
    // depends on the toggles.
    _rcKeyToDefaultJson.Set(unit.key, *defaults);
    LoadOverrideStateForRcKey(unit.key, *defaults, baseline.value_or(*defaults));
  }
  bool anyToggled = false;
  // The title turns red when the remote value is absent or not an object, and also when it lacks a
  // single shown property. With defaults `a` and `b` and the remote value {"a": 1}, both the title
  // and the row of `b` are red.
  bool isMissing = !remoteText || (defaults && !remote && !shown.empty());
  std::string experimentIcon;
  for (const std::string& name : shown) {
    anyToggled |= _jsonPropToggles[PropertyKey(unit.key, name)];
    if (!Member(remote, name)) isMissing = true;
    const auto source = unit.experimentSources.find(name);
    if (unit.runtime && source != unit.experimentSources.end() && Member(unit.runtime, name)) {
      // One icon stands for the whole unit, and the debug icon wins: once it is set, a later
      // remote source does not replace it.
      if (experimentIcon != ExperimentDebugIcon) experimentIcon = source->second;
    }
  }
  std::string title = std::string(anyToggled ? OverrideIcon : "") + (preset ? PresetIcon : "") +
                      experimentIcon + unit.title;
  const Ref<HideableArea> area =
      WidgetFactory::MakeHideableArea(Container(), isMissing ? Red(title) : title);
  if (!area) return;
  _areas.emplace_back(*area);
  // AddOverrideField puts its field into this area, so it has to be set before any row is added.
  _currentArea = area;

  const auto addLabel = [&](std::string label, std::string value) {
    if (const auto widget = WidgetFactory::Label(Container(), std::move(label), std::move(value))) {
      area->AddChild(*widget);
    }
  };
  // Defaults that are no JSON object cannot be split into properties, so the raw text is shown
  // read-only, with secrets masked.
  if (!defaults) {
    return addLabel("Value",
                    IsBlank(unit.defaultJson) ? "(No Config)" : MaskSecrets(unit.defaultJson));
  }
  for (const std::string& name : shown) {
    // The value in effect wins, then the baseline, then the default. The last lookup cannot fail,
    // because `name` was taken from the defaults, and so the dereference below holds.
    const Json* value = Member(unit.runtime, name);
    if (!value) value = Member(baseline, name);
    if (!value) value = defaults->Find(name);
    std::string configValue = ValueText(*value);
    if (IsSecretMember(name)) configValue = kMaskedSecret;

    const std::string propertyKey = PropertyKey(unit.key, name);
    if (!_jsonPropValues.contains(propertyKey)) _jsonPropValues[propertyKey] = configValue;
    if (!_jsonPropToggles.contains(propertyKey)) _jsonPropToggles[propertyKey] = false;
    // With the toggle off the row follows the configured value; with it on the loaded override
    // stays. For a configured 5 and a stored 9, the row shows 9 when on and 5 when off.
    if (!_jsonPropToggles[propertyKey]) _jsonPropValues[propertyKey] = configValue;

    std::string label = Member(preset, name) ? PresetIcon : "";
    const auto source = unit.experimentSources.find(name);
    if (Member(unit.runtime, name) && source != unit.experimentSources.end()) {
      label += source->second;
    }
    label += name;
    if (!Member(remote, name)) label = Red(label);
    // Without a field template the rows become plain labels that cannot be edited.
    if (_overrideFieldWidgetTemplate) {
      AddOverrideField(label, unit.key, name, configValue);
    } else {
      addLabel(label, _jsonPropValues[propertyKey]);
    }
  }
  // Covers empty defaults as well as defaults whose members are all excluded.
  if (shown.empty()) addLabel("Value", "{} (No Config)");
}

// Creates an editable row, fills it from the two maps and connects its callbacks to them. The
// callbacks capture the keys by value, as they run long after this call.
void DebugRemoteConfigScreen::AddOverrideField(const std::string& label, const std::string& key,
                                               const std::string& property,
                                               const std::string& configValue) {
  const Ref<OverrideFieldWidget> field =
      Instantiate(_overrideFieldWidgetTemplate, {.parent = Container()}).Get<OverrideFieldWidget>();
  if (!field) return;
  const std::string propertyKey = PropertyKey(key, property);
  field->Owner().SetName(propertyKey);  // so that a script can find it
  auto data = std::make_shared<OverrideFieldWidget::OverrideFieldInputData>();
  data->key = label;
  data->configValue = configValue;
  data->overrideValue = _jsonPropValues[propertyKey];
  data->isOverridden = _jsonPropToggles[propertyKey];
  // The maps are updated first because ApplyJsonOverride builds its patch from them. Switching off
  // also puts the configured value back in the map. While overrides are disabled, the change stays
  // in memory until they are enabled or saved.
  data->onOverrideToggle = [this, key, propertyKey, configValue](bool on) {
    _jsonPropToggles[propertyKey] = on;
    if (!on) _jsonPropValues[propertyKey] = configValue;
    if (_isOverridesEnabled.Value()) ApplyJsonOverride(key);
  };
  data->onValueChange = [this, key, propertyKey](std::string text) {
    _jsonPropValues[propertyKey] = std::move(text);
    // Typing in a row that is switched off is remembered but does not touch the store.
    if (_isOverridesEnabled.Value() && _jsonPropToggles[propertyKey]) ApplyJsonOverride(key);
  };
  field->Initialize(data);
  _currentArea->AddChild(*field);
}

// Replaces the in-memory state of one unit with what the stores hold, so a rebuild drops edits
// that were not applied yet.
void DebugRemoteConfigScreen::LoadOverrideStateForRcKey(const std::string& key,
                                                        const Json& defaults,
                                                        const Json& baseline) {
  std::set<std::string> toggled;
  const Json toggles = LoadOverrideToggles();
  // The stored form is one array of property names per unit key, such as {"ads": ["enabled"]}.
  // Entries of any other kind are skipped.
  if (const Json* names = toggles.Find(key); names && names->IsArray()) {
    for (const Json& name : names->AsArray()) {
      if (name.IsText()) toggled.insert(name.AsText());
    }
  }
  std::string overrideText;
  std::optional<Json> stored;
  if (Overrides::TryGetOverride(key, overrideText) && !IsBlank(overrideText)) {
    stored = ParseObject(overrideText);
  }
  for (const auto& [name, value] : defaults.AsObject()) {
    // A stored override wins over the baseline, and the baseline over the default. The toggle
    // comes from the list of names alone, so a stored value does not switch a property on by
    // itself.
    const Json* current = Member(stored, name);
    if (!current) current = baseline.Find(name);
    if (!current) current = &value;
    const std::string propertyKey = PropertyKey(key, name);
    // A secret is never loaded into an editable field, not even a stored override of it.
    _jsonPropValues[propertyKey] = IsSecretMember(name) ? kMaskedSecret : ValueText(*current);
    _jsonPropToggles[propertyKey] = toggled.contains(name);
  }
}

// Rebuilds the unit's whole patch from the properties that are switched on, so switching one off
// removes it from the store. With "enabled" on, a bool default and the text "false", the patch is
// {"enabled":false}. It does not look at the Enable Overrides switch; that is left to the callers.
void DebugRemoteConfigScreen::ApplyJsonOverride(const std::string& key) {
  const Json* defaults = _rcKeyToDefaultJson.Find(key);
  if (!defaults) return;
  std::string storedText;
  std::optional<Json> stored;
  // Read before the patch replaces it, because masked secrets take their earlier value from here.
  if (Overrides::TryGetOverride(key, storedText)) stored = ParseObject(storedText);
  Json patch(JsonObject{});
  for (const auto& [name, value] : defaults->AsObject()) {
    const std::string propertyKey = PropertyKey(key, name);
    if (!_jsonPropToggles[propertyKey]) continue;
    const auto text = _jsonPropValues.find(propertyKey);
    if (text == _jsonPropValues.end()) continue;
    if (text->second == kMaskedSecret) {
      // The masked stand-in means "unchanged": an override typed earlier is kept, and the
      // real secret is never copied into the store in its place.
      if (const Json* earlier = Member(stored, name)) patch.Set(name, *earlier);
      continue;
    }
    patch.Set(name, ConvertToJToken(text->second, &value));
  }
  if (!patch.AsObject().empty()) {
    Overrides::SetLocalOverride<std::string>(key, patch.Dump());
  } else {
    // An empty patch removes the override altogether, which also happens when the last property is
    // switched off.
    Overrides::ClearLocalOverride(key);
  }
  SaveOverrideToggles();
}

// Writes the toggles of all known units anew, not just the changed one, since they share a single
// stored text. Units with nothing switched on are left out.
void DebugRemoteConfigScreen::SaveOverrideToggles() {
  Json toggles(JsonObject{});
  for (const auto& [key, defaults] : _rcKeyToDefaultJson) {
    JsonArray names;
    for (const auto& [name, value] : defaults.AsObject()) {
      if (_jsonPropToggles[PropertyKey(key, name)]) names.emplace_back(name);
    }
    if (!names.empty()) toggles.Set(key, std::move(names));
  }
  Stored::SetString(OverrideTogglesPrefsKey, toggles.Dump());
  Stored::Flush();
}

// Maps property names to the icon of the experiment that sets them. Names are not tied to a unit,
// so a property of the same name is marked in each MetaService entry whose runtime settings
// contain it.
std::map<std::string, std::string> DebugRemoteConfigScreen::GetMetaExperimentPropertySources()
    const {
  std::map<std::string, std::string> sources;
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!root || !root->remoteConfigService) return sources;
  const std::vector<std::string> debugKeys = GameVariableDebugPreset::GetKeys();
  for (const auto& [key, text] :
       root->remoteConfigService->GetAllGameValuesWithPartialKey<std::string>("sdk_meta_")) {
    const std::optional<Json> variable = ParseObject(text);
    const Json* values = Member(variable, "experimentValues");
    // The sample presets carry the values as a JSON text.
    const std::optional<Json> fromText =
        values && values->IsText() ? ParseObject(values->AsText()) : std::nullopt;
    // `values` now points into `fromText`, which therefore has to live until the end of this pass.
    if (fromText) values = &*fromText;
    if (!values || !values->IsObject()) continue;
    const bool isDebug = std::find(debugKeys.begin(), debugKeys.end(), key) != debugKeys.end();
    for (const auto& [name, value] : values->AsObject()) {
      std::string& source = sources[name];
      // A debug source wins whichever order the variables come in: it replaces the remote icon and
      // is never replaced by it.
      if (source != ExperimentDebugIcon)
        source = isDebug ? ExperimentDebugIcon : ExperimentRemoteIcon;
    }
  }
  return sources;
}

// Each of these marks the screen dirty as well, so that it is built again (at once, when shown).
void DebugRemoteConfigScreen::OnApplyPreset(const std::string& name, const std::string& json) {
  RemoteConfigPresetManager::ApplyPreset(name, json);
  // Cleared before the redraw, as DrawScreen would otherwise return early and leave the old
  // entries in place.
  _built = false;
  SetDirty();
  if (Owner().IsActive()) TryRedraw();
}

void DebugRemoteConfigScreen::OnClearPreset() {
  RemoteConfigPresetManager::ClearPreset();
  _built = false;
  SetDirty();
  if (Owner().IsActive()) TryRedraw();
}

// Switching off clears the stored overrides but keeps the toggles and typed values in memory, so
// switching on again within the same build restores them.
void DebugRemoteConfigScreen::OnEnableOverridesToggle(bool enabled) {
  _isOverridesEnabled.SetValue(enabled);
  if (enabled) {
    ApplyAllOverrides();
  } else {
    Overrides::ClearAllLocalOverrides();
  }
}

// Applies the rows that are switched on, whatever the state of the Enable Overrides switch.
void DebugRemoteConfigScreen::OnSaveOverrides() {
  ApplyAllOverrides();
  DebuggerUtilities::Log("Overrides saved");
}

void DebugRemoteConfigScreen::OnClearAllOverrides() {
  Overrides::ClearAllLocalOverrides();
  _jsonPropToggles.clear();
  _jsonPropValues.clear();
  // The stored toggles must go too, or the rebuild below would read them back and switch the same
  // rows on again.
  Stored::Delete(OverrideTogglesPrefsKey);
  Stored::Flush();
  _isOverridesEnabled.SetValue(false);
  // Toggle() flips the switch, so it is called only while the switch is on; otherwise clearing
  // would turn it on.
  if (_enableOverridesToggle && _enableOverridesToggle->Value()) _enableOverridesToggle->Toggle();
  _built = false;
  SetDirty();
  if (Owner().IsActive()) TryRedraw();
}

// Covers the units whose defaults were read as an object, since only those are recorded when an
// entry is made.
void DebugRemoteConfigScreen::ApplyAllOverrides() {
  for (const auto& [key, defaults] : _rcKeyToDefaultJson) ApplyJsonOverride(key);
}

// Includes keys whose value is empty, unlike the list built for the entries. Without the root or
// its remote-config service the set is empty.
std::set<std::string> DebugRemoteConfigScreen::GetRemoteConfigKeys() const {
  std::set<std::string> keys;
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!root || !root->remoteConfigService) return keys;
  for (const auto& [key, value] : root->remoteConfigService->GetAllValues()) keys.insert(key);
  return keys;
}

}  // namespace BriskoSDK::Debugger
