// How the effective settings come about. Later layers win, field by field.

#include <algorithm>

#include "base/text.h"
#include "meta/meta_service.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/debug_tools.h"
#include "sdk/config/game_variable_debug_preset.h"
#include "sdk/config/remote_settings.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr std::string_view kExperimentVariable = "sdk_meta_";

/// Nothing for a text that is no experiment, or one whose values do not leave it switched on.
std::optional<ExperimentData> ReadExperiment(const std::string& text) {
  try {
    auto experiment = FromJson<ExperimentData>(Json::Parse(text));
    const std::string& values = experiment.experimentValues;
    if (values.empty()) return std::nullopt;
    // The text search tells a missing field from a false one: values without "IsExperiment" count
    // as switched on, and only an explicit false rejects them. Broken JSON in the outer text, or
    // in values parsed here, ends in the catch and also gives nothing.
    if (Contains(values, "\"IsExperiment\"") && !Json::Parse(values)["IsExperiment"].AsBool()) {
      return std::nullopt;
    }
    return experiment;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

void MetaService::UpdateFromRemoteConfig(const std::string& jsonData) {
  // Starting again from the defaults makes a field that the new JSON lacks return to its default
  // instead of keeping an earlier value. It also drops experiment and debug layers, which
  // ResolveSettings puts back.
  _settings = _default_settings;
  ApplyPatch(jsonData, "Remote Config");
}

std::string MetaService::GetDefaultConfigJson() const { return ToJson(_default_settings).Dump(); }

void MetaService::ResolveSettings(bool includeOverrides, bool trackAnalytics) {
  if (!_remoteConfigService) return;
  UpdateFromRemoteConfig(_remoteConfigService->GetConfigJsonBeforePresetAndOverride(
      GetRemoteConfigKey(), GetDefaultConfigJson()));
  ApplyExperiments(trackAnalytics);
  // Checked only now because the remote config or an experiment above may have set IsExperiment or
  // changed experimentKey.
  if (_settings.IsExperiment) ApplyOwnExperiment(trackAnalytics);
  ApplyDebugLayers(includeOverrides);
}

std::string MetaService::GetResolvedSettingsJson(bool includeOverrides) {
  // ResolveSettings works on the live settings, so they are saved here and swapped back below,
  // while the resolved ones are turned into JSON. Analytics stay off so that merely asking records
  // no experiment group.
  const MetaSettings current = _settings;
  ResolveSettings(includeOverrides, false);
  return ToJson(std::exchange(_settings, current)).Dump();
}

void MetaService::ApplyExperiments(bool trackAnalytics) {
  for (const auto& [key, text] : GameVariables(kExperimentVariable)) {
    const std::optional<ExperimentData> experiment = ReadExperiment(text);
    if (!experiment) continue;
    ApplyPatch(experiment->experimentValues, "Experiment");
    if (trackAnalytics) TrackExperimentGroup(key, experiment->experimentGroup);
  }
}

void MetaService::ApplyOwnExperiment(bool trackAnalytics) {
  const auto variables = GameVariables(_settings.experimentKey);
  // These variables hold settings JSON directly, without the ExperimentData wrapper. The list was
  // fetched beforehand, so a patch that changes experimentKey does not alter which variables are
  // applied.
  for (const auto& [key, text] : variables) ApplyPatch(text, "Experiment");
  if (variables.empty() || !trackAnalytics) return;

  // The group name reflects the settings after the patches but before the debug layers. With the
  // key "MetaService" and the widget and top bar on, it is "MetaService_widget_top_ui".
  std::string group = _settings.experimentKey;
  if (_settings.IsWidgetEnabled) group += "_widget";
  if (_settings.IsTopUIEnabled) group += "_top_ui";
  if (_settings.IsNotificationsEnabled) group += "_notifications";
  TrackExperimentGroup(_settings.experimentKey, group);
}

void MetaService::ApplyDebugLayers(bool includeOverrides) {
  const Ref<IDebugTools> tools = BriskoMeta::EnabledDebugTools();
  if (!tools) return;
  // The preset goes first so that an override of the same field wins.
  ApplyPatch(tools->TryGetPreset(GetRemoteConfigKey()).value_or(""), "Preset");
  if (includeOverrides) {
    ApplyPatch(tools->TryGetOverride(GetRemoteConfigKey()).value_or(""), "Override");
  }
}

void MetaService::ApplyPatch(const std::string& json, const std::string& label) {
  MergeRemoteJson(FieldsOf(_settings), json,
                  "Failed to update MetaSettings settings from " + label + ": ");
}

// A tester's variables come last, so that they win.
std::vector<std::pair<std::string, std::string>> MetaService::GameVariables(
    std::string_view partialKey) const {
  auto variables = _remoteConfigService->GetAllGameValuesWithPartialKey<std::string>(partialKey);
  const std::vector<std::string> debugKeys = GameVariableDebugPreset::GetKeys();
  // Moves the debug keys to the back and keeps the order within both halves: a, b, c with b a
  // debug key becomes a, c, b. Since callers apply the list front to back, b then has the last
  // word.
  std::stable_partition(variables.begin(), variables.end(), [&](const auto& variable) {
    return std::find(debugKeys.begin(), debugKeys.end(), variable.first) == debugKeys.end();
  });
  return variables;
}

void MetaService::TrackExperimentGroup(const std::string& experimentKey,
                                       const std::string& experimentGroup) {
  if (!_analytics) return;
  _analytics->SetTestGroupVariant(experimentKey, experimentGroup);
  // The test group is set per experiment key, but this property has one name for all of them, so
  // each further experiment sets it anew.
  _analytics->SetUserProperty("user_experiment_group", experimentGroup);
  _analytics->LogEvent("user_experiment_group", JsonObject{{"experiment_group", experimentGroup}});
}

}  // namespace BriskoSDK
