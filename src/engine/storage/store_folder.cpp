#include "engine/storage/store_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/file.h>
#include <sys/stat.h>

#include "base/date_time.h"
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
  try {
    StoreFile file(_filePath);
    values = file.ReadAll();
    KeepGoodCopy(file);
    return file;
  } catch (const StoreFile::Error& error) {
    values.clear();
    if (error.isDamage) return Restore(error.what(), values);
    return ReadWithoutSaving(error.what(), values);
  }
}

std::optional<StoreFile> StoreFolder::Restore(const std::string& reason,
                                              StoredValues& values) const {
  const std::string aside = SetFileAside();
  // A damaged file is never overwritten: it may be all that is left of the player's progress.
  if (aside.empty()) return ReadWithoutSaving(reason, values);
  std::string without = "with no good copy to restore";
  if (fs::exists(_goodCopyPath)) {
    try {
      std::error_code error;
      fs::copy_file(_goodCopyPath, _filePath, error);
      if (error) throw StoreFile::Error(error.message(), false);
      StoreFile file(_filePath);
      values = file.ReadAll();
      Log::Error(
          "The saved progress was damaged ({}) and was kept as {}; the copy kept on {} was "
          "restored",
          reason, aside, GoodCopyTime());
      return file;
    } catch (const StoreFile::Error& error) {
      values.clear();
      std::error_code ignored;
      fs::remove(_filePath, ignored);
      without = fmt::format("and its last good copy could not be restored ({})", error.what());
    }
  }
  try {
    StoreFile file(_filePath);
    Log::Error("The saved progress was damaged ({}) and was kept as {}; {}, the game starts afresh",
               reason, aside, without);
    return file;
  } catch (const StoreFile::Error& error) {
    Log::Error(
        "The saved progress was damaged ({}) and was kept as {}; {}, and {} cannot be made "
        "({}), so progress will not be saved",
        reason, aside, without, _filePath, error.what());
    return std::nullopt;
  }
}

std::optional<StoreFile> StoreFolder::ReadWithoutSaving(const std::string& reason,
                                                        StoredValues& values) const {
  try {
    values = StoreFile::ReadCopyOf(_filePath);
    Log::Error(
        "{} can be read but not written ({}): the progress is shown, but this launch "
        "cannot save",
        _filePath, reason);
  } catch (const StoreFile::Error& error) {
    values.clear();
    if (error.isDamage && ReadGoodCopy(error.what(), values)) return std::nullopt;
    Log::Error("{} cannot be opened ({}); progress will not be saved", _filePath, reason);
  } catch (const std::exception&) {  // no room for the copy
    values.clear();
    Log::Error("{} cannot be opened ({}); progress will not be saved", _filePath, reason);
  }
  return std::nullopt;
}

bool StoreFolder::ReadGoodCopy(const std::string& reason, StoredValues& values) const {
  try {
    values = StoreFile::ReadCopyOf(_goodCopyPath);
  } catch (const std::exception&) {
    values.clear();
    return false;
  }
  Log::Error(
      "The saved progress is damaged ({}) and cannot be set aside: the copy kept on {} is "
      "shown, but this launch cannot save",
      reason, GoodCopyTime());
  return true;
}

void StoreFolder::KeepGoodCopy(StoreFile& file) const {
  try {
    file.CopyTo(_goodCopyPath);
  } catch (const StoreFile::Error& error) {
    // The older copy stays, which is the best that there is.
    Log::Warning("The copy of the saved progress kept against damage could not be renewed ({})",
                 error.what());
  }
}

std::string StoreFolder::GoodCopyTime() const {
  struct stat status {};
  if (stat(_goodCopyPath.c_str(), &status) != 0) return "an unknown date";
  return DateTime::FromUnixSeconds(status.st_mtime).Format("yyyy-MM-dd HH:mm") + " UTC";
}

std::string StoreFolder::SetFileAside() const {
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", _filePath, number);
  }
  if (std::rename(_filePath.c_str(), aside.c_str()) != 0) return "";
  std::rename((_filePath + "-wal").c_str(), (aside + "-wal").c_str());
  return aside;
}

}  // namespace hx
