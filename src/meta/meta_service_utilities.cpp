/*
 * Leads the player out of the game through Android activities, with a chain of fallbacks. A deep
 * link that cannot be opened falls back on the companion app, and an app without a launch intent
 * on its store page. Exceptions derived from std::exception are caught and logged at each stage.
 */
#include "meta/meta_service_utilities.h"

#include "platform/links.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK::MetaServiceUtilities {
namespace {

// Catches nothing itself, so it must be called inside a try block.
void View(const std::string& uri) {
  platform::Get<platform::Links>().StartActivity(
      {.action = "android.intent.action.VIEW", .uri = uri});
}

}  // namespace

std::string BK_ANDROID_APP_PACKAGE_NAME() { return platform::TextSetting("/ids/companionPackage"); }

void TryOpenBKApp() {
  try {
    auto& links = platform::Get<platform::Links>();
    const std::string package = BK_ANDROID_APP_PACKAGE_NAME();
    // Returning here keeps the store page for the case without a launch intent.
    if (const auto launch = links.LaunchIntentFor(package)) return links.StartActivity(*launch);
    BriskoMeta::LogError("Failed to get launch intent for BK app");
    View("market://details?id=" + package);
  } catch (const std::exception& error) {
    BriskoMeta::LogError(std::string("Failed to open BK app: ") + error.what());
  }
}

void TryOpenDeepLink(const std::string& link) {
  if (link.empty()) return TryOpenBKApp();
  try {
    View(link);
  } catch (const std::exception& error) {
    BriskoMeta::LogError(std::string("Failed to open deep link: ") + error.what());
    TryOpenBKApp();
  }
}

}  // namespace BriskoSDK::MetaServiceUtilities
