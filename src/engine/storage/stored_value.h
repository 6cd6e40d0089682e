#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace hx {

/// One stored setting. The empty state stands for a deleted key.
using StoredValue = std::variant<std::monostate, int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

}  // namespace hx
