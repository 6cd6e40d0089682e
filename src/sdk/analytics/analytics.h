#pragma once

#include "sdk/analytics/analytics_base.h"
#include "sdk/analytics/event_queue.h"
#include "sdk/analytics/event_schemas.h"

namespace BriskoSDK {

/// Feeds the app-analytics service and the rewards platform's event queue, and keeps the user
/// properties and test groups that go with every upload.
class Analytics final : public AnalyticsBase {
 public:
  std::vector<EventSchemaFile> _eventSchemaJsonFiles;

  /// Whether the fraud detector has blocked the player.
  static bool IsFraudBlocked();

  void Initialize(hx::Component& routineHost) override;

  void LogCustomAdImpression(const std::string& eventKey, const AdImpression& ad) override;
  void LogAdImpression(const std::string& eventKey, const AdImpression& ad) override;
  void LogVPN(bool isVpnDetected, bool vdValue, const VpnResponse& vpnResponse,
              const std::string& vpnInterfaceName, const TextMap& identifiers,
              const TextMap& consentData) override;

  void SetUserId(const std::string& userId) override;
  using AnalyticsBase::SetUserProperty;
  void SetUserProperty(const std::string& property, const std::string& value) override;
  TextMap GetUserProperties() const override { return _userProperties; }
  void SetTestGroupVariant(const std::string& group, const std::string& variant) override;
  std::vector<TextMap> GetTestGroups() const override;

 private:
  void LogAppEvent(const std::string& eventName, const TextMap& data, bool isForce) override;
  void LogAppEvent(const std::string& eventName, const ParameterList& data, bool isForce) override;
  void LogPlatformEvent(const std::string& eventName, const hx::JsonObject& data,
                        bool isForce) override;

  hx::Ref<hx::Component> _routineHost;
  EventSchemas _eventSchemas;
  EventQueue _eventQueue;
  TextMap _userProperties;
  TextMap _testGroups;
};

}  // namespace BriskoSDK
