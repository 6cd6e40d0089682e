/*
 * Strips a price text down to digits, separators and minus signs, turns the decimal separator into
 * a dot, and leaves the rest to the number parser.
 */
#include "sdk/purchases/purchase_price.h"

#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "base/text.h"

namespace BriskoSDK {

std::optional<double> ParsePriceText(std::string_view price) {
  if (price.empty() || price == "N/A") return std::nullopt;
  std::string kept;
  for (const char c : price) {
    if ((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-') kept += c;
  }
  const size_t lastComma = kept.rfind(',');
  const size_t lastDot = kept.rfind('.');
  // With both kinds present, the earlier one only groups thousands: "1.234,56 €" is kept as
  // "1.234,56", loses its dot, and ends as 1234.56.
  if (lastComma != std::string::npos && lastDot != std::string::npos) {
    const char other = lastComma > lastDot ? '.' : ',';
    std::erase(kept, other);
  }
  std::ranges::replace(kept, ',', '.');
  return hx::ParseDouble(hx::Trim(kept));
}

}  // namespace BriskoSDK
