#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_int.h"
#include "base/culture.h"

namespace GameShell {

/// A text that is not an amount.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes and reads the amounts that screens show.
class GSUINumberFormatter {
 public:
  /// An amount of at most `maxDigit` digits is written in full with group separators. Any other is
  /// plain up to 1000 and short above: "1.23K", "12.4M", "123aa". A negative one gets a "-".
  static std::string FormatNumber(const hx::BigInt& number, int maxDigit = 0,
                                  const hx::Culture& culture = hx::Culture::Current());
  static std::string AddThousandSeparator(std::string_view numberText, std::string_view separator);

  /// Reads the first amount in `text`, such as "12.5K". A comma is a decimal point, and only two
  /// decimals count. Throws `FormatError`.
  static hx::BigInt GetBigIntegerFromString(std::string_view text);

  /// The unit at index u stands for 10^(3u): none, K, M, B, T, aa to zz, AA to ZZ.
  static const std::vector<std::string>& Units();
  static std::vector<std::string> GenerateUnits();
};

}  // namespace GameShell
