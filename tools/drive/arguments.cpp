/*
 * Cuts a script line into arguments from the left. Each reader takes its part off `_rest`, a view
 * into the line, so the line must outlive the object and the calls must follow the order of the
 * arguments.
 */
#include "drive/arguments.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace drive {

using namespace hx;

bool Arguments::AtEnd() const { return IsBlank(_rest); }

bool Arguments::AtQuote() const {
  return Trim(_rest).starts_with('"') || Trim(_rest).starts_with('\'');
}

std::string Arguments::Word() {
  if (AtEnd()) throw Failure("an argument is missing");
  _rest = Trim(_rest);
  const bool quoted = AtQuote();
  // A quoted word ends at the next quote of its own kind, so an apostrophe may stand between
  // double quotes.
  const size_t end = quoted ? _rest.find(_rest.front(), 1) : _rest.find_first_of(" \t");
  if (quoted && end == std::string_view::npos) throw Failure("a quote is not closed");
  const std::string word(quoted ? _rest.substr(1, end - 1) : _rest.substr(0, end));
  _rest = end == std::string_view::npos ? "" : _rest.substr(end + 1);
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  const std::optional<double> number = ParseDouble(word);
  if (!number || !std::isfinite(*number)) throw Failure("\"" + word + "\" is not a number");
  return *number;
}

std::string Arguments::Text() {
  if (AtEnd() || AtQuote()) return Word();
  return std::string(Trim(std::exchange(_rest, "")));
}

std::string Arguments::TextThenSeconds(double& seconds) {
  // Asked before Text takes the quotes away.
  const bool quoted = AtQuote();
  const std::string text = Text();
  if (quoted) {
    seconds = NumberOr(seconds);
    return text;
  }
  // From "Play now 2.5" the seconds become 2.5 and "Play now" is returned; a lone "42" has no
  // blank before it and stays text.
  const size_t blank = text.find_last_of(" \t");
  const auto last = blank == std::string::npos ? std::nullopt : ParseDouble(text.substr(blank));
  if (!last) return text;
  seconds = *last;
  return std::string(Trim(text.substr(0, blank)));
}

Json Arguments::JsonValue() { return Json::Parse(std::exchange(_rest, "")); }

}  // namespace drive
