#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "sdk/util/text_map.h"

namespace BriskoSDK {

struct VpnResponse;

/// A parameter of an app-analytics event: a text or a number.
struct Parameter {
  std::string name;
  hx::Json value;
};
using ParameterList = std::vector<Parameter>;

/// One paid showing of an ad.
struct AdImpression {
  std::string platform;
  std::string source;
  std::string placementID;
  std::string placementType;
  double payableAmount = 0;
  std::string precision;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  std::string calledFrom;
  std::string userId;
  std::string idfv;
  std::string idfa;
  std::optional<std::string> isHT;
  std::string bkImpressionId;
  int32_t free_space = 0;
};

/// The contract of the analytics unit; this base does nothing. The type of an event's data chooses
/// its destination. While the player is blocked for fraud, only forced events pass.
class AnalyticsBase : public hx::Asset {
 public:
  bool IsInitialized() const { return _isInitialized; }
  virtual void Initialize(hx::Component& /*routineHost*/) {}

  // To the app-analytics service, at once, with "timeSinceStart" added.
  void LogEvent(const std::string& eventName) { LogAppEvent(eventName, TextMap{}, false); }
  void LogEvent(const std::string& eventName, const TextMap& data, bool isForce = false) {
    LogAppEvent(eventName, data, isForce);
  }
  void LogEvent(const std::string& eventName, const ParameterList& data, bool isForce = false) {
    LogAppEvent(eventName, data, isForce);
  }
  /// To the rewards platform, through the stored queue. Pass an enum as its number.
  void LogEvent(const std::string& eventName, const hx::JsonObject& data, bool isForce = false) {
    LogPlatformEvent(eventName, data, isForce);
  }

  // To both destinations.
  /// For an ad network used without mediation. Reads only the unit, format, amount and precision.
  virtual void LogCustomAdImpression(const std::string& /*eventKey*/, const AdImpression&) {}
  virtual void LogAdImpression(const std::string& /*eventKey*/, const AdImpression&) {}
  /// Logs "vpn_found" when a VPN was detected.
  virtual void LogVPN(bool /*isVpnDetected*/, bool /*vdValue*/, const VpnResponse&,
                      const std::string& /*vpnInterfaceName*/, const TextMap& /*identifiers*/,
                      const TextMap& /*consentData*/) {}

  // Accepted, and sent nowhere.
  virtual void LogCustomStats(const TextMap& /*stats*/, const std::string& /*pname*/) {}
  virtual void LogPurchaseEvent(const std::string& /*productId*/,
                                const std::string& /*transactionID*/) {}
  virtual void SetUserProperty(const std::string& /*property*/, int32_t /*value*/) {}
  virtual void SetUserProperty(const std::string& /*property*/, float /*value*/) {}

  virtual void SetUserId(const std::string& /*userId*/) {}
  virtual void SetUserProperty(const std::string& /*property*/, const std::string& /*value*/) {}
  virtual TextMap GetUserProperties() const { return {}; }
  virtual void SetTestGroupVariant(const std::string& /*group*/, const std::string& /*variant*/) {}
  void SetTestGroupVariants(const TextMap& variants) {
    for (const auto& [group, variant] : variants) SetTestGroupVariant(group, variant);
  }
  /// One {"group", "variant"} map per test group.
  virtual std::vector<TextMap> GetTestGroups() const { return {}; }

 protected:
  virtual void LogAppEvent(const std::string&, const TextMap&, bool /*isForce*/) {}
  virtual void LogAppEvent(const std::string&, const ParameterList&, bool /*isForce*/) {}
  virtual void LogPlatformEvent(const std::string&, const hx::JsonObject&, bool /*isForce*/) {}

  bool _isInitialized = false;
};

}  // namespace BriskoSDK
