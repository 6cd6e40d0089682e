#pragma once

#include <string>

#include <google/protobuf/duration.pb.h>
#include <google/protobuf/timestamp.pb.h>

#include "base/date_time.h"

namespace protocol {

/// The instant as the protocol states it.
google::protobuf::Timestamp ToTimestamp(hx::DateTime time);

/// The instant in UTC.
hx::DateTime ToDateTime(const google::protobuf::Timestamp& timestamp);

/// The instant as it stands in JSON: "2026-01-31T08:15:00.250Z".
std::string ToText(const google::protobuf::Timestamp& timestamp);

/// The duration as it stands in JSON: "12s".
std::string ToText(const google::protobuf::Duration& duration);

}  // namespace protocol
