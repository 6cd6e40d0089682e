/*
 * Lists the current thread's calls as text, up to 64 frames.
 */
#include "base/call_stack.h"

#include <cstdlib>
#include <iterator>
#include <memory>

#include <execinfo.h>

namespace hx {

std::string CurrentCallStack() {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  // The names share one allocated block, so a single free releases them; if it is null the text
  // stays empty.
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count),
                                                             &std::free);
  std::string text;
  for (int i = 0; names && i < count; ++i) text.append(names[i]).append("\n");
  return text;
}

}  // namespace hx
