#pragma once

#include <string>

#include "base/ordered_map.h"

namespace BriskoSDK {

/// Texts by name, in the order in which they were added.
using TextMap = hx::OrderedMap<std::string>;

}  // namespace BriskoSDK
