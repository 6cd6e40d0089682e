/*
 * Writes big integers as short texts with a unit, such as 1.23M, and reads such texts back. Both
 * directions use the same unit list, in which the entry at index n stands for 10 to the power 3n.
 * Shortened values are handled as integer hundredths of their unit, so reading one back gives the
 * rounded value and not the full number.
 */
#include "shared/numbers/number_formatter.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

namespace GameShell {
namespace {

using hx::BigInt;

constexpr std::string_view kDigits = "0123456789";

/// Writes a count of hundredths with three significant digits or more. It rounds in integers,
/// since binary fractions would turn 12.35 into "12.3".
std::string WriteHundredths(const BigInt& hundredths, std::string_view point) {
  // 12345 hundredths become 123, 1235 become 12.4 and 123 become 1.23.
  if (hundredths >= 10000) return ((hundredths + 50) / 100).ToString();
  const bool oneDecimal = hundredths >= 1000;
  std::string text = (oneDecimal ? (hundredths + 5) / 10 : hundredths).ToString();
  return text.insert(text.size() - (oneDecimal ? 1 : 2), point);
}

/// Removes the start of `text` up to `end`, which may be `npos`, and returns it.
std::string TakeUpTo(std::string_view& text, size_t end) {
  const std::string taken(text.substr(0, end));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

std::vector<std::string> GSUINumberFormatter::GenerateUnits() {
  constexpr int kLetters = 26;
  std::vector<std::string> units{"", "K", "M", "B", "T"};
  // Lower case comes first: index 5 is aa, 10 to the power 15, and the last, index 1356, is ZZ.
  for (const char first : {'a', 'A'}) {
    for (int pair = 0; pair < kLetters * kLetters; ++pair) {
      units.push_back(
          {static_cast<char>(first + pair / kLetters), static_cast<char>(first + pair % kLetters)});
    }
  }
  return units;
}

const std::vector<std::string>& GSUINumberFormatter::Units() {
  static const std::vector<std::string> kUnits = GenerateUnits();
  return kUnits;
}

std::string GSUINumberFormatter::FormatNumber(const BigInt& number, int maxDigit,
                                              const hx::Culture& culture) {
  if (number.Sign() < 0) return "-" + FormatNumber(number.Abs(), maxDigit, culture);
  std::string digits = number.ToString();
  if (std::ssize(digits) <= maxDigit) return AddThousandSeparator(digits, culture.groupSeparator);
  // Takes out numbers of up to three digits and 1000 itself, so that below the unit is at least 1
  // and the count of digits cut off is positive.
  if (number <= 1000) return digits;

  // Past the last unit, the number in front of it just grows longer.
  const size_t unit = std::min((digits.size() - 1) / 3, Units().size() - 1);
  // Leaves hundredths of the unit: 1234567 has unit 2, loses four digits and becomes 123, written
  // as 1.23M.
  digits.resize(digits.size() - (3 * unit - 2));
  return WriteHundredths(*BigInt::Parse(digits), culture.decimalSeparator) + Units()[unit];
}

std::string GSUINumberFormatter::AddThousandSeparator(std::string_view numberText,
                                                      std::string_view separator) {
  std::string grouped;
  for (size_t i = 0; i < numberText.size(); ++i) {
    if (i > 0 && (numberText.size() - i) % 3 == 0) grouped += separator;
    grouped += numberText[i];
  }
  return grouped;
}

BigInt GSUINumberFormatter::GetBigIntegerFromString(std::string_view text) {
  const std::string pointed = hx::ReplaceAll(text, ",", ".");
  std::string_view rest = pointed;
  TakeUpTo(rest, rest.find_first_of(kDigits));
  if (rest.empty()) throw FormatError("Invalid format " + pointed);

  const std::string whole = TakeUpTo(rest, rest.find_first_not_of(kDigits));
  // A point counts as decimal only with a digit right behind it; otherwise it falls into the unit
  // text, which then matches no unit.
  const bool hasFraction = rest.starts_with('.') && rest.find_first_of(kDigits) == 1;
  const std::string fraction =
      hasFraction ? TakeUpTo(rest, rest.find_first_not_of(kDigits, 1)) : "";
  const std::string unitText = TakeUpTo(rest, rest.find_first_of(kDigits));

  const auto unit = std::find(Units().begin(), Units().end(), unitText);
  if (unit == Units().end()) {
    const std::string message = fmt::format("Invalid number {}|{}{}", pointed, whole, fraction);
    hx::Log::Error("{}|{}", message, unitText);
    throw FormatError(message);
  }
  const auto index = static_cast<unsigned>(unit - Units().begin());
  if (index == 0) return *BigInt::Parse(whole);
  // Pads or cuts to two decimals: 1.5K gives 150 times 10, or 1500, and 1.239K gives 1230.
  const std::string decimals = ((hasFraction ? fraction.substr(1) : "") + "00").substr(0, 2);
  return *BigInt::Parse(whole + decimals) * BigInt::Pow(10, 3 * index - 2);
}

}  // namespace GameShell
