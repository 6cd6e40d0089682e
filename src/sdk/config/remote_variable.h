#pragma once

#include <string>

#include "base/json.h"

namespace google::protobuf {
class Value;
}

namespace BriskoSDK {

/// One of the server's game variables.
struct RemoteVariable {
  std::string Key;
  /// A bool, an `int32_t`, a float, a text or null.
  hx::Json Value;

  /// Whole numbers become integers (held to the 32-bit range), others floats; lists and structures
  /// become null.
  static RemoteVariable FromProto(std::string key, const google::protobuf::Value& value);
};

}  // namespace BriskoSDK
