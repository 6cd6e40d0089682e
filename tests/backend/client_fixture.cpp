/*
 * Runs one app around the backend client and reads back what its backend received. The constructor
 * launches with an empty remote config, and StartUp then steps frames until the status call has
 * completed. Sent filters the app's request record by the end of the path, and the body, tracked
 * and uploaded views are parsed from its result.
 */
#include "client_fixture.h"

#include "content/backend/backend_client.h"
#include "content/kit/core_features.h"
#include "content/kit/kit.h"
#include "engine/scene/scenes.h"

namespace BriskoApi {

using namespace hx;

ClientTest::ClientTest() {
  app::SettingsFile settings = app::LoadSettings("");
  settings.values.Set("remoteConfig", JsonObject{});
  Launch(std::move(settings));
}

void ClientTest::Launch(app::SettingsFile settings) {
  // Emplacing ends the previous app before the new one starts, while the folder stays the same, so
  // what one launch saved is there for the next.
  app.emplace(app::Launch{_folder.Path(), std::move(settings)});
  // Being the first, it is the scene that the app starts with.
  Scenes::Register("ClientOnly", [] {
    content::Kit kit;
    content::AddUserService(kit);
    content::AddCoreComponents(kit);
    content::AddCorePanels(kit);
    content::AddBackendClient(kit);
    kit.AddMetaComponent<BriskoSDK::BKMetaComponentConfig, FraudSwitch>("FraudSwitch");
    kit.AddBarePanel("Bystander", content::kPopupPanel);
  });
  app->Start(/*isHeadless=*/true);
}

// Launch takes the settings by value, so they outlive the app they come from, which is destroyed
// inside it.
void ClientTest::Relaunch() { Launch(app->Settings()); }

// The text is parsed as JSON, so a string needs its own quotes: "\"DE\"", not "DE".
void ClientTest::Set(const std::string& pointer, std::string_view json) {
  app->ChangeSetting(pointer, Json::Parse(json));
}

void ClientTest::StartUp() {
  _host.Step();
  ASSERT_TRUE(_host.WaitUntil([] { return Service().IsStatusComplete(); }, 30));
  Wait(1);
}

BriskoSDK::APIService& ClientTest::Service() { return *Assets::Find<BriskoSDK::APIService>(); }

JsonArray ClientTest::Sent(std::string_view pathEnd) {
  Engine::Current().Settle();
  JsonArray requests = app->Backend().Requests().AsArray();
  // This prunes a copy; the backend's own record stays whole for later calls.
  std::erase_if(requests,
                [&](const Json& sent) { return !sent["path"].AsText().ends_with(pathEnd); });
  return requests;
}

// The count check doesn't stop the test: with no request, at(0) throws, and with several the first
// is parsed.
Json ClientTest::BodyOf(std::string_view pathEnd) {
  const JsonArray requests = Sent(pathEnd);
  EXPECT_EQ(requests.size(), 1u) << pathEnd;
  return Json::Parse(requests.at(0)["body"].AsText());
}

JsonArray ClientTest::Tracked(std::string_view payload) {
  JsonArray events;
  for (const Json& request : Sent("track-event")) {
    const Json event = Json::Parse(request["body"].AsText());
    if (event.Find(payload)) events.push_back(event);
  }
  return events;
}

// The event is JSON inside a JSON string, hence two parses. Requests answered with another status
// than 200 are left out, so failed attempts don't count.
JsonArray ClientTest::Uploaded(std::string_view name) {
  JsonArray events;
  for (const Json& request : Sent("events")) {
    const Json event = Json::Parse(Json::Parse(request["body"].AsText())["message"].AsText());
    if (event["event"] == name && request["status"] == 200) events.push_back(event);
  }
  return events;
}

}  // namespace BriskoApi
