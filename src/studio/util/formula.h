#pragma once

#include <string_view>

namespace TarsenSDK::MathUtils {

/// The coefficients of the growth formula (a x + b)^c + d.
struct FormulaCoefs {
  /// From an object with the members a, b, c and d. Throws `hx::JsonError`.
  static FormulaCoefs FromJson(std::string_view text);

  float A() const { return a; }
  float B() const { return b; }
  float C() const { return c; }
  float D() const { return d; }

  float a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
};

/// Evaluates the growth formula.
class FormulaCalculator {
 public:
  explicit FormulaCalculator(const FormulaCoefs& coefs) : _coefs(coefs) {}
  FormulaCalculator(float a, float b, float c, float d) : _coefs{a, b, c, d} {}

  /// The integer part of the formula's value.
  int Calculate(int x) const;

 private:
  FormulaCoefs _coefs;
};

}  // namespace TarsenSDK::MathUtils
