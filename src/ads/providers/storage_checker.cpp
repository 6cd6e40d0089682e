/*
 * Asks the device for the space of a volume and passes on only believable readings, so callers
 * handle a single kind of failure, the empty optional.
 */
#include "ads/providers/storage_checker.h"

#include "platform/device.h"
#include "platform/services.h"

namespace BriskoSDK::StorageChecker {

namespace {

std::optional<StorageInfo> IfPlausible(const std::optional<platform::StorageSpace>& space) {
  // Zero free bytes is a valid full disk, but a total of zero is no measurement.
  if (!space || space->availableBytes < 0 || space->totalBytes <= 0) return std::nullopt;
  return StorageInfo(space->availableBytes, space->totalBytes);
}

}  // namespace

std::optional<StorageInfo> TryGetStorageInfo() {
  return IfPlausible(platform::Get<platform::Device>().Storage());
}

std::optional<StorageInfo> TryGetStorageInfo(const std::string& path) {
  if (path.empty()) return std::nullopt;
  return IfPlausible(platform::Get<platform::Device>().StorageAt(path));
}

}  // namespace BriskoSDK::StorageChecker
