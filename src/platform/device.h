#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/language.h"

namespace platform {

enum class OperatingSystem { Android, Ios };

/// What a device says of itself. None of it changes during a run.
struct DeviceFacts {
  OperatingSystem system = OperatingSystem::Android;
  /// As in "Android OS 13 / API-33 (build)".
  std::string systemDescription;
  /// Nothing when the system does not tell.
  std::optional<int> apiLevel;
  std::string name;
  std::string model;
  std::string manufacturer;
  /// "Handheld" or "Desktop".
  std::string type;
  std::string uniqueId;
  std::string processor;
  int processorCount = 0;
  int memoryMegabytes = 0;
  std::string graphicsDevice;
  std::string graphicsInterface;
  /// A tag such as "de-DE".
  std::string locale;
  /// The locale's country, as in "DE"; may be empty.
  std::string region;
  LanguageCode language = LanguageCode::English;
};

struct StorageSpace {
  int64_t availableBytes = 0;
  int64_t totalBytes = 0;
};

/// The phone itself. Its screen, with the safe area, is `hx::Screen`.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  /// Of the volume that holds the app's data; nothing when it cannot be read.
  virtual std::optional<StorageSpace> Storage() const = 0;
  /// The same for the volume of any folder.
  virtual std::optional<StorageSpace> StorageAt(const std::string& folder) const = 0;
  /// What the allocator has handed out and not got back.
  virtual int64_t HeapBytes() const = 0;
};

}  // namespace platform
