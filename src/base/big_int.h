#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

/// An integer of any size. Values that fit 64 bits allocate nothing.
class BigInt {
 public:
  BigInt(int64_t value = 0) : _small(value) {}

  /// Decimal digits with an optional sign and surrounding white space.
  static std::optional<BigInt> Parse(std::string_view text);
  /// Cuts towards zero; NaN and the infinities give 0.
  static BigInt FromDouble(double value);
  /// Two's complement, least significant byte first. No bytes give 0.
  static BigInt FromLittleEndian(std::string_view bytes);
  static BigInt Pow(const BigInt& base, unsigned exponent);

  std::string ToString() const;
  std::string ToLittleEndian() const;
  double ToDouble() const;
  /// Nothing when it does not fit.
  std::optional<int64_t> ToInt64() const;

  /// -1, 0 or 1.
  int Sign() const;
  BigInt Abs() const;

  BigInt operator-() const;
  friend BigInt operator+(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a, const BigInt& b);
  friend BigInt operator*(const BigInt& a, const BigInt& b);
  /// Cuts towards zero. Division by zero throws `std::domain_error`.
  friend BigInt operator/(const BigInt& a, const BigInt& b);
  friend BigInt operator%(const BigInt& a, const BigInt& b);
  BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
  BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
  BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
  BigInt& operator/=(const BigInt& other) { return *this = *this / other; }

  friend bool operator==(const BigInt& a, const BigInt& b);
  friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

 private:
  struct Large;

  int64_t _small = 0;
  std::shared_ptr<const Large> _large;  // set only when the value does not fit `_small`
};

}  // namespace hx
