/*
 * Finds secret members in JSON by name and overwrites their values. MaskSecrets parses the text
 * and lets Mask walk it.
 */
#include "debugtools/debugger/secret_mask.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/json.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

// Names are compared exactly, including case.
constexpr std::array<std::string_view, 4> kSecretMembers{"authNameE", "authPassE", "analyticsToken",
                                                         "adMobRevenueTokenSecret"};

// Tells whether something was replaced, so that MaskSecrets can return an untouched text with its
// own spacing instead of a new dump.
bool Mask(Json& json) {
  bool masked = false;
  if (json.IsArray()) {
    for (Json& item : json.AsArray()) masked |= Mask(item);
  } else if (json.IsObject()) {
    for (auto& [key, member] : json.AsObject()) {
      if (IsSecretMember(key)) {
        // The whole value is replaced, whatever its kind, so there is no need to go into it.
        member = Json(kMaskedSecret);
        masked = true;
      } else {
        masked |= Mask(member);
      }
    }
  }
  return masked;
}

}  // namespace

bool IsSecretMember(std::string_view name) {
  return std::find(kSecretMembers.begin(), kSecretMembers.end(), name) != kSecretMembers.end();
}

std::string MaskSecrets(const std::string& value) {
  std::optional<Json> json = Json::TryParse(value);
  if (!json || !Mask(*json)) return value;
  return json->Dump();
}

}  // namespace BriskoSDK::Debugger
