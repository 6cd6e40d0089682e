#include "base/ref.h"

#include <mutex>

namespace hx {
namespace detail {

// Untouched pages of these tables cost no memory, and a fixed size lets any thread read them.
uint32_t gGenerations[kLifetimeSlots];

void ThrowDeadReference(bool wasSet) {
  throw DeadReference(wasSet ? "used a reference whose target has been destroyed"
                             : "used a reference that was never set");
}

}  // namespace detail

namespace {

constinit std::mutex gSlotLock;
uint32_t gFreeSlots[detail::kLifetimeSlots];
constinit uint32_t gFreeCount = 0;
constinit uint32_t gNextUnusedSlot = 1;  // 0 is the empty handle

}  // namespace

Tracked::Tracked() {
  const std::lock_guard lock(gSlotLock);
  if (gFreeCount == 0 && gNextUnusedSlot == detail::kLifetimeSlots) {
    throw std::length_error("too many live objects");
  }
  _lifetime._slot = gFreeCount > 0 ? gFreeSlots[--gFreeCount] : gNextUnusedSlot++;
  _lifetime._generation = detail::Generation(_lifetime._slot).load(std::memory_order_relaxed);
}

Tracked::~Tracked() { EndLifetime(); }

void Tracked::EndLifetime() {
  if (!IsAlive()) return;
  const std::lock_guard lock(gSlotLock);
  detail::Generation(_lifetime._slot).fetch_add(1, std::memory_order_relaxed);
  gFreeSlots[gFreeCount++] = _lifetime._slot;
}

}  // namespace hx
