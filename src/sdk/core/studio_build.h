#pragma once

#include "base/text.h"
#include "platform/settings.h"

namespace BriskoSDK {

/// Whether the studio itself publishes this build, which decides whose addresses are shown.
inline bool IsStudioBuild() {
  return hx::ContainsIgnoreCase(platform::App().companyName, "tarsen");
}

}  // namespace BriskoSDK
