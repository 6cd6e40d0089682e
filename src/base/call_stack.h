#pragma once

#include <string>

namespace hx {

/// The calls that led here, innermost first, one a line. Slow: for error reports and debugging.
std::string CurrentCallStack();

}  // namespace hx
