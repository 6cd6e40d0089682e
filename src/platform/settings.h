#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace platform {

/// The build's settings: every address, id and secret. They come from assets/settings.json with the
/// `--config` file laid over it. The app installs them before the first scene.
struct Settings {
  hx::Json values;
};

/// The value at a JSON pointer such as "/addresses/probes"; null when there is none.
const hx::Json& Setting(std::string_view pointer);
/// Empty when there is no text at `pointer`.
std::string TextSetting(std::string_view pointer);

/// The "app" section: what the package says of itself.
struct AppInfo {
  std::string productName;
  std::string companyName;
  std::string packageId;
  std::string version;
  int versionCode = 0;
};

AppInfo App();

}  // namespace platform
