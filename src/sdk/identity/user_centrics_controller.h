#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "platform/consent_platform.h"

namespace BriskoSDK {

class AnalyticsBase;
class IBackendService;
struct UserSettings;

/// Turns the consent platform's answers into the consent facts that everyone else reads, and shows
/// its sheet when the platform asks for consent. Frame thread only, like the platform's answers.
class UserCentricsController final : public hx::Tracked {
 public:
  static constexpr int MAX_INIT_RETRIES = 3;
  static constexpr int INITIAL_RETRY_DELAY_MS = 1000;
  static constexpr std::string_view NAME_Brisko_GmbH = "Brisko GmbH";

  /// Consent has been decided for the first time.
  hx::Event<> OnSet;
  /// The consent facts have been worked out anew.
  hx::Event<> OnChanged;

  /// After three failed attempts consent counts as decided, with nothing in the list.
  void Init(const UserSettings& userConfig, hx::Ref<IBackendService> apiService,
            hx::Component& routineHost);
  // Both show the consent sheet again.
  void OnClickPrivacyButton() { ShowFirstLayer(); }
  void OnClickCPPAButton() { ShowFirstLayer(); }

  bool IsUpdated() const { return _isUpdated; }
  bool IsLoaded() const { return (_consents || _isAcceptAll) && _isUpdated; }
  /// No consent regime applies here, so every provider counts as consented.
  bool IsAcceptAll() const { return _isAcceptAll; }
  bool IsGdprRegion() const { return _isGdprRegion; }
  bool IsCcpaRegion() const { return _isCcpaRegion; }
  const std::string& CountryCode() const { return _location.countryCode; }
  const std::string& RegionCode() const { return _location.regionCode; }
  const std::optional<platform::ServiceConsents>& Consents() const { return _consents; }

  // Providers. Each is true under accept-all, and false before there is a list.

  /// Whether no advertising provider is refused.
  bool IsConsentAdsCustom() const;
  bool GetConsentByName(std::string_view name) const;
  bool GetConsentBriskoGmbh() const { return GetConsentByName(NAME_Brisko_GmbH); }
  bool GetConsentFacebook() const { return GetConsentByName("Facebook SDK"); }
  bool IsConsentFacebook() const;
  bool GetConsentFirebase() const;
  bool GetConsentAmazon() const;
  bool GetAteFlag() const { return GetConsentByName("Facebook Audience Network"); }
  bool GetConsentLiveRamp() const;

  // The first matching entry of the list, or null.
  const platform::ServiceConsent* GetServiceConsentByName(std::string_view name) const;
  const platform::ServiceConsent* GetServiceConsentByTemplate(std::string_view templateId) const;
  const platform::ServiceConsent* GetServiceConsentByPartname(std::string_view partname) const;
  const platform::ServiceConsent* GetServiceConsent(std::string_view templateId) const;

  // TCF vendors and CCPA. Accept-all has no bearing on these.
  bool GetConsentByVendorID(int vendorId) const;
  /// `vendorName` is a lower-case piece of the name.
  bool GetConsentByVendorName(std::string_view vendorName) const;
  bool IsCPPAOptedOut() const;
  static const std::optional<platform::TcfData>& TCFData();
  static std::string TCFString();

  /// Sets the user property "att_status" when the app-tracking status has a new value.
  static void FlushPendingAttStatusUserProperty(hx::Ref<AnalyticsBase> analytics);

 private:
  void StartAttempt();
  void OnPlatformError(const std::string& message);
  void OnPlatformReady(const platform::ConsentReadyStatus& status);
  void Decide(const platform::ConsentReadyStatus& status);
  void EnterOfflineMode();
  void ShowFirstLayer();
  void SubscribeToChanges();
  void UpdateServices(const platform::ServiceConsents& consents);
  void ReportConsentStats() const;
  void _OnServicesUpdated();
  void OnTcfData(const std::optional<platform::TcfData>& data);
  void AnnounceChange();
  bool IsConsented(const platform::ServiceConsent* entry) const;

  std::string _rulesetId;
  hx::Ref<hx::Component> _routineHost;
  std::optional<platform::ServiceConsents> _consents;
  platform::ConsentReadyStatus::Location _location;
  int _initRetryCount = 0;
  bool _isUpdated = false;
  bool _isAcceptAll = false;
  bool _isGdprRegion = false;
  bool _isCcpaRegion = false;
  bool _isInitializing = false;
  bool _isContinueInitCalled = false;
  bool _isSetRaised = false;
  bool _isSubscribed = false;
};

}  // namespace BriskoSDK
