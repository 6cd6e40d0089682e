#pragma once

#include <memory>
#include <string>

#include "sdk/core/bk_service.h"
#include "sdk/identity/user_settings.h"
#include "sdk/util/text_map.h"

class UserIdController;

namespace BriskoSDK {

class IBackendService;
class UserCentricsController;

/// The user's identifiers and consent. It completes as soon as consent is decided: whoever needs
/// identifiers also waits for `IsGettersDone`. Until then texts are empty and flags false.
class UserService final : public BKService {
 public:
  UserService();
  ~UserService() override;

  /// When unset, `Initialize` looks it up through the root.
  hx::Ref<IBackendService> _apiService;
  UserSettings _default_settings;

  void Initialize() override;
  void UpdateFromRemoteConfig(const std::string& jsonData) override;
  std::string GetDefaultConfigJson() const override;

  /// The consent controller; none before `Initialize`.
  hx::Ref<BriskoSDK::UserCentricsController> UserCentricsController() const;

  /// Where the service's routines run. Only after `Initialize`.
  hx::Component& RoutineHost() const;

  /// The backend's id for this user, or else the one that the companion app published.
  std::string UserId() const;
  /// The advertising id, if the user allows the platform to have it.
  std::string IDFA() const;
  /// The app-set id.
  std::string Idfv() const;
  /// Whether the backend trusts this user highly.
  bool IsHT() const;

  bool IsConsentSet() const;
  /// Whether every advertising provider is consented.
  bool HasUserConsent() const;
  bool IsCPPAOptedOut() const;

  bool IsGettersDone() const;
  bool IsAdsAllowedByUserid() const;
  bool IsHasAnyValidId() const;

  /// "googleAdId" or "gaid" (whatever the consent), "user_id" or "userId", and "idfv".
  TextMap GetIdentifiers(bool isOldGaidName, bool isUserIdUnderscore) const;
  /// {"c_adv": "true" or "false"} once consent is set, and empty before.
  TextMap GetConsentDataParamsDict() const;

 private:
  void OnConsentSet();
  void OnUserIdSet();

  UserSettings _settings;
  std::unique_ptr<BriskoSDK::UserCentricsController> _userCentricsController;
  hx::Ref<UserIdController> _userIdController;
};

}  // namespace BriskoSDK
