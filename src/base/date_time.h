#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

/// A length of time in ticks of 100 ns. Arithmetic saturates.
struct TimeSpan {
  int64_t ticks = 0;

  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  double TotalMilliseconds() const;
  double TotalSeconds() const;
  double TotalMinutes() const;
  double TotalHours() const;
  double TotalDays() const;

  // The parts as a clock shows them, each with the sign of the whole.
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  auto operator<=>(const TimeSpan&) const = default;
};

/// A clock reading in ticks of 100 ns since the start of year 1, held within years 1 to 9999.
/// Comparing and subtracting look only at the readings; convert first when the zones differ.
struct DateTime {
  enum class Zone { Unstated, Utc, Local };

  int64_t ticks = 0;
  Zone zone = Zone::Unstated;

  static constexpr DateTime Min() { return {}; }
  static DateTime Max();
  /// Nothing for a date or time that does not exist.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0,
                                           Zone zone = Zone::Unstated);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);

  /// Reads ISO 8601 (with "T" or blanks before the time) and "MM/dd/yyyy HH:mm:ss", each with or
  /// without the time. A text with "Z" or an offset gives that instant in UTC. Refuses bare digits.
  static std::optional<DateTime> Parse(std::string_view text);
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  /// Patterns use yyyy MM dd HH mm ss, one to seven f, and K for "Z" or the local offset. Every
  /// other character stands for itself.
  std::string Format(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  /// "2026-01-31T08:15:00.0000000Z", with the zone as it is known.
  std::string ToIso() const;

  /// An unstated reading is taken as local.
  DateTime ToUtc() const;
  /// An unstated reading is taken as UTC.
  DateTime ToLocal() const;
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// Midnight of the same day.
  DateTime Date() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const;
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace hx
