#pragma once

#include <string>

#include <google/protobuf/util/json_util.h>

#include "standin/backend/http_message.h"

namespace standin {

/// Reads a request body. Stricter than the client's reader: an unknown member is refused, so that
/// a misspelt request shows up here and not against the real backend.
template <class Message>
Message ReadMessage(const std::string& json) {
  Message message;
  const auto status = google::protobuf::util::JsonStringToMessage(json, &message);
  if (!status.ok()) throw Refusal(400, status.message().ToString());
  return message;
}

}  // namespace standin
