#pragma once

#include <string>

#include "base/text.h"
#include "engine/scene/assets.h"

namespace BriskoSDK {

/// The kit's version.
class BriskoMetaSetting final : public hx::Asset {
 public:
  std::string VERSION = "0.0.33";

  /// The version as platform requests name it: without "-beta".
  std::string GetVersion() const { return hx::ReplaceAll(VERSION, "-beta", ""); }
};

}  // namespace BriskoSDK
