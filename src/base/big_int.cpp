/*
 * Implements integers of any size in two forms: a plain 64-bit value, or a shared Boost number
 * when that is too small. Arithmetic widens its operands with Large::Of, computes without overflow
 * and returns through Large::Narrow, which picks the form. Narrow alone creates the large form,
 * and ToInt64 relies on that.
 */
#include "base/big_int.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>

#include "base/text.h"

namespace hx {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                           boost::multiprecision::et_off>;

struct BigInt::Large {
  static Wide Of(const BigInt& number) {
    return number._large ? number._large->value : Wide(number._small);
  }

  static BigInt Narrow(Wide value) {
    // INT64_MAX + 1 stays large, and subtracting 1 again brings it back to the small form.
    if (value >= INT64_MIN && value <= INT64_MAX) return value.convert_to<int64_t>();
    BigInt number;
    number._large = std::make_shared<Large>(Large{std::move(value)});
    return number;
  }

  Wide value;
};

std::optional<BigInt> BigInt::Parse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Only one sign has been removed, so "-", "+-5" and "--5" are all refused here.
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
  // The library would take a leading zero for octal.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  // "007" has become "7". For "000" the cut was limited to two characters, which leaves one digit
  // to read.
  const Wide value{std::string(text)};
  return Large::Narrow(negative ? -value : value);
}

BigInt BigInt::FromDouble(double value) {
  return std::isfinite(value) ? Large::Narrow(Wide(std::trunc(value))) : 0;
}

BigInt BigInt::FromLittleEndian(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
  Wide value;
  import_bits(value, first, first + bytes.size(), 8, /*msv_first=*/false);
  // The top bit of the last byte is the sign. The single byte FF reads as 255, and 255 - 256 gives
  // -1.
  if (bytes.back() & 0x80) value -= Wide(1) << (8 * bytes.size());
  return Large::Narrow(std::move(value));
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
  return Large::Narrow(pow(Large::Of(base), exponent));
}

std::string BigInt::ToString() const {
  return _large ? _large->value.str() : std::to_string(_small);
}

std::string BigInt::ToLittleEndian() const {
  // A negative number is the complement of the number one below its magnitude.
  const bool negative = Sign() < 0;
  std::string bytes;
  export_bits(negative ? -Large::Of(*this) - 1 : Large::Of(*this), std::back_inserter(bytes), 8,
              /*msv_first=*/false);
  // Keeps the sign bit clear before any complement. For 128 this turns 80 into 80 00; for -129 the
  // same bytes are then inverted to 7F FF.
  if (bytes.back() & 0x80) bytes += '\0';
  if (negative) std::ranges::for_each(bytes, [](char& byte) { byte = static_cast<char>(~byte); });
  return bytes;
}

double BigInt::ToDouble() const {
  return _large ? _large->value.convert_to<double>() : static_cast<double>(_small);
}

std::optional<int64_t> BigInt::ToInt64() const {
  return _large ? std::nullopt : std::optional(_small);
}

int BigInt::Sign() const { return _large ? _large->value.sign() : (_small > 0) - (_small < 0); }
BigInt BigInt::Abs() const { return Sign() < 0 ? -*this : *this; }
// Subtracting in the wide type lets the negation of INT64_MIN become a large 2^63 instead of
// overflowing.
BigInt BigInt::operator-() const { return BigInt() - *this; }

// The library keeps up to 128 bits inline, so none of these allocates for small operands.

BigInt operator+(const BigInt& a, const BigInt& b) {
  return BigInt::Large::Narrow(BigInt::Large::Of(a) + BigInt::Large::Of(b));
}

BigInt operator-(const BigInt& a, const BigInt& b) {
  return BigInt::Large::Narrow(BigInt::Large::Of(a) - BigInt::Large::Of(b));
}

BigInt operator*(const BigInt& a, const BigInt& b) {
  return BigInt::Large::Narrow(BigInt::Large::Of(a) * BigInt::Large::Of(b));
}

BigInt operator/(const BigInt& a, const BigInt& b) {
  if (b.Sign() == 0) throw std::domain_error("division by zero");
  return BigInt::Large::Narrow(BigInt::Large::Of(a) / BigInt::Large::Of(b));
}

// The remainder takes the sign of the dividend: -7 / 3 is -2, so -7 % 3 is -7 + 6 = -1. A zero
// divisor throws in the division.
BigInt operator%(const BigInt& a, const BigInt& b) { return a - a / b * b; }

// Compares values, so two separately allocated large numbers can be equal.
bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
  return BigInt::Large::Of(a).compare(BigInt::Large::Of(b)) <=> 0;
}

}  // namespace hx
