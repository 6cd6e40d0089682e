#include "engine/storage/store_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/file.h>

#include "base/log.h"
#include "engine/storage/stored.h"

namespace hx {

StoreFolder::StoreFolder(const std::string& path)
    : _filePath(path + "/settings.db"), _lockFile(nullptr, std::fclose) {
  std::error_code ignored;  // opening the lock file reports it
  std::filesystem::create_directories(path, ignored);
  _lockFile.reset(std::fopen((path + "/settings.lock").c_str(), "ae"));
  if (!_lockFile) {
    throw Stored::OpenError(
        fmt::format("cannot use the data folder {}: {}", path, std::strerror(errno)));
  }
  if (flock(fileno(_lockFile.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Stored::OpenError(
        fmt::format("another copy of the game is already using the data folder {}", path));
  }
}

std::optional<StoreFile> StoreFolder::Load(StoredValues& values) const {
  for (bool isFirstTry = true;; isFirstTry = false) {
    try {
      StoreFile file(_filePath);
      values = file.ReadAll();
      return file;
    } catch (const StoreFile::Error& error) {
      if (isFirstTry && error.isDamage && SetFileAside(error.what())) continue;
      Log::Error("{} cannot be opened ({}); progress will not be saved", _filePath, error.what());
      return std::nullopt;
    }
  }
}

bool StoreFolder::SetFileAside(const std::string& reason) const {
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", _filePath, number);
  }
  if (std::rename(_filePath.c_str(), aside.c_str()) != 0) return false;
  std::rename((_filePath + "-wal").c_str(), (aside + "-wal").c_str());
  Log::Error("The saved progress is damaged ({}); it was kept as {} and the game starts afresh",
             reason, aside);
  return true;
}

}  // namespace hx
