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

  /// Opens the file and reads it into `values`, starting afresh when it is damaged. Nothing when
  /// the disk refuses: saving over settings that could not be read would lose them.
  std::optional<StoreFile> Load(StoredValues& values) const;

 private:
  bool SetFileAside(const std::string& reason) const;

  std::string _filePath;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lockFile;
};

}  // namespace hx
