/*
 * Reads remote JSON over a unit's settings fields, and turns a JSON error into a log line and a
 * false result.
 */
#include "sdk/config/remote_settings.h"

#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

bool MergeRemoteJson(const hx::FieldList& fields, const std::string& json,
                     std::string_view errorPrefix) {
  // An empty text is not valid JSON, so parsing it would log an error.
  if (json.empty()) return true;
  try {
    fields.ReadAllOrNothing(hx::Json::Parse(json), hx::Strictness::Lenient);
    return true;
  } catch (const hx::JsonError& error) {
    BriskoMeta::LogError(std::string(errorPrefix) + error.what());
    return false;
  }
}

}  // namespace BriskoSDK
