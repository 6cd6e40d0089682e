// Tracked events, which go to the game API, and analytics events, which have a host of their own.

#include <fmt/core.h>

#include "backend/bk_api.h"
#include "backend/new_request.h"
#include "backend/score_sender_utils.h"
#include "base/clock.h"
#include "brisko/gameapi/game-events.pb.h"
#include "engine/net/http.h"
#include "platform/device.h"
#include "platform/services.h"
#include "protocol/time.h"
#include "protocol/wire.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/brisko_meta_setting.h"
#include "sdk/core/core_service.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_service.h"

namespace BriskoApi {
namespace {

using namespace hx;
using namespace BriskoSDK;
using brisko::gameapi::events::GameEvent;

/// "Android OS 13" gives the name "Android" and the version "OS 13".
std::pair<std::string, std::string> SystemNameAndVersion(const platform::DeviceFacts& device) {
  const std::string& text = device.systemDescription;
  // Only the first blank splits, so later ones stay in the version: "iOS 17 beta" gives "iOS" and
  // "17 beta".
  const size_t blank = text.find(' ');
  if (blank != text.npos) return {text.substr(0, blank), text.substr(blank + 1)};
  // With no blank the text is not used at all. The name then comes from the system's enum, where
  // whatever is not iOS counts as Android, and the version stays empty.
  return {device.system == platform::OperatingSystem::Ios ? "iOS" : "Android", ""};
}

// Yields an empty token while the root or its core service does not exist; the upload is then
// still sent, with an empty header value.
std::string AnalyticsToken() {
  const auto root = BriskoMeta::Existing();
  return root && root->coreService() ? root->coreService()->Settings().analyticsToken : "";
}

std::string UploadError(const HttpResponse& response) {
  const std::string error =
      fmt::format("[LogEvent] Error: HTTP/{} {}", response.status, response.error);
  // After a connection error there is no answer to quote, so a fixed phrase stands in for the
  // body. An empty body from a server that did answer leaves out the "Response" part altogether.
  const bool hasAnswer = response.result != HttpResult::ConnectionError;
  const std::string answer = hasAnswer ? response.body : "No response body";
  return answer.empty() ? error : error + "\nResponse: " + answer;
}

}  // namespace

// The session is a parameter because the tracker also reports the end of the previous session,
// under that session's id. The time stamp is taken here, so it tells when the event was built and
// not when it was sent.
GameEvent BKAPI::BuildGameEvent(const std::string& sessionId) const {
  auto event = NewRequest<GameEvent>();
  event.set_session_id(sessionId);
  event.set_platform(Platform());
  FillUserIds(*event.mutable_user());
  *event.mutable_event_timestamp() = protocol::ToTimestamp(WallClock::UtcNow());
  return event;
}

// Sent once; a failure is logged and goes no further, so callers cannot react to it.
void BKAPI::TrackEvent(const GameEvent& event) {
  StartRoutine(Post<Requests::Empty::EmptyResponse>(
      "webhooks/games/track-event", protocol::ToJson(event), /*attempts=*/1, nullptr, &LogError));
}

void BKAPI::LogEvent(const JsonObject& eventData, Action onSuccess, OnError onError) {
  StartRoutine(LogEventRoutine(eventData, std::move(onSuccess), std::move(onError)));
}

void BKAPI::LogEvent(const std::string& eventText, Action onSuccess, OnError onError) {
  const auto json = Json::TryParse(eventText);
  // Valid JSON that is not an object is wrapped too: the text [1,2] becomes an object whose
  // "message" is "[1,2]". Such an event has no "event" key, so its `event_type` comes out empty.
  LogEvent(json && json->IsObject() ? json->AsObject() : JsonObject{{"message", eventText}},
           std::move(onSuccess), std::move(onError));
}

// The root, analytics, the consent controller, the device and the tracker may each be absent, and
// an empty or default value then takes their place. Limited ad tracking is not asked of the system
// but inferred from an empty `Idfa()`, and is sent as the text "true" or "false".
JsonObject BKAPI::BuildCommonParams(const JsonObject& eventData) const {
  const auto root = BriskoMeta::Existing();
  const auto analytics = FindAnalytics();
  const auto consent = _userService ? _userService->UserCentricsController() : nullptr;
  const auto* phone = platform::Find<platform::Device>();
  const platform::DeviceFacts device = phone ? phone->Facts() : platform::DeviceFacts();
  const platform::AppInfo app = platform::App();
  const auto [systemName, systemVersion] = SystemNameAndVersion(device);
  const Json* name = eventData.Find("event");
  return {
      {"session_id", _eventTracker ? _eventTracker->SessionId() : ""},
      {"package_id", app.packageId},
      {"game_version", app.version},
      {"sdk_version", root && root->briskoMetaSetting ? root->briskoMetaSetting->VERSION : ""},
      {"idfa", Idfa()},
      {"idfv", Idfv()},
      {"user_id", userId},
      {"event_type", name ? name->ToDisplayText() : ""},
      {"operating_system", systemName},
      {"operating_system_version", systemVersion},
      {"is_limited_ad_tracking", Idfa().empty() ? "true" : "false"},
      {"country", consent ? consent->CountryCode() : ""},
      {"city", consent ? consent->RegionCode() : ""},  // as fine as the location gets
      {"device_language", platform::LanguageName(device.language)},
      {"mobile_brand_name", device.model},
      {"mobile_marketing_name", device.name},
      {"user_properties", ToJson(analytics ? analytics->GetUserProperties() : TextMap())},
      {"user_experiments", ToJson(analytics ? analytics->GetTestGroups() : std::vector<TextMap>())},
  };
}

// The parameters are taken by value because the coroutine keeps them in its frame. A reference to
// a caller's callback could dangle by the time the answer arrives.
Routine BKAPI::LogEventRoutine(JsonObject eventData, Action onSuccess, OnError onError) {
  JsonObject merged = BuildCommonParams(eventData);
  ScoreSenderUtils::Add(merged, eventData);
  // The body is JSON inside JSON: the merged object is dumped to text, and that text becomes the
  // string under "message". An object {"a":1} thus travels as {"message":"{\"a\":1}"}.
  const HttpRequest request{
      .method = HttpMethod::Post,
      .url = eventsUrl,
      .headers = {{"Content-Type", "application/json"}, {"x-api-token", AnalyticsToken()}},
      .body = Json(JsonObject{{"message", Json(merged).Dump()}}).Dump()};

  const HttpResponse response = co_await Http::Fetch(request);
  // One of the two callbacks is called for each answer. A failed upload is not repeated here; the
  // log and the caller get the same text.
  if (response.IsSuccess()) {
    onSuccess();
  } else {
    const std::string error = UploadError(response);
    LogError(error);
    onError(error);
  }
}

}  // namespace BriskoApi
