#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

/// The two forms in which the game API's messages travel: JSON over HTTP, binary in push frames.
namespace protocol {

/// A text that is not the JSON form of the expected message.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The message as JSON, leaving out the fields that hold their default.
std::string ToJson(const google::protobuf::Message& message);

/// The message as JSON with every plain field spelled out. Unset messages are still left out.
std::string ToJsonWithDefaults(const google::protobuf::Message& message);

namespace detail {
void ReadJson(std::string_view text, google::protobuf::Message& message);
bool ReadFrame(std::string_view bytes, google::protobuf::Message& message);
}  // namespace detail

/// Reads a message from JSON, skipping unknown members and enum names. Throws ParseError.
template <class Message>
Message FromJson(std::string_view text) {
  Message message;
  detail::ReadJson(text, message);
  return message;
}

/// Reads the one message of a binary frame. An empty or damaged frame gives none.
template <class Message>
std::optional<Message> FromFrame(std::string_view bytes) {
  Message message;
  if (!detail::ReadFrame(bytes, message)) return std::nullopt;
  return message;
}

}  // namespace protocol
