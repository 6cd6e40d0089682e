#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/json.h"

namespace drive {

/// A line of a script that is malformed or that did not come true.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the left. Each reader throws `Failure` for a missing or
/// malformed word.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : _rest(line) {}

  bool AtEnd() const;
  /// Up to the next blank, or between double or single quotes.
  std::string Word();
  double Number();
  /// `fallback` when the line has ended.
  double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
  /// A text that may hold blanks without quotes, as it is the line's last argument.
  std::string Text();
  /// As `Text`, but a last word that is a number, after at least one other, goes to `seconds`.
  std::string TextThenSeconds(double& seconds);
  /// All the rest of the line.
  hx::Json JsonValue();

 private:
  bool AtQuote() const;

  std::string_view _rest;
};

}  // namespace drive
