/*
 * Turns a protobuf value into a game variable's JSON value.
 */
#include "sdk/config/remote_variable.h"

#include <cmath>

#include <google/protobuf/struct.pb.h>

#include "base/numbers.h"

namespace BriskoSDK {
namespace {

constexpr double kWholeNumberTolerance = 1e-6;

hx::Json Convert(const google::protobuf::Value& value) {
  if (value.has_bool_value()) return value.bool_value();
  if (value.has_string_value()) return value.string_value();
  // Nulls, lists and structs all end up as null.
  if (!value.has_number_value()) return nullptr;

  const double number = value.number_value();
  // Protobuf numbers are doubles, so whole ones are told apart here: 3.0 becomes an integer and
  // 2.5 a float. `GetGameValue` matches by exact kind, so asking for a float misses the 3.
  if (std::abs(std::fmod(number, 1)) < kWholeNumberTolerance) return hx::TruncateToInt(number);
  return static_cast<float>(number);
}

}  // namespace

RemoteVariable RemoteVariable::FromProto(std::string key, const google::protobuf::Value& value) {
  return {std::move(key), Convert(value)};
}

}  // namespace BriskoSDK
