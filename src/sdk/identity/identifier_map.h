#pragma once

#include <string>

#include "sdk/util/text_map.h"

namespace BriskoSDK {

/// The three identifiers under the key names that a request expects.
inline TextMap IdentifierMap(bool isOldGaidName, bool isUserIdUnderscore, std::string advertisingId,
                             std::string userId, std::string appSetId) {
  return {{isOldGaidName ? "googleAdId" : "gaid", std::move(advertisingId)},
          {isUserIdUnderscore ? "user_id" : "userId", std::move(userId)},
          {"idfv", std::move(appSetId)}};
}

}  // namespace BriskoSDK
