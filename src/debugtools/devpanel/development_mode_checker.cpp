/*
 * Works out whether this user may open the developer panel and publishes the answer, once on
 * enabling and again when the kit reports its start. The second check matters because the answer
 * is false until the kit is initialised.
 */
#include "debugtools/devpanel/development_mode_checker.h"

#include <algorithm>

#include "base/text.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"

using BriskoSDK::BriskoMeta;

namespace TarsenSDK::Cheats {

void DevelopmentModeChecker::OnEnable() {
  BriskoMeta::OnInitialized().Add(this, &DevelopmentModeChecker::OnBriskoMetaInitialized);
  ValidateState();
}

void DevelopmentModeChecker::OnDisable() {
  BriskoMeta::OnInitialized().Remove(this, &DevelopmentModeChecker::OnBriskoMetaInitialized);
}

void DevelopmentModeChecker::ValidateState() {
  onDevelopmentModeDetected.Invoke(IsAllowedForDebugUser());
}

// The success flag is not used, since the check asks the kit for its state itself.
void DevelopmentModeChecker::OnBriskoMetaInitialized(bool) { ValidateState(); }

bool DevelopmentModeChecker::IsAllowedForDebugUser() {
  if (!BriskoMeta::IsInitialized()) return false;
  const hx::Ref<BriskoSDK::UserService> user =
      BriskoMeta::GetServiceStatic<BriskoSDK::UserService>();
  if (!user) return false;
  // Entries are taken exactly as written: a blank after a comma is part of the next entry.
  const std::vector<std::string> listed =
      hx::Split(BriskoMeta::GetRemoteValue<std::string>("debug_enabled_user_ids", ""), ',');
  // Without the test for empty, a user with a blank identifier could match a blank entry, as in
  // "a,,b".
  const auto isListed = [&](const std::string& id) {
    return !id.empty() && std::find(listed.begin(), listed.end(), id) != listed.end();
  };
  // A listed identifier is enough even when the remote switch is off.
  if (isListed(user->IDFA()) || isListed(user->Idfv()) || isListed(user->UserId())) return true;
  return BriskoMeta::GetRemoteValue<bool>("debug_enabled", false);
}

}  // namespace TarsenSDK::Cheats
