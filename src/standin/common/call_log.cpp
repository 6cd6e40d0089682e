/*
 * Keeps recorded calls in a deque under one lock, and hands them out as a copy.
 */
#include "standin/common/call_log.h"

#include <fmt/core.h>

namespace standin {

void CallLog::Add(std::string_view service, std::string_view call, hx::JsonObject arguments) {
  constexpr size_t kKeptCalls = 1000;
  hx::Json entry;
  entry.Set("call", fmt::format("{}.{}", service, call));
  entry.Set("arguments", std::move(arguments));

  const std::lock_guard lock(_lock);
  // Makes room first, so the 1001st call pushes out the oldest and the size stays at 1000.
  if (_calls.size() == kKeptCalls) _calls.pop_front();
  _calls.push_back(std::move(entry));
}

hx::JsonArray CallLog::Calls() const {
  const std::lock_guard lock(_lock);
  return {_calls.begin(), _calls.end()};
}

}  // namespace standin
