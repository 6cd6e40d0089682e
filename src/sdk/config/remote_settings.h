#pragma once

#include <string>
#include <string_view>

#include "base/record.h"

namespace BriskoSDK {

/// Overwrites the fields that `json` names; an empty text changes nothing. When it cannot be read,
/// nothing changes either and `errorPrefix` is logged with the reason. Returns false in that case.
bool MergeRemoteJson(const hx::FieldList& fields, const std::string& json,
                     std::string_view errorPrefix);

/// As `MergeRemoteJson`, logging "Failed to update <unit> settings from Remote Config: ".
template <hx::Record T>
bool MergeRemoteSettings(T& settings, const std::string& json, std::string_view unit) {
  return MergeRemoteJson(
      hx::FieldsOf(settings), json,
      "Failed to update " + std::string(unit) + " settings from Remote Config: ");
}

}  // namespace BriskoSDK
