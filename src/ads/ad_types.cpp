/*
 * Names an interstitial placement through a table whose order must match the enum.
 */
#include "ads/ad_types.h"

namespace BriskoSDK {

const char* NameOf(InterNames placement) {
  constexpr const char* kNames[] = {"OTHER", "EARLY", "STANDARD", "MIDGAME"};
  return kNames[static_cast<int>(placement)];
}

}  // namespace BriskoSDK
