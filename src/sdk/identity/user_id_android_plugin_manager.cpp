/*
 * Passes identifier requests to the platform plugin and turns its messages back into events. Each
 * request hands over the name of the manager's scene object, and the plugin's reply arrives in
 * `OnMessage`, which raises the event belonging to the message name. Listeners should be attached
 * before a request is made, because the error for a missing activity is raised during the call
 * itself.
 */
#include "sdk/identity/user_id_android_plugin_manager.h"

#include "base/log.h"
#include "base/static_reset.h"
#include "engine/scene/find.h"
#include "platform/identifier_plugin.h"
#include "platform/services.h"

using namespace hx;

namespace HvKit::UserId {
namespace {

constexpr const char* kObjectName = "UserIdAndroidPluginManager";

Ref<UserIdAndroidPluginManager> gInstance;
// Drops the reference on a static reset, so the next `instance` call searches or creates again.
const StaticReset kReset{[] { gInstance = nullptr; }};

/// Null when no request can be made. That is answered as an error, so that nobody waits for good.
platform::IdentifierPlugin* PluginOrError(const UserIdAndroidPluginManager::Answer& onError) {
  auto& plugin = platform::Get<platform::IdentifierPlugin>();
  if (plugin.HasActivity()) return &plugin;
  const std::string error = "No parent activity specified";
  Log::Error("{}", error);
  onError.Raise(error);
  return nullptr;
}

}  // namespace

UserIdAndroidPluginManager& UserIdAndroidPluginManager::instance() {
  if (gInstance) return *gInstance;
  // A manager already in the scene is adopted before a new object is made.
  gInstance = Find<UserIdAndroidPluginManager>();
  if (!gInstance) gInstance = Object::Create(kObjectName).Add<UserIdAndroidPluginManager>();
  // The plugin finds the object by its name, which must therefore be unique.
  Object& object = gInstance->Owner();
  // With instance id 42 the name becomes "UserIdAndroidPluginManager_42". Renaming happens before
  // the manager is handed out, so requests made through `instance` carry the final name.
  object.SetName(fmt::format("{}_{}", kObjectName, object.InstanceId())).KeepAcrossScenes();
  return *gInstance;
}

void UserIdAndroidPluginManager::PluginGetGaid() {
  if (auto* plugin = PluginOrError(OnSubmitGaidError)) plugin->GetGaid(Owner().Name());
}

void UserIdAndroidPluginManager::PluginGetAppset() {
  if (auto* plugin = PluginOrError(OnSubmitAppSetIdError)) plugin->GetAppSetId(Owner().Name());
}

void UserIdAndroidPluginManager::PluginGetContent() {
  if (auto* plugin = PluginOrError(OnSubmitBriskoError))
    plugin->GetValue(Owner().Name(), "key.userId");
}

void UserIdAndroidPluginManager::OnMessage(std::string_view name, const std::string& value) {
  // The pairs hold references to the member events, so raising one reaches the listeners attached
  // to this manager. The strings must equal the plugin's message names exactly.
  const std::pair<std::string_view, const Answer&> answers[] = {
      {"SubmitGaid", OnSubmitGaid},
      {"SubmitGaidError", OnSubmitGaidError},
      {"SubmitAppSetId", OnSubmitAppSetId},
      {"SubmitAppSetIdError", OnSubmitAppSetIdError},
      {"SubmitBriskoData", OnSubmitBriskoData},
      {"SubmitBriskoError", OnSubmitBriskoError}};
  for (const auto& [message, answer] : answers) {
    // A name that is not in the table is dropped silently.
    if (message == name) answer.Raise(value);
  }
}

}  // namespace HvKit::UserId
