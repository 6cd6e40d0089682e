/*
 * Gathers build, device and user facts for the developer panel, publishes them through events and
 * copies them to the clipboard. DebugPanel stores its text and copies that stored text, while
 * DebugUserIds stores nothing and asks the user service again for each copy. Without a user
 * service the panel still reports build and device, but the identifiers are neither published nor
 * copied.
 */
#include "debugtools/devpanel/debug_panel.h"

#include <fmt/core.h>

#include "base/log.h"
#include "platform/clipboard.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"

using BriskoSDK::BriskoMeta;
using BriskoSDK::UserService;

namespace TarsenSDK::Cheats {
namespace {

// Looked up at each call instead of being held, so a service that appears later is found; callers
// test for an empty result.
hx::Ref<UserService> User() { return BriskoMeta::GetServiceStatic<UserService>(); }

void Copy(const std::string& text) { platform::Get<platform::Clipboard>().SetText(text); }

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void DebugPanel::ValidateDebugInfo() {
  const platform::DeviceFacts& device = platform::Get<platform::Device>().Facts();
  std::string text = "=== DEBUG INFO ===\n";
  text += "App version: " + platform::App().version + "\n";
  // With no build asset assigned the line is left out.
  if (buildInfo) text += "Git Commit Hash: " + buildInfo->GitCommitHashShort() + "\n";
  text += "Bundle Version Code: " + GetAndroidBundleVersionCode() + "\n";
  text += "Device:" + device.model + "\n";
  text += "OS: " + device.systemDescription + "\n";
  text += "Device ID: " + device.uniqueId + "\n";
  text += "Graphics: " + device.graphicsDevice + "\n";
  text += "====== User ======\n";
  // The user heading is already written, so a report that ends with it means that no user service
  // was found.
  if (const hx::Ref<UserService> user = User()) {
    text += "IDFV: " + user->Idfv() + "\n";
    text += "IDFA: " + user->IDFA() + "\n";
    text += "UserID: " + user->UserId() + "\n";
    text += fmt::format("Is HT: {}\n", BoolText(user->IsHT()));
    text += fmt::format("HasUserConsent:  {}\n", BoolText(user->HasUserConsent()));
    text += fmt::format("IsConsentSet: {}\n", BoolText(user->IsConsentSet()));
    text += fmt::format("IsAdsAllowedByUserid: {}\n", BoolText(user->IsAdsAllowedByUserid()));
  }
  // Stored before the event, so a listener that reads DebugInfo or copies the text gets the new
  // one.
  _debugInfo = text;
  onDebugInfoContentChanged.Invoke(_debugInfo);
}

void DebugPanel::CopyDebugInfoToClipboard() const { Copy(_debugInfo); }

std::string DebugPanel::GetAndroidBundleVersionCode() {
  const int versionCode = platform::App().versionCode;
  // Zero or less counts as no version code: 1203 gives "1203", while 0 logs a warning and gives
  // "Unknown".
  if (versionCode > 0) return std::to_string(versionCode);
  hx::Log::Warning(
      "[DebugPanel] Failed to get Android bundle version code: the package has no version code");
  return "Unknown";
}

void DebugUserIds::ValidateDebugInfo() {
  const hx::Ref<UserService> user = User();
  // Returning before the events leaves listeners with the values they last received.
  if (!user) return;
  onIdfvUpdated.Invoke(user->Idfv());
  onIdfaUpdated.Invoke(user->IDFA());
  onUserIdUpdated.Invoke(user->UserId());
}

void DebugUserIds::CopyUserId() const {
  if (const auto user = User()) Copy(user->UserId());
}

void DebugUserIds::CopyIdfv() const {
  if (const auto user = User()) Copy(user->Idfv());
}

void DebugUserIds::CopyIdfa() const {
  if (const auto user = User()) Copy(user->IDFA());
}

}  // namespace TarsenSDK::Cheats
