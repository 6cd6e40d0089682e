// The libFuzzer entry point of one harness, named by HELIX_FUZZ_HARNESS at compile time.

#include <cstddef>
#include <cstdint>

#include "game.h"
#include "harness.h"

// The game is launched before the first input, so that its start-up counts for none of them.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Harness& harness = fuzz::FindHarness(HELIX_FUZZ_HARNESS);
  harness.feed({reinterpret_cast<const char*>(data), size});
  return 0;
}
