/*
 * Builds debug records of calls and prints them; the overload with a value fills in a plain record
 * first and then adds the value's text.
 */
#include "studio/channels/stack_trace.h"

#include <limits>

#include <fmt/core.h>

#include "base/call_stack.h"
#include "base/random.h"
#include "engine/scene/time.h"

namespace TarsenSDK::Events::Game_Events {

StackTraceEntry StackTraceEntry::Create() {
  using Limits = std::numeric_limits<int32_t>;
  StackTraceEntry entry;
  // The random number is the record's whole identity: equality and hash look at nothing else.
  entry._id = hx::Random::Range(Limits::min(), Limits::max());
  entry._frameCount = hx::Time::FrameCount();
  entry._stackTrace = hx::CurrentCallStack();
  return entry;
}

StackTraceEntry StackTraceEntry::Create(std::optional<std::string> valueText) {
  StackTraceEntry entry = Create();
  entry._value = std::move(valueText);
  entry._constructedWithValue = true;
  return entry;
}

std::string StackTraceEntry::ToString() const {
  // The flag tells "no value given" from "given but absent", since `_value` is empty in both. In
  // frame 12, the value 5 prints as "12   [5] ..." and an absent one as "12   [null] ...".
  if (!_constructedWithValue) return fmt::format("{0} {1}", _frameCount, _stackTrace);
  return fmt::format("{1}   [{0}] {2}", _value.value_or("null"), _frameCount, _stackTrace);
}

}  // namespace TarsenSDK::Events::Game_Events
