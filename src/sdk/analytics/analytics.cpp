/*
 * Routes events to two destinations by the type of their data. Text maps and parameter lists go
 * straight to the app-analytics service, while JSON objects are shaped by their schema, stored in
 * the event queue and uploaded by a routine on the host given to Initialize. Unforced events are
 * dropped while the player is blocked for fraud. User properties and test groups are kept in
 * memory for the getters to hand out.
 */
#include "sdk/analytics/analytics.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "platform/app_analytics.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sdk/analytics/fraud_block.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/core_service.h"
#include "sdk/identity/user_centrics_controller.h"

using namespace hx;

namespace BriskoSDK {
namespace {

float SecondsSinceStart() { return static_cast<float>(Time::Real()); }

// A missing service makes Get throw; the catch turns that, like a failure in LogEvent, into a
// logged error, so callers of the app-event path go on.
void SendToAppAnalytics(const std::string& eventName, JsonObject parameters, Json timeSinceStart) {
  parameters.Set("timeSinceStart", std::move(timeSinceStart));
  try {
    platform::Get<platform::AppAnalytics>().LogEvent(eventName, parameters);
  } catch (const std::exception& error) {
    BriskoMeta::LogError(std::string("Failed to log event: ") + error.what());
  }
}

bool IsPlatformQueueEnabled() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  const Ref<CoreService> core = root ? root->coreService() : nullptr;
  // Without a root or core service there are no settings to forbid it, so early events are queued.
  return !core || core->Settings().isAnalyticsEnabled;
}

}  // namespace

bool Analytics::IsFraudBlocked() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  const Ref<IFraudBlock> detector = root ? root->GetHandler<IFraudBlock>() : nullptr;
  return detector && detector->IsBlocked();
}

void Analytics::Initialize(Component& routineHost) {
  _routineHost = routineHost;
  _eventQueue.LoadEventQueue();
  _eventSchemas.LoadEventSchemas(_eventSchemaJsonFiles);
  LogEvent("sdk_analytics_initialized", TextMap{{"version", platform::App().version}});
  _isInitialized = true;
}

void Analytics::LogAppEvent(const std::string& eventName, const TextMap& data, bool isForce) {
  if (!isForce && IsFraudBlocked()) return;
  JsonObject parameters;
  for (const auto& [name, text] : data) parameters.Set(name, text);
  // The time goes as text here, like the map's other values; the parameter-list overload sends it
  // as a number.
  SendToAppAnalytics(eventName, std::move(parameters), ToText(SecondsSinceStart()));
}

void Analytics::LogAppEvent(const std::string& eventName, const ParameterList& data, bool isForce) {
  if (!isForce && IsFraudBlocked()) return;
  JsonObject parameters;
  for (const Parameter& parameter : data) parameters.Set(parameter.name, parameter.value);
  SendToAppAnalytics(eventName, std::move(parameters), double{SecondsSinceStart()});
}

void Analytics::LogPlatformEvent(const std::string& eventName, const JsonObject& data,
                                 bool isForce) {
  if ((!isForce && IsFraudBlocked()) || !IsPlatformQueueEnabled()) return;

  JsonObject event = _eventSchemas.ValidateAndTransformParameters(eventName, data);
  event.Set("event", eventName);
  event.Set("timestamp", WallClock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ"));
  const EventSchema* schema = _eventSchemas.Find(eventName);
  if (schema && !schema->eventType.empty()) event.Set("event_type", schema->eventType);

  // Storing comes before sending, so with no host yet the event waits in the queue for a later
  // pass.
  _eventQueue.Append(Json(std::move(event)).Dump());
  if (_routineHost) _routineHost->StartRoutine(_eventQueue.TryProcessQueue());
}

void Analytics::SetUserId(const std::string& userId) {
  platform::Get<platform::AppAnalytics>().SetUserId(userId);
}

void Analytics::SetUserProperty(const std::string& property, const std::string& value) {
  // Setting att_status skips the flush, so a flush that sets it through this object does not call
  // itself again.
  if (property != "att_status") UserCentricsController::FlushPendingAttStatusUserProperty(this);
  platform::Get<platform::AppAnalytics>().SetUserProperty(property, value);
  if (!property.empty()) _userProperties.Set(property, value);
}

void Analytics::SetTestGroupVariant(const std::string& group, const std::string& variant) {
  if (!group.empty()) _testGroups.Set(group, variant);
}

std::vector<TextMap> Analytics::GetTestGroups() const {
  std::vector<TextMap> groups;
  for (const auto& [group, variant] : _testGroups) {
    groups.push_back({{"group", group}, {"variant", variant}});
  }
  return groups;
}

}  // namespace BriskoSDK
