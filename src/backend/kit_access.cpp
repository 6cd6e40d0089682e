/*
 * Looks the kit's root up anew on each call and answers with an empty version or null analytics
 * when it is gone. The query builder takes its sdkVersion the same way, so a missing root does not
 * stop a request from being built.
 */
#include "backend/kit_access.h"

#include "backend/score_sender_utils.h"
#include "backend/web_request_helper.h"
#include "platform/settings.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/brisko_meta_setting.h"

namespace BriskoApi {

using namespace hx;
using namespace BriskoSDK;

std::string KitVersion() {
  const auto root = BriskoMeta::Existing();
  return root && root->briskoMetaSetting ? root->briskoMetaSetting->GetVersion() : "";
}

Ref<Analytics> FindAnalytics() {
  const auto root = BriskoMeta::Existing();
  return root ? root->analytics : nullptr;
}

std::string WithUserQuery(const std::string& path, const std::string& packageKey,
                          const TextMap& identifiers, const TextMap& consent) {
  const platform::AppInfo app = platform::App();
  JsonObject members{
      {packageKey, app.packageId}, {"gameVersion", app.version}, {"sdkVersion", KitVersion()}};
  ScoreSenderUtils::Add(members, identifiers);
  ScoreSenderUtils::Add(members, consent);
  // `path` must not carry a query of its own, since the "?" is added without looking for one.
  return path + "?" + BuildQuery(members);
}

}  // namespace BriskoApi
