#pragma once

#include <string_view>

namespace standin {

/// Shows a line over the app for a few seconds, in place of the previous one. It takes no input.
void ShowToast(std::string_view text);

}  // namespace standin
