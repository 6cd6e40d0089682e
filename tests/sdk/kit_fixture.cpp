#include "sdk/kit_fixture.h"

#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/settings.h"
#include "sdk/identity/user_id_controller.h"
#include "standin/stand_ins.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

standin::StandIns& StandIns() { return *Engine::Find<standin::StandIns>(); }

}  // namespace

// Records the event before the outcome is chosen, so failed and ignored uploads are listed too.
// Ignore calls neither callback, like a request that gets no answer.
void FakeBackend::UploadEvent(JsonObject eventData, Action onSuccess, TextCallback onError) {
  uploads.emplace_back(eventData);
  const Upload outcome = onUpload(eventData);
  if (outcome == Upload::Confirm) onSuccess();
  if (outcome == Upload::Fail) onError("refused");
}

void FakeBackend::CheckVPN(Component&, const TextMap&, const TextMap&, TextCallback onSuccess,
                           TextCallback onError, bool, bool) {
  ++checkCount;
  checkAnswer ? onSuccess(*checkAnswer) : onError("no connection");
}

KitFixture::KitFixture() {
  Engine::Use<platform::Settings>().values = Json::Parse(R"({
    "app": {"companyName": "Tarsen Games", "packageId": "example.game", "version": "2.1"},
    "remoteConfig": {}, "standins": {}})");
  Engine::Install<standin::StandIns>(folder.Path(), true, standin::Desktop{}, JsonObject{});
  core.uiGameEvent = uiEvents;
  core.analytics = analytics;
  // The loopback address keeps the connection probe on this machine.
  core.probeTargets.pingAddresses = {"127.0.0.1"};
  core.studioSupportEmail = "studio@example.test";
  core.otherSupportEmail = "other@example.test";
}

void KitFixture::Set(std::string_view pointer, Json value) {
  Json& settings = Engine::Use<platform::Settings>().values;
  settings.SetAt(pointer, std::move(value));
  StandIns().Configure(settings["standins"]);
}

void KitFixture::Perform(std::string_view standIn, const JsonObject& action) {
  StandIns().Perform(standIn, action);
}

UserService& KitFixture::AddUserService() {
  auto& user = AddService<UserService>("UserService");
  user.serviceTemplate =
      hx::Template("User", [](Object& object) { object.Add<UserIdController>(); });
  return user;
}

void KitFixture::Launch() {
  Build([this] {
    root = Object::Create("BriskoSDK").Add<BriskoMeta>();
    root->coreUnit = core;
    root->analytics = analytics;
    root->remoteConfigService = remoteConfig;
    root->_services = _services;
    root->_metaComponents = _components;
  });
}

void KitFixture::Start() {
  // A test that has launched already keeps its root, and this call only waits for it.
  if (!root) Launch();
  if (!engine.WaitUntil(BriskoMeta::IsInitialized))
    throw std::runtime_error("the kit did not start");
}

std::vector<Json> KitFixture::Calls(std::string_view call) const {
  std::vector<Json> found;
  for (const Json& entry : StandIns().Calls()) {
    // Matches the full name, so "vibrator.Vibrate" does not pick up "vibrator.VibrateOneShot".
    if (entry["call"].AsText() == call) found.push_back(entry["arguments"]);
  }
  return found;
}

std::vector<Json> KitFixture::AppEvents(std::string_view name) const {
  std::vector<Json> found;
  for (const Json& event : Calls("analytics.LogEvent")) {
    if (event["name"].AsText() == name) found.push_back(event["parameters"]);
  }
  return found;
}

void KitFixture::Click(std::string_view label) {
  Ref<Button> button;
  const auto isThere = [&] {
    for (const Ref<Label>& text : FindAll<Label>()) {
      // A label outside a button leaves this empty and the search goes on next time. If several
      // match, the last one found is clicked.
      if (text->Text() == label) button = text->Owner().GetInParents<Button>();
    }
    return static_cast<bool>(button);
  };
  if (!engine.WaitUntil(isThere, 2)) throw std::runtime_error("no button " + std::string(label));
  button->Click();
  engine.Wait(0.1);
}

}  // namespace BriskoSDK::test
