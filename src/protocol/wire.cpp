#include "protocol/wire.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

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

}  // namespace

std::string ToJson(const pb::Message& message) { return Write(message, false); }

std::string ToJsonWithDefaults(const pb::Message& message) { return Write(message, true); }

void detail::ReadJson(std::string_view text, pb::Message& message) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  // The library's own reader also takes unquoted keys, single quotes and trailing commas.
  if (!nlohmann::json::accept(text)) throw ParseError("The text is not JSON");

  pb::util::JsonParseOptions options;
  options.ignore_unknown_fields = true;
  const auto status = pb::util::JsonStringToMessage({text.data(), text.size()}, &message, options);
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
