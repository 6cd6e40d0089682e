#pragma once

#include <deque>
#include <mutex>
#include <string_view>

#include "base/json.h"

namespace standin {

/// What the app has asked of the stand-ins. Keeps the latest calls only. Any thread may use it.
class CallLog {
 public:
  void Add(std::string_view service, std::string_view call, hx::JsonObject arguments);

  /// Oldest first, each as {"call": "links.Open", "arguments": {...}}.
  hx::JsonArray Calls() const;

 private:
  mutable std::mutex _lock;
  std::deque<hx::Json> _calls;
};

}  // namespace standin
