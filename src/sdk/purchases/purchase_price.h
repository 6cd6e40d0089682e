#pragma once

#include <optional>
#include <string_view>

namespace BriskoSDK {

/// The amount of a localized price such as "$1.99" or "1.234,56 €". Of ',' and '.', the one that
/// comes last is the decimal point; a lone ',' is one too. Nothing for "N/A" or no digits.
std::optional<double> ParsePriceText(std::string_view price);

}  // namespace BriskoSDK
