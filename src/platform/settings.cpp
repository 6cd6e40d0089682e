/*
 * Reads the run's Settings by JSON pointer; a missing value reads as null, and as empty text or
 * version code 0 in the typed readers.
 */
#include "platform/settings.h"

#include "engine/scene/engine.h"

namespace platform {

const hx::Json& Setting(std::string_view pointer) {
  // Static because the function returns a reference, which must outlive the call even when nothing
  // is found.
  static const hx::Json kMissing;
  const hx::Json* value = hx::Engine::Use<Settings>().values.FindAt(pointer);
  return value ? *value : kMissing;
}

std::string TextSetting(std::string_view pointer) {
  const hx::Json& value = Setting(pointer);
  return value.IsText() ? value.AsText() : std::string();
}

AppInfo App() {
  const hx::Json& versionCode = Setting("/app/versionCode");
  return {.productName = TextSetting("/app/productName"),
          .companyName = TextSetting("/app/companyName"),
          .packageId = TextSetting("/app/packageId"),
          .version = TextSetting("/app/version"),
          .versionCode = versionCode.IsInteger() ? static_cast<int>(versionCode.AsInteger()) : 0};
}

}  // namespace platform
