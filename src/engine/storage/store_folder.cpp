#include "engine/storage/store_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/file.h>

#include "base/log.h"
#include "engine/storage/stored.h"

namespace hx {

namespace fs = std::filesystem;

StoreFolder::StoreFolder(const std::string& path)
    : _filePath(path + "/settings.db"),
      _goodCopyPath(path + "/" + kGoodCopyName),
      _lockFile(nullptr, std::fclose) {
  std::error_code ignored;  // opening the lock file reports it
  fs::create_directories(path, ignored);
  const std::string lockPath = path + "/settings.lock";
  _lockFile.reset(std::fopen(lockPath.c_str(), "ae"));
  const int writeError = _lockFile ? 0 : errno;
  // A folder that cannot be written still lets us read, and its lock still keeps a second copy out.
  if (!_lockFile) _lockFile.reset(std::fopen(lockPath.c_str(), "re"));
  const bool isReadOnly = writeError == EACCES || writeError == EROFS;
  if (!_lockFile && !(isReadOnly && fs::is_directory(path, ignored))) {
    throw Stored::OpenError(
        fmt::format("cannot use the data folder {}: {}", path, std::strerror(writeError)));
  }
  if (_lockFile && flock(fileno(_lockFile.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Stored::OpenError(
        fmt::format("another copy of the game is already using the data folder {}", path));
  }
}

std::optional<StoreFile> StoreFolder::Load(StoredValues& values) const {
  static constexpr SqliteFile::Subject kSubject{"The saved progress", "this launch cannot save",
                                                "the game starts afresh"};
  SqliteFile::Kept kept =
      SqliteFile::OpenKept(_filePath, _goodCopyPath, kSubject, StoreFile::kSchema);
  StoreFile file(std::move(kept.database));
  try {
    values = file.ReadAll();
  } catch (const StoreFile::Error& error) {
    // Saving over settings that could not be read would lose them.
    values.clear();
    Log::Error("{} cannot be read ({}): {}", _filePath, error.what(), kSubject.unsaved);
    return std::nullopt;
  }
  if (!kept.isWritable) return std::nullopt;
  return file;
}

}  // namespace hx
