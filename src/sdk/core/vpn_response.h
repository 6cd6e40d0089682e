#pragma once

#include <cstdint>

#include "base/record.h"

namespace BriskoSDK {

/// The platform's answer to the account check. Only `isValidUser` decides.
struct VpnResponse {
  bool isValidUser = false;
  bool isFromAllowedCountry = false;
  bool isUsingVpn = false;
  int32_t fraudScore = 0;

  void Fields(hx::FieldList& field) {
    field("isValidUser", isValidUser)("isFromAllowedCountry", isFromAllowedCountry);
    field("isUsingVpn", isUsingVpn)("fraudScore", fraudScore);
  }
};

}  // namespace BriskoSDK
