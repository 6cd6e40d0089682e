#include "studio/channels/stack_trace.h"

#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>

#include <execinfo.h>
#include <fmt/core.h>

#include "base/random.h"
#include "engine/scene/time.h"

namespace TarsenSDK::Events::Game_Events {
namespace {

std::string CurrentCallStack() {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count),
                                                             &std::free);
  std::string text;
  for (int i = 0; names && i < count; ++i) text += fmt::format("{}\n", names[i]);
  return text;
}

}  // namespace

StackTraceEntry StackTraceEntry::Create() {
  using Limits = std::numeric_limits<int32_t>;
  StackTraceEntry entry;
  entry._id = hx::Random::Range(Limits::min(), Limits::max());
  entry._frameCount = hx::Time::FrameCount();
  entry._stackTrace = CurrentCallStack();
  return entry;
}

StackTraceEntry StackTraceEntry::Create(std::optional<std::string> valueText) {
  StackTraceEntry entry = Create();
  entry._value = std::move(valueText);
  entry._constructedWithValue = true;
  return entry;
}

std::string StackTraceEntry::ToString() const {
  if (!_constructedWithValue) return fmt::format("{0} {1}", _frameCount, _stackTrace);
  return fmt::format("{1}   [{0}] {2}", _value.value_or("null"), _frameCount, _stackTrace);
}

}  // namespace TarsenSDK::Events::Game_Events
