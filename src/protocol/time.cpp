/*
 * Converts between tick-based times and protobuf timestamps, and prints protobuf times as JSON
 * text.
 */
#include "protocol/time.h"

#include <google/protobuf/util/time_util.h>

namespace protocol {
namespace {

using namespace hx;
using google::protobuf::util::TimeUtil;

constexpr int kNanosecondsPerTick = 100;

}  // namespace

google::protobuf::Timestamp ToTimestamp(DateTime time) {
  const int64_t ticks = time.ToUtc().ticks;
  google::protobuf::Timestamp timestamp;
  // Dividing before subtracting keeps the nanos non-negative before 1970: half a second earlier
  // gives seconds -1 and nanos 500,000,000.
  timestamp.set_seconds(ticks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond);
  timestamp.set_nanos(static_cast<int>(ticks % kTicksPerSecond) * kNanosecondsPerTick);
  return timestamp;
}

DateTime ToDateTime(const google::protobuf::Timestamp& timestamp) {
  // Nanos finer than a tick are cut off: 250 become 2 ticks.
  return DateTime::FromUnixSeconds(timestamp.seconds()) +
         TimeSpan{timestamp.nanos() / kNanosecondsPerTick};
}

std::string ToText(const google::protobuf::Timestamp& timestamp) {
  return TimeUtil::ToString(timestamp);
}

std::string ToText(const google::protobuf::Duration& duration) {
  return TimeUtil::ToString(duration);
}

}  // namespace protocol
