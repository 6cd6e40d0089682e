#pragma once

#include <string_view>

namespace standin {

/// Shows a line over the app for a few seconds, in place of the previous one. It takes no input.
/// `icon` may name a picture of assets/art to put before the text.
void ShowToast(std::string_view text, std::string_view icon = {});

}  // namespace standin
