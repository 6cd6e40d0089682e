#pragma once

#include "platform/device.h"
#include "platform/services.h"

namespace hx::test {

/// The run's device, with facts that a test sets. Declare it after the engine.
class FakeDevice final : public platform::Device {
 public:
  FakeDevice() { platform::Provide<platform::Device>(this); }
  ~FakeDevice() override { platform::Provide<platform::Device>(nullptr); }

  const platform::DeviceFacts& Facts() const override { return facts; }
  std::optional<platform::StorageSpace> Storage() const override { return std::nullopt; }
  std::optional<platform::StorageSpace> StorageAt(const std::string&) const override { return {}; }
  int64_t HeapBytes() const override { return 0; }

  platform::DeviceFacts facts;
};

}  // namespace hx::test
