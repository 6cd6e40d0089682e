#include "protocol/wire.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/util/json_util.h>

#include "base/json.h"

namespace protocol {
namespace {

namespace pb = google::protobuf;

std::string Write(const pb::Message& message, bool withDefaults) {
  pb::util::JsonPrintOptions options;
  options.always_print_primitive_fields = withDefaults;
  std::string text;
  const auto status = pb::util::MessageToJsonString(message, &text, options);
  if (!status.ok()) throw std::invalid_argument(status.message().ToString());
  return text;
}

/// The library's reader cannot be given a peer's text as it comes: it takes unquoted keys and
/// trailing commas, refuses a byte-order mark or a repeated key, and spends minutes on deep
/// nesting.
std::string Normalised(std::string_view text) {
  try {
    return hx::Json::Parse(text).Dump();
  } catch (const hx::JsonError& error) {
    throw ParseError(error.what());
  }
}

}  // namespace

std::string ToJson(const pb::Message& message) { return Write(message, false); }

std::string ToJsonWithDefaults(const pb::Message& message) { return Write(message, true); }

void detail::ReadJson(std::string_view text, pb::Message& message) {
  pb::util::JsonParseOptions options;
  options.ignore_unknown_fields = true;
  const auto status = pb::util::JsonStringToMessage(Normalised(text), &message, options);
  if (status.ok()) return;
  // Further lines only quote the input.
  const std::string reason = status.message().ToString();
  throw ParseError(reason.substr(0, reason.find('\n')));
}

bool detail::ReadFrame(std::string_view bytes, pb::Message& message) {
  const pb::LogSilencer quiet;  // the caller reports a bad frame
  // No bytes are a valid encoding of any message, but never one that was meant.
  return !bytes.empty() && message.ParseFromString(std::string(bytes));
}

}  // namespace protocol
