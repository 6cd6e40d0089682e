/*
 * Round-trips three instants between text, date-time and timestamp: a quarter-second fraction, a
 * 2040 date beyond signed 32-bit seconds and a half second before 1970.
 */
#include "protocol/time.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

TEST(ProtocolTime, KeepsFractionsAndReachesBeyond32Bits) {
  for (const char* text :
       {"2026-01-31T08:15:00.250Z", "2040-02-29T00:00:00Z", "1969-12-31T23:59:59.500Z"}) {
    const hx::DateTime time = hx::DateTime::Parse(text).value();
    EXPECT_EQ(ToText(ToTimestamp(time)), text);
    EXPECT_EQ(ToDateTime(ToTimestamp(time)), time);
  }
}

}  // namespace
}  // namespace protocol
