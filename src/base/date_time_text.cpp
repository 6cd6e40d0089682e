/*
 * Reads and writes dates by walking a pattern one token at a time. `PopToken` cuts patterns the
 * same way for both directions: writing calls the accessor found in `kFields`, and reading fills
 * `_numbers` at the same index. `Parse` tries several patterns on one reader, which moves forward
 * only when a pattern matches, while `ParseExact` uses just the caller's. `Finish` comes last and
 * refuses a text that has anything left.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/core.h>

#include "base/clock.h"
#include "base/date_time.h"
#include "base/text.h"

namespace hx {
namespace {

constexpr size_t kFractionDigits = 7;

// Ties a pattern token to the accessor that writes it. Reading uses the entry's position in
// `kFields` instead, so reordering the entries would swap parts of the date.
struct NumberField {
  std::string_view token;
  int (DateTime::*read)() const;
};

// In the order of the parameters of `DateTime::FromParts`.
constexpr std::array<NumberField, 6> kFields{{{"yyyy", &DateTime::Year},
                                              {"MM", &DateTime::Month},
                                              {"dd", &DateTime::Day},
                                              {"HH", &DateTime::Hour},
                                              {"mm", &DateTime::Minute},
                                              {"ss", &DateTime::Second}}};

const NumberField* FindField(std::string_view token) {
  const auto* field = std::ranges::find(kFields, token, &NumberField::token);
  return field == kFields.end() ? nullptr : field;
}

/// Removes a field, a run of "f" or one other character from a pattern and returns it.
std::string_view PopToken(std::string_view& pattern) {
  // A first character other than "f" gives 0, raised to 1. A pattern of nothing but "f" gives
  // `npos`, lowered to 7, so a longer run is split. The pattern must not be empty.
  size_t length = std::clamp<size_t>(pattern.find_first_not_of('f'), 1, kFractionDigits);
  for (const NumberField& field : kFields) {
    if (pattern.starts_with(field.token)) length = field.token.size();
  }
  const std::string_view token = pattern.substr(0, length);
  pattern.remove_prefix(token.size());
  return token;
}

std::string ZoneText(DateTime time) {
  if (time.zone != DateTime::Zone::Local) return time.zone == DateTime::Zone::Utc ? "Z" : "";
  const TimeSpan offset = WallClock::LocalOffset(time.ToUtc());
  // The sign comes from the whole offset, since the hour part of -00:30 is 0 and has none.
  return fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

/// Reads a date from the front of a text, piece by piece.
class DateReader {
 public:
  /// Unless `exact`, numbers other than the year need no leading zero and a fraction has any
  /// length.
  DateReader(std::string_view text, bool exact) : _text(text), _exact(exact) {}

  /// Takes all of the pattern or nothing.
  bool Read(std::string_view pattern) {
    // Tokens consume text even when they fail, so a copy does the reading and replaces this reader
    // only after a full match.
    DateReader trial = *this;
    while (!pattern.empty()) {
      if (!trial.ReadToken(PopToken(pattern))) return false;
    }
    *this = trial;
    return true;
  }

  std::optional<DateTime> Finish() const {
    const auto& [year, month, day, hour, minute, second] = _numbers;
    const auto zone = _offset ? DateTime::Zone::Utc : DateTime::Zone::Unstated;
    const auto time = DateTime::FromParts(year, month, day, hour, minute, second, zone);
    if (!time || !_text.empty()) return std::nullopt;
    // Subtracting the offset leads to UTC: 10:00 at +09:00 becomes 01:00.
    return *time + _fraction - _offset.value_or(TimeSpan{});
  }

 private:
  bool ReadToken(std::string_view token) {
    if (const NumberField* field = FindField(token)) {
      const size_t fewest = _exact || token == "yyyy" ? token.size() : 1;
      return ReadNumber(fewest, token.size(), _numbers[field - kFields.data()]);
    }
    if (token[0] == 'f') return ReadFraction(token.size());
    return token == "K" ? ReadZone() : Skip(token);
  }

  size_t DigitsAhead() const {
    return std::min(_text.find_first_not_of("0123456789"), _text.size());
  }

  // Takes no more than `most` digits and leaves the rest for the next token. The longest field has
  // four, so the sum cannot overflow.
  bool ReadNumber(size_t fewest, size_t most, int& number) {
    const size_t count = std::min(DigitsAhead(), most);
    number = 0;
    for (const char digit : _text.substr(0, count)) number = number * 10 + (digit - '0');
    _text.remove_prefix(count);
    return count >= fewest;
  }

  bool ReadFraction(size_t digits) {
    const size_t count = DigitsAhead();
    if (_exact ? count < digits : count == 0) return false;
    std::string fraction(_text.substr(0, _exact ? digits : count));
    _text.remove_prefix(fraction.size());
    // Padding or cutting to seven digits turns the fraction into ticks: "5" becomes 5,000,000,
    // half a second, and digits after the seventh are dropped.
    fraction.resize(kFractionDigits, '0');
    _fraction.ticks = std::stoi(fraction);
    return true;
  }

  // Succeeds without a zone too, leaving `_offset` empty and the time unstated. It takes "+09",
  // "+0900" and "+09:00"; after a colon the minutes are required.
  bool ReadZone() {
    if (Skip("Z")) {
      _offset = TimeSpan{};
      return true;
    }
    const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
    if (sign == 0) return true;
    int hours = 0;
    int minutes = 0;
    if (!ReadNumber(2, 2, hours)) return false;
    if ((Skip(":") || DigitsAhead() > 0) && !ReadNumber(2, 2, minutes)) return false;
    _offset = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    return hours <= 14 && minutes < 60;
  }

  bool Skip(std::string_view literal) {
    if (!_text.starts_with(literal)) return false;
    _text.remove_prefix(literal.size());
    return true;
  }

  std::string_view _text;
  bool _exact;
  // Parts that no pattern has read keep these values, so a date without a time means midnight.
  std::array<int, kFields.size()> _numbers{1, 1, 1, 0, 0, 0};
  TimeSpan _fraction;
  std::optional<TimeSpan> _offset;
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateReader reader(Trim(text), /*exact=*/false);
  if (!reader.Read("yyyy-MM-dd") && !reader.Read("MM/dd/yyyy")) return std::nullopt;
  while (reader.Read(" ")) continue;
  // Seconds are tried only after minutes, and a fraction only after seconds. A failed attempt can
  // be ignored here because its text stays unread: "2026-06-10T10" leaves "T10", which `Finish`
  // refuses.
  if ((reader.Read("THH:mm") || reader.Read("HH:mm")) && reader.Read(":ss")) reader.Read(".f");
  reader.Read(" ");
  reader.Read("K");
  return reader.Finish();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  DateReader reader(text, /*exact=*/true);
  return reader.Read(pattern) ? reader.Finish() : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const std::string_view token = PopToken(pattern);
    if (const NumberField* field = FindField(token)) {
      text += fmt::format("{:0{}}", (this->*field->read)(), token.size());
    } else if (token[0] == 'f') {
      // Padding to seven digits before cutting keeps leading zeros, and cutting truncates:
      // 1,239,999 ticks past the second give "123" for "fff".
      text += fmt::format("{:07}", ticks % kTicksPerSecond).substr(0, token.size());
    } else {
      text += token == "K" ? ZoneText(*this) : std::string(token);
    }
  }
  return text;
}

std::string DateTime::ToIso() const { return Format("yyyy-MM-ddTHH:mm:ss.fffffffK"); }

}  // namespace hx
