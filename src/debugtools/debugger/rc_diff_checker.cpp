/*
 * Compares each unit's default JSON with the remote values and writes the differences as rich
 * text. GetMissingEntriesReport gathers the units from the existing BriskoMeta and passes each to
 * CheckEntry, which settles the cases of a missing key or an empty value itself. For two JSON
 * objects it calls FindMissingRecursive, which collects the paths of absent fields. Only presence
 * is compared: a remote value that differs from its default is not reported.
 */
#include "debugtools/debugger/rc_diff_checker.h"

#include <fmt/core.h>

#include "base/text.h"
#include "debugtools/debugger/secret_mask.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/core_service_base.h"
#include "sdk/device/push_controller.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

// Throws for arrays and plain values too, so FindMissingRecursive can rely on getting two objects.
// CheckEntry turns the exception into an error entry.
Json ParseObject(const std::string& text) {
  Json json = Json::Parse(text);
  if (!json.IsObject()) throw JsonError("the value is not a JSON object");
  return json;
}

std::string Head(const std::string& type, const std::string& name, const std::string& key) {
  return type + ": " + name + "\n  Key: " + key + "\n  Status: ";
}

}  // namespace

// These names are skipped at every depth, not just at the top, because the same set is passed down
// the recursion.
const std::set<std::string> RcDiffChecker::ServiceExcludedFields{"serviceObject",
                                                                 "serviceTemplate"};
const std::set<std::string> RcDiffChecker::ComponentExcludedFields{
    "componentName", "componentVersion", "handler", "handlerTemplate", "_requiredServices"};

std::string RcDiffChecker::GetMissingEntriesReport() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!root) return "BriskoMeta instance is not available";
  OrderedMap<std::string> remoteValues;
  // Without a remote configuration service the map stays empty, and each unit that has a key is
  // reported as completely missing.
  if (root->remoteConfigService) remoteValues = root->remoteConfigService->GetAllValues();

  std::vector<std::string> entries;
  const auto add = [&](std::optional<std::string> entry) {
    if (entry) entries.push_back(std::move(*entry));
  };
  for (const Ref<BKService>& service : root->_services) {
    if (!service) continue;
    add(CheckEntry("SERVICE", service->serviceName, service->GetRemoteConfigKey(),
                   service->GetDefaultConfigJson(), remoteValues, service->PrivateFieldNames(),
                   ServiceExcludedFields));
  }
  // The core unit is not in the service list, so it is added by hand, with no field left out of
  // the comparison.
  if (root->coreUnit) {
    add(CheckEntry("SERVICE", "Core", CoreServiceBase::GetCoreKey(),
                   root->coreUnit->GetDefaultConfigJson(), remoteValues, {}, {}));
  }
  for (const Ref<BKMetaComponentConfig>& component : root->_metaComponents) {
    if (!component) continue;
    add(CheckEntry("COMPONENT", component->componentName, component->GetRemoteConfigKey(),
                   component->GetDefaultConfigJson(), remoteValues, component->PrivateFieldNames(),
                   ComponentExcludedFields));
  }
  // The defaults come from a freshly built config, so this entry needs no push controller to
  // exist.
  add(CheckEntry("COMPONENT", "PushController", PushController::RemoteConfigKey,
                 ToJson(PushController::PushControllerConfig{}).Dump(), remoteValues, {}, {}));

  if (entries.empty()) return "All services and components have Remote Config values configured.";
  return fmt::format("Missing Remote Config entries ({0}):\n\n{1}", entries.size(),
                     Join(entries, "\n\n"));
}

std::optional<std::string> RcDiffChecker::CheckEntry(
    const std::string& type, const std::string& name, const std::string& key,
    const std::string& defaultJson, const OrderedMap<std::string>& remoteValues,
    const std::vector<std::string>& privateFields, const std::set<std::string>& excluded) {
  // A unit without a key can't be looked up remotely, so it is passed over, not reported as
  // missing.
  if (key.empty()) return std::nullopt;
  const std::string* remote = remoteValues.Find(key);
  const std::string head = Head(type, name, key);
  if (!remote) return head + "<color=red>COMPLETELY MISSING</color>";
  // With no defaults to compare, it is enough that the key exists.
  if (defaultJson.empty()) return std::nullopt;
  try {
    // The defaults are parsed before the remote text is looked at, so broken defaults give an
    // error entry even when the remote value is empty.
    const Json defaults = ParseObject(defaultJson);
    // Only an empty remote text is handled here. Other text that is not a JSON object makes
    // ParseObject throw below and ends in the catch.
    if (remote->empty()) {
      return head + "<color=yellow>EXISTS BUT NOT VALID JSON</color>\n  Default JSON: " +
             MaskSecrets(defaultJson);
    }
    std::set<std::string> skipped = excluded;
    skipped.insert(privateFields.begin(), privateFields.end());
    std::vector<std::string> missing;
    FindMissingRecursive(defaults, ParseObject(*remote), "", skipped, missing);
    if (missing.empty()) return std::nullopt;
    return head + "<color=yellow>MISSING FIELDS</color>\n  Missing fields:\n    " +
           Join(missing, "\n    ");
  } catch (const std::exception& error) {
    return head + "<color=red>ERROR COMPARING</color>\n  Error: " + error.what();
  }
}

// With defaults {"a":{"b":1,"c":2}} and remote {"a":{"b":5}}, the member "a" is an object on both
// sides, so the search goes into it and adds "a.c".
void RcDiffChecker::FindMissingRecursive(const Json& defaults, const Json& remote,
                                         const std::string& prefix,
                                         const std::set<std::string>& excluded,
                                         std::vector<std::string>& missing) {
  for (const auto& [name, value] : defaults.AsObject()) {
    if (excluded.contains(name)) continue;
    const std::string path = prefix.empty() ? name : prefix + "." + name;
    const Json* other = remote.Find(name);
    if (!other) {
      // An absent object is listed once by its own path; its members are not listed one by one.
      missing.push_back(path);
    } else if (value.IsObject() && other->IsObject()) {
      // Entered only when both sides are objects. A member of another kind on either side counts
      // as present, and arrays are not searched.
      FindMissingRecursive(value, *other, path, excluded, missing);
    }
  }
}

}  // namespace BriskoSDK::Debugger
