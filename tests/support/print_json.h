#pragma once

#include <ostream>

#include "base/json.h"

namespace hx {

/// Lets a failed expectation show a JSON value as text.
inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace hx
