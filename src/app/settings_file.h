#pragma once

#include <stdexcept>
#include <string>

#include "base/json.h"

namespace app {

/// A fault in the settings. The message is one line that names the file and the member.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The settings, and the file to blame for a fault that shows only when they are put to use.
struct SettingsFile {
  hx::Json values;
  std::string path;
};

/// Reads assets/settings.json and lays `configPath`, unless it is empty, over it. The shipped file
/// says which members exist and of what kind they are. Throws `SettingsError`.
SettingsFile LoadSettings(const std::string& configPath);

/// `settings` with one value replaced, under the same rules. Throws `hx::JsonError`.
hx::Json WithSetting(const hx::Json& settings, const std::string& pointer, hx::Json value);

/// `settings` with "{loopback}" in every text replaced by the local backend's host and port.
hx::Json WithLoopbackAddress(hx::Json settings, int port);

/// Keeps every secret of `settings` out of the log.
void HideSecrets(const hx::Json& settings);

}  // namespace app
