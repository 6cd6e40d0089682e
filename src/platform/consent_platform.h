#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"

namespace platform {

/// Whether the user lets one provider process their data.
struct ServiceConsent {
  std::string templateId;
  bool status = false;
  /// The provider's display name.
  std::string dataProcessor;
};

using ServiceConsents = std::vector<ServiceConsent>;

struct ConsentReadyStatus {
  struct Location {
    std::string countryCode;
    std::string regionCode;
  };

  bool shouldCollectConsent = false;
  ServiceConsents consents;
  std::optional<Location> location;
};

struct TcfVendor {
  int id = 0;
  std::string name;
  std::optional<bool> consent;

  bool operator==(const TcfVendor&) const = default;
};

struct TcfData {
  std::string tcString;
  std::vector<TcfVendor> vendors;

  bool operator==(const TcfData&) const = default;
};

struct CcpaData {
  bool optedOut = false;
};

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

/// The consent-management platform. It keeps the user's choice across launches.
class ConsentPlatform {
 public:
  struct Options {
    std::string rulesetId;
    /// Passes the choice on to the ad SDKs by itself.
    bool consentMediation = false;
  };

  virtual ~ConsentPlatform() = default;

  virtual void Initialize(const Options& options,
                          hx::Callback<void(const ConsentReadyStatus&)> onReady,
                          hx::Callback<void(const std::string& message)> onError) = 0;
  virtual bool IsInitialized() const = 0;

  /// Nothing outside the reach of that framework.
  virtual void GetTcfData(hx::Callback<void(const std::optional<TcfData>&)> onDone) = 0;
  virtual std::optional<CcpaData> GetCcpaData() const = 0;
  virtual TrackingStatus GetTrackingStatus() const = 0;

  /// Shows the first layer as a sheet, and answers with the user's choice when it closes.
  virtual void ShowFirstLayer(hx::Callback<void(const ServiceConsents&)> onDismiss) = 0;

  hx::Event<const ServiceConsents&> onConsentChanged;
};

}  // namespace platform
