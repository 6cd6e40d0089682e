/*
 * Writes content to a draft, syncs it and renames it over the target, so a failed write leaves the
 * old file untouched.
 */
#include "base/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace hx {

std::string DraftOf(const std::string& path) { return path + ".new"; }

std::string WriteWholeFile(const std::string& path, std::string_view content) {
  const std::string draft = DraftOf(path);
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return std::strerror(errno);
  bool isWritten = true;
  for (size_t done = 0; isWritten && done < content.size();) {
    const ssize_t size = write(file, content.data() + done, content.size() - done);
    // An interrupted write stored nothing, so the same range is tried again.
    if (size < 0 && errno == EINTR) continue;
    isWritten = size > 0;
    if (isWritten) done += size;
  }
  isWritten = isWritten && fsync(file) == 0;
  // Kept now, because close and remove may change errno.
  const int writeError = errno;
  // close comes first in the condition so that the descriptor is released after a failed write
  // too.
  isWritten = close(file) == 0 && isWritten;
  if (isWritten && std::rename(draft.c_str(), path.c_str()) == 0) return {};
  const std::string reason = std::strerror(isWritten ? errno : writeError);
  std::remove(draft.c_str());
  return reason;
}

}  // namespace hx
