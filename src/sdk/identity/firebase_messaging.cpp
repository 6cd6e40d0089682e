/*
 * Keeps the push token and the confirmed topics in step with the platform's push service.
 * `Initialize` adds the listeners, reports success and only then asks for the default topics,
 * since `ChangeSubscription` ignores calls until the handler is initialised. Both directions of a
 * topic change share that one method, and the list is altered when the outcome arrives, not when
 * the request is made.
 */
#include "sdk/identity/firebase_messaging.h"

#include "base/record.h"
#include "platform/push_messaging.h"
#include "platform/services.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/on_frame_thread.h"

using namespace hx;

namespace BriskoSDK {
namespace {

platform::PushMessaging& Service() { return platform::Get<platform::PushMessaging>(); }

}  // namespace

void FirebaseMessaging::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("autoInitEnabled", autoInitEnabled)("requestPermissionOnStart", requestPermissionOnStart);
  field("defaultTopics", defaultTopics);
}

Ref<FirebaseMessagingHandler> FirebaseMessaging::GetHandler() const {
  return handler.As<FirebaseMessagingHandler>();
}

void FirebaseMessagingHandler::Initialize() {
  try {
    Service().onToken.Add(this, &FirebaseMessagingHandler::OnTokenReceived);
    Service().onMessage.Add(this, &FirebaseMessagingHandler::OnMessageReceived);
  } catch (const std::exception& error) {
    // Returning here also skips the default topics, so a failed start makes no subscription
    // requests.
    return OnInitializationFailed(error.what());
  }
  OnInitializationSuccess();
  for (const std::string& topic : config->defaultTopics) {
    if (!topic.empty()) SubscribeToTopic(topic);
  }
}

void FirebaseMessagingHandler::Cleanup() {
  if (auto* service = platform::Find<platform::PushMessaging>()) {
    service->onToken.Remove(this, &FirebaseMessagingHandler::OnTokenReceived);
    service->onMessage.Remove(this, &FirebaseMessagingHandler::OnMessageReceived);
  }
  // The list is moved out first: outcomes edit `_subscribedTopics`, which must not happen to the
  // vector being looped over. These calls come ahead of the base cleanup because
  // `ChangeSubscription` does nothing on an uninitialised handler.
  for (const std::string& topic : std::exchange(_subscribedTopics, {})) UnsubscribeFromTopic(topic);
  _token.clear();
  BKMetaComponent::Cleanup();
}

void FirebaseMessagingHandler::SubscribeToTopic(const std::string& topic) {
  ChangeSubscription(topic, true);
}

void FirebaseMessagingHandler::UnsubscribeFromTopic(const std::string& topic) {
  ChangeSubscription(topic, false);
}

void FirebaseMessagingHandler::ChangeSubscription(const std::string& topic, bool subscribe) {
  if (!IsInitialized()) return;
  const auto record = [this, topic, subscribe](const platform::Outcome& outcome) {
    if (!outcome.Ok()) {
      const std::string change = subscribe ? "subscribe to" : "unsubscribe from";
      return BriskoMeta::LogError("Failed to " + change + " topic " + topic + ": " +
                                  *outcome.error);
    }
    // Erasing before adding keeps a topic in the list once: confirming "news" twice leaves one
    // entry. The second check of `IsInitialized` drops a subscription confirmed after the handler
    // has stopped.
    std::erase(_subscribedTopics, topic);
    if (subscribe && IsInitialized()) _subscribedTopics.push_back(topic);
  };
  const platform::OnOutcome onDone = OnFrameThread<platform::Outcome>({this, record});
  try {
    subscribe ? Service().Subscribe(topic, onDone) : Service().Unsubscribe(topic, onDone);
  } catch (const std::exception& error) {
    // A request that throws is logged like one that the service refuses, and the list stays as it
    // was.
    record({error.what()});
  }
}

}  // namespace BriskoSDK
