/*
 * Checks date parsing and printing, tick arithmetic, and a wall clock that can be frozen, moved
 * and given a zone. The clock is shared by the whole process, so the tests that change it reset it
 * on leaving.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/guard.h"

namespace hx {
namespace {

TEST(DateTime, ParsesTheStoredAndWireForms) {
  // Slashed dates put the month first, and digits beyond the seventh decimal are cut off. An
  // offset is converted to UTC: 01:00 at +02:30 is 22:30 on the day before. Text without a zone
  // prints without one.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29", "2024-02-29T00:00:00.0000000"},
      {"1/2/2026 3:04:05", "2026-01-02T03:04:05.0000000"},
      {"2026-01-31  08:15", "2026-01-31T08:15:00.0000000"},
      {"2026-01-31T08:15:00.123456789Z", "2026-01-31T08:15:00.1234567Z"},
      {"2026-01-01T01:00:00.5+02:30", "2025-12-31T22:30:00.5000000Z"}};
  for (const auto& [text, iso] : cases) {
    // A failed parse falls back to the default date, so the comparison fails with a message
    // instead of reading an empty optional.
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime{}).ToIso(), iso) << text;
  }
  for (const char* bad :
       {"", "20260131", "2026-02-29", "13/01/2026", "2026-01-31T24:00:00", "2026-01-31 x"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  EXPECT_EQ(DateTime::ParseExact("20241231235958", "yyyyMMddHHmmss")->Format(),
            "12/31/2024 23:59:58");
  // One digit short of the fourteen that the pattern needs.
  EXPECT_FALSE(DateTime::ParseExact("2024123123595", "yyyyMMddHHmmss"));
}

TEST(DateTime, CountsTicksFromYearOneAndSaturates) {
  // 100 ns ticks from the start of the year 1, as stored records hold them.
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromParts(2024, 12, 31)->DayOfYear(), 366);
  // Results beyond either end of the calendar stop at the last or first moment instead of
  // wrapping.
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Format(), "12/31/9999 23:59:59");
  EXPECT_EQ((DateTime::Max() - TimeSpan::FromDays(1e30)).Format(), "01/01/0001 00:00:00");
}

TEST(WallClock, MovesOnlyWhenAdvancedOnceFrozenAndKnowsTheZone) {
  // Runs even when a failed assertion leaves the test early, so the next test gets an unchanged
  // clock.
  const ScopeExit reset([] { WallClock::Reset(); });
  WallClock::Freeze(DateTime::FromUnixSeconds(0));
  WallClock::SetLocalOffset(TimeSpan::FromHours(-3.5));
  WallClock::Advance(TimeSpan::FromMinutes(1));
  // One minute past midnight UTC, less three and a half hours, is 20:31 the day before. The Unix
  // time ignores the offset and stays at 60 seconds.
  EXPECT_EQ(WallClock::LocalNow().ToIso(), "1969-12-31T20:31:00.0000000-03:30");
  EXPECT_EQ(WallClock::LocalNow().ToUnixMilliseconds(), 60'000);
}

TEST(WallClock, StartsAtAStatedMomentInItsZoneWhateverTheSystemSays) {
  const ScopeExit reset([] { WallClock::Reset(); });
  const std::pair<const char*, const char*> cases[] = {
      {"2026-06-10T08:00:00+09:00", "2026-06-10T08:00:00.0000000+09:00"},
      {"2026-12-31T23:59:30-03:30", "2026-12-31T23:59:30.0000000-03:30"},
      {"2026-01-01T00:00:00Z", "2026-01-01T00:00:00.0000000+00:00"}};
  for (const auto& [text, local] : cases) {
    const std::optional<WallClock::Start> start = WallClock::Start::Parse(text);
    ASSERT_TRUE(start) << text;
    WallClock::StartAt(*start);
    EXPECT_EQ(WallClock::LocalNow().ToIso(), local) << text;
    EXPECT_EQ(WallClock::UtcNow(), DateTime::Parse(text)) << text;
  }
  // A start needs a date, a time and an offset; without all three it is refused.
  for (const char* bad : {"2026-06-10T08:00:00", "2026-06-10", "2026-06-10+09:00", "soon"}) {
    EXPECT_FALSE(WallClock::Start::Parse(bad)) << bad;
  }
  // The device's own zone comes first.
  WallClock::SetLocalOffset(TimeSpan::FromHours(2));
  // The last case started at midnight UTC, so the offset set above shows 02:00.
  EXPECT_EQ(WallClock::LocalNow().ToIso(), "2026-01-01T02:00:00.0000000+02:00");
}

}  // namespace
}  // namespace hx
