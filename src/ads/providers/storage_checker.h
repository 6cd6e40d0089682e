#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace BriskoSDK::StorageChecker {

/// The space of one volume.
struct StorageInfo {
  StorageInfo(int64_t free, int64_t total)
      : FreeBytes(std::max<int64_t>(free, 0)), TotalBytes(std::max<int64_t>(total, 0)) {}

  int64_t FreeBytes;
  int64_t TotalBytes;

  int64_t UsedBytes() const { return std::max<int64_t>(TotalBytes - FreeBytes, 0); }
  /// In whole MiB.
  int FreeMB() const { return static_cast<int>(std::min<int64_t>(FreeBytes >> 20, INT32_MAX)); }
};

/// Of the app's data folder; nothing when it cannot be measured.
std::optional<StorageInfo> TryGetStorageInfo();
/// The same for any folder.
std::optional<StorageInfo> TryGetStorageInfo(const std::string& path);

}  // namespace BriskoSDK::StorageChecker
