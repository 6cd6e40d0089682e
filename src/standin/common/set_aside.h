#pragma once

#include <string>

namespace standin {

/// Renames a damaged file to a free name beside it, so that no earlier damaged copy is lost.
/// Returns that name, or an empty text when the file could not be moved.
std::string SetAside(const std::string& path);

}  // namespace standin
