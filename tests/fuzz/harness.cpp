/*
 * Ties each harness name to its feed function in one table, which the replay test walks and the
 * fuzzer's entry point searches.
 */
#include "harness.h"

#include <stdexcept>
#include <string>

namespace fuzz {

const std::vector<Harness>& Harnesses() {
  // Static, since FindHarness returns references into it that callers keep. The replay test fails
  // for a name without a folder under seeds/.
  static const std::vector<Harness> kHarnesses = {
      {"tables", &FeedTable},
      {"backend-answers", &FeedBackendAnswer},
      {"push-frames", &FeedPushFrame},
      {"remote-json", &FeedRemoteJson},
      {"stored-values", &FeedStoredValue},
      {"clock-moves", &FeedClockMoves},
      {"stored-files", &FeedStoredFiles},
      {"backend-requests", &FeedBackendRequests},
  };
  return kHarnesses;
}

const Harness& FindHarness(std::string_view name) {
  for (const Harness& harness : Harnesses()) {
    if (harness.name == name) return harness;
  }
  throw std::invalid_argument("no harness is called " + std::string(name));
}

}  // namespace fuzz
