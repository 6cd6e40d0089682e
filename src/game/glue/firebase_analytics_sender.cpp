/*
 * Copies the text map into a JSON object and logs it as one event; when no app-analytics service
 * is found, the event is dropped.
 */
#include "game/glue/firebase_analytics_sender.h"

#include "platform/app_analytics.h"
#include "platform/services.h"

void FirebaseAnalyticsSender::SubmitCustomStats(const BriskoSDK::TextMap& stats,
                                                const std::string& eventName) {
  auto* analytics = platform::Find<platform::AppAnalytics>();
  if (!analytics) return;
  hx::JsonObject parameters;
  for (const auto& [name, value] : stats) parameters[name] = value;
  analytics->LogEvent(eventName, parameters);
}
