/*
 * Reads four coefficients from JSON and evaluates the formula in floating point before cutting the
 * result to an integer.
 */
#include "studio/util/formula.h"

#include <cmath>

#include "base/json.h"
#include "base/numbers.h"

namespace TarsenSDK::MathUtils {

FormulaCoefs FormulaCoefs::FromJson(std::string_view text) {
  const hx::Json json = hx::Json::Parse(text);
  const auto read = [&](std::string_view name) {
    const hx::Json* member = json.AsObject().Find(name);
    // An absent member counts as 0.
    return member ? static_cast<float>(member->AsDouble()) : 0.0f;
  };
  return {read("a"), read("b"), read("c"), read("d")};
}

int FormulaCalculator::Calculate(int x) const {
  // With a=2, b=1, c=2, d=0.5 and x=3 this is 49 + 0.5, which gives 49.
  return hx::TruncateToInt(std::pow(_coefs.a * static_cast<float>(x) + _coefs.b, _coefs.c) +
                           _coefs.d);
}

}  // namespace TarsenSDK::MathUtils
