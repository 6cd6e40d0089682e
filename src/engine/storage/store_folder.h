#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/store_file.h"

namespace hx {

/// The folder of the stored settings, kept from other copies of the game while this exists.
class StoreFolder {
 public:
  /// Throws `Stored::OpenError`.
  explicit StoreFolder(const std::string& path);

  /// Opens the file and reads it into `values`. A damaged file is set aside and the last copy that
  /// opened cleanly comes back in its place; with none the game starts afresh. Nothing when the
  /// disk refuses writes: the settings are then read as they stand, and saving over settings that
  /// could not be read would lose them. Each of these is told to the player in one line.
  std::optional<StoreFile> Load(StoredValues& values) const;

  /// The name of the last copy that opened cleanly, beside the file.
  static constexpr const char* kGoodCopyName = "settings.good.db";

 private:
  std::string _filePath;
  std::string _goodCopyPath;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lockFile;
};

}  // namespace hx
