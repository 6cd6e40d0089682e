/*
 * Runs three identifier getters and combines their values for requests. `Init` creates them,
 * starts them and then raises `OnSet`, which means that retrieval has begun, not that any value is
 * there; `IsGettersDone` tells when all have finished. Regaining focus starts retrieval again.
 */
#include "sdk/identity/user_id_controller.h"

#include <algorithm>

#include "base/text.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/identifier_map.h"

using namespace HvKit::UserId;

bool UserIdController::IsIdValid(std::string_view id) {
  // "00000000-0000" is invalid and "0a-00" is valid, because of the "a". An empty id is invalid
  // too.
  return id.find_first_not_of(" -0") != std::string_view::npos;
}

void UserIdController::Init(bool isConsentBriskoGmbh) {
  _isConsentBriskoGmbh = isConsentBriskoGmbh;
  _identifiers.clear();
  // The order must follow `Kind`, whose values are used as indexes: user id 0, advertising id 1,
  // app set id 2.
  _identifiers.push_back(std::make_unique<ContentReaderUserid>());
  _identifiers.push_back(std::make_unique<GaidUserId>());
  _identifiers.push_back(std::make_unique<AppsetUserId>());
  RetrieveAll();
  OnSet.Raise();
}

void UserIdController::RetrieveAll() {
  for (const auto& getter : _identifiers) getter->Retrieve();
}

void UserIdController::OnFocus(bool focused) {
  constexpr double kStartUpSeconds = 3;
  // Focus gained at 2 seconds is ignored; at 4 seconds, with the kit initialised, it asks again.
  if (focused && BriskoSDK::BriskoMeta::IsInitialized() && hx::Time::Now() > kStartUpSeconds) {
    RetrieveAll();
  }
}

std::string UserIdController::ValueOf(Kind kind) const {
  // The empty check prevents indexing before `Init` has filled the list.
  return _identifiers.empty() ? "" : _identifiers[kind]->Value();
}

std::string UserIdController::Gaid() const {
  const std::string id = ValueOf(kAdvertisingId);
  return IsIdValid(id) ? id : "";
}

bool UserIdController::IsAdsAllowedByUserid() const {
  // Tests only for blankness, so an id of zeros passes here although `IsIdValid` rejects it.
  return !_identifiers.empty() && !hx::IsBlank(_identifiers[kUserId]->Value());
}

bool UserIdController::IsGettersDone() const {
  return !_identifiers.empty() && std::all_of(_identifiers.begin(), _identifiers.end(),
                                              [](const auto& getter) { return getter->IsDone(); });
}

bool UserIdController::IsHasAnyValidId() const {
  // Stays false while any getter is running, even if another already holds a valid id.
  return IsGettersDone() &&
         std::any_of(_identifiers.begin(), _identifiers.end(),
                     [](const auto& getter) { return IsIdValid(getter->Value()); });
}

BriskoSDK::TextMap UserIdController::GetIdentifiers(bool isOldGaidName,
                                                    bool isUserIdUnderscore) const {
  // Only the advertising id is filtered for validity; the other two go out as retrieved, and a
  // missing one as an empty text.
  return BriskoSDK::IdentifierMap(isOldGaidName, isUserIdUnderscore, Gaid(), UserId(), AppSetId());
}
