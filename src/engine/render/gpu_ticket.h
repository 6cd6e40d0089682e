#pragma once

#include <memory>

namespace hx {

/// Ties a texture or mesh to its copy on the graphics card, which the renderer frees once the
/// ticket is gone. A copied ticket is blank.
struct GpuTicket {
  GpuTicket() = default;
  GpuTicket(const GpuTicket&) {}
  GpuTicket& operator=(const GpuTicket&) {
    entry.reset();
    return *this;
  }

  struct Entry;
  std::shared_ptr<Entry> entry;
};

}  // namespace hx
