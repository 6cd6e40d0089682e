#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class FirebaseMessagingHandler;

/// The settings of push messaging. Only `defaultTopics` has an effect.
class FirebaseMessaging final : public BKMetaComponentConfig {
 public:
  bool autoInitEnabled = true;
  bool requestPermissionOnStart = true;
  std::vector<std::string> defaultTopics;

  void Fields(hx::FieldList& field) override;
  hx::Ref<FirebaseMessagingHandler> GetHandler() const;
};

/// Keeps the push token and the topic subscriptions.
class FirebaseMessagingHandler final : public BKMetaComponent<FirebaseMessaging> {
 public:
  void Initialize() override;
  void Cleanup() override;

  // Neither does anything unless the handler is initialised.
  void SubscribeToTopic(const std::string& topic);
  void UnsubscribeFromTopic(const std::string& topic);

  /// Empty before the first.
  const std::string& GetToken() const { return _token; }
  /// Those that the service has confirmed.
  std::vector<std::string> GetSubscribedTopics() const { return _subscribedTopics; }

 private:
  void OnTokenReceived(const std::string& token) { _token = token; }
  /// No pushed message means anything to the kit.
  void OnMessageReceived(const hx::OrderedMap<std::string>& /*data*/) {}
  void ChangeSubscription(const std::string& topic, bool subscribe);

  std::string _token;
  std::vector<std::string> _subscribedTopics;
};

}  // namespace BriskoSDK
