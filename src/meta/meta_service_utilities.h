#pragma once

#include <string>

/// The ways into the rewards platform's companion app. Failures are logged.
namespace BriskoSDK::MetaServiceUtilities {

/// The companion app's package id, from the build's settings.
std::string BK_ANDROID_APP_PACKAGE_NAME();

/// Opens the app, or its store page when it is not installed.
void TryOpenBKApp();
/// Falls back on `TryOpenBKApp` when the link is empty or nothing takes it.
void TryOpenDeepLink(const std::string& link);

}  // namespace BriskoSDK::MetaServiceUtilities
