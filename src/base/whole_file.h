#pragma once

#include <string>
#include <string_view>

namespace hx {

/// Replaces the file at `path` with `content`, all or nothing, also across a kill or a power cut:
/// the content goes to a draft beside it, reaches the disk, and then takes the file's name. A draft
/// that could not be finished is removed. Returns the reason of a failure, or the empty text.
std::string WriteWholeFile(const std::string& path, std::string_view content);

/// The name of the draft that `WriteWholeFile` uses for `path`, which a kill may have left.
std::string DraftOf(const std::string& path);

}  // namespace hx
