#include "sdk/identity/user_service.h"

#include "sdk/config/remote_settings.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/identifier_map.h"
#include "sdk/identity/user_centrics_controller.h"
#include "sdk/identity/user_id_controller.h"

using namespace hx;

namespace BriskoSDK {

UserService::UserService() = default;
UserService::~UserService() = default;

void UserService::UpdateFromRemoteConfig(const std::string& jsonData) {
  _settings = _default_settings;
  MergeRemoteSettings(_settings, jsonData, "User");
}

std::string UserService::GetDefaultConfigJson() const { return ToJson(_default_settings).Dump(); }

void UserService::Initialize() {
  if (serviceObject) _userIdController = serviceObject->Get<UserIdController>();
  if (!_userIdController) return OnInitializationFailed("its object has no UserIdController");
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  if (!_apiService && root) _apiService = root->GetService<IBackendService>(false);

  _userIdController->OnSet.Add(this, &UserService::OnUserIdSet);
  _userCentricsController = std::make_unique<BriskoSDK::UserCentricsController>();
  _userCentricsController->OnSet.Add(this, &UserService::OnConsentSet);
  _userCentricsController->Init(_settings, _apiService, RoutineHost());
}

void UserService::OnConsentSet() {
  _userCentricsController->OnSet.Remove(this, &UserService::OnConsentSet);
  _userIdController->Init(_userCentricsController->GetConsentBriskoGmbh());
}

void UserService::OnUserIdSet() {
  _userIdController->OnSet.Remove(this, &UserService::OnUserIdSet);
  OnInitializationSuccess();
}

Ref<UserCentricsController> UserService::UserCentricsController() const {
  return _userCentricsController.get();
}

Component& UserService::RoutineHost() const { return *_userIdController; }

std::string UserService::UserId() const {
  std::string id = _apiService ? _apiService->BackendUserId() : "";
  return id.empty() && _userIdController ? _userIdController->UserId() : id;
}

std::string UserService::IDFA() const {
  const bool isAllowed = _userCentricsController && _userCentricsController->GetConsentBriskoGmbh();
  return isAllowed && _userIdController ? _userIdController->IDFA() : "";
}

std::string UserService::Idfv() const { return _userIdController ? _userIdController->Idfv() : ""; }

bool UserService::IsHT() const { return _apiService && _apiService->IsHighlyTrusted(); }

bool UserService::IsConsentSet() const {
  return _userCentricsController && _userCentricsController->IsLoaded();
}

bool UserService::HasUserConsent() const {
  return _userCentricsController && _userCentricsController->IsConsentAdsCustom();
}

bool UserService::IsCPPAOptedOut() const {
  return _userCentricsController && _userCentricsController->IsCPPAOptedOut();
}

bool UserService::IsGettersDone() const {
  return _userIdController && _userIdController->IsGettersDone();
}

bool UserService::IsAdsAllowedByUserid() const {
  return _userIdController && _userIdController->IsAdsAllowedByUserid();
}

bool UserService::IsHasAnyValidId() const {
  return _userIdController && _userIdController->IsHasAnyValidId();
}

TextMap UserService::GetIdentifiers(bool isOldGaidName, bool isUserIdUnderscore) const {
  if (!_userIdController) return IdentifierMap(isOldGaidName, isUserIdUnderscore, "", "", "");
  const bool isStatusComplete = _apiService && _apiService->IsStatusComplete();
  return IdentifierMap(isOldGaidName, isUserIdUnderscore, _userIdController->Gaid(),
                       isStatusComplete ? UserId() : _userIdController->UserId(), Idfv());
}

TextMap UserService::GetConsentDataParamsDict() const {
  if (!IsConsentSet()) return {};
  return {{"c_adv", HasUserConsent() ? "true" : "false"}};
}

}  // namespace BriskoSDK
