/*
 * Counts allocations by replacing the program's global operator new, takes time and allocations
 * per frame through the host's hooks, and turns samples and page counts into figures. The counter
 * belongs to its thread, so FrameMeter sees only what is allocated on the thread that runs its
 * hooks.
 */
#include "bench/meters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <new>

#include <unistd.h>

namespace {
thread_local int64_t gAllocations = 0;
}

void* operator new(size_t size) {
  ++gAllocations;
  // malloc may answer null for zero bytes, which would pass for a failure here.
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace bench {

FrameMeter::FrameMeter(hx::HeadlessHost& host, hx::Callback<void(const FrameCost&)> onFrame) {
  host.beforeFrame.Add(this, [this] {
    _allocationsBefore = gAllocations;
    _watch = {};
  });
  host.afterFrame.Add(this, [this, onFrame] {
    // Both numbers are taken before `onFrame` runs, so its own work is not counted.
    onFrame({_watch.Milliseconds(), gAllocations - _allocationsBefore});
  });
}

double Percentile(std::vector<float> samples, double share) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  // Nearest rank: 200 samples at 0.95 give rank 190, so index 189 in sorted order.
  const auto rank = static_cast<ptrdiff_t>(std::ceil(share * static_cast<double>(samples.size())));
  const auto place = samples.begin() + std::max<ptrdiff_t>(rank - 1, 0);
  std::nth_element(samples.begin(), place, samples.end());
  return *place;
}

double ResidentMegabytes() {
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bench
