/*
 * Forks, gives up root in the child, runs the callback there and brings its string back through a
 * pipe. The parent closes its own writing end, or its reading would never end. It waits only after
 * reading everything, so a long answer cannot fill the pipe and block both.
 */
#include "support/unprivileged.h"

#include <filesystem>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hx::test {

namespace fs = std::filesystem;

std::string AsUnprivileged(const std::string& folder, const std::function<std::string()>& launch) {
  constexpr uid_t kNobody = 65534;
  const bool isRoot = geteuid() == 0;
  if (isRoot) {
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
  }
  int ends[2];
  if (pipe(ends) != 0) ADD_FAILURE() << "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    // Groups go first and the user last, since after setuid the process may no longer change its
    // groups.
    if (isRoot && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      _exit(2);
    }
    const std::string said = launch();
    const bool isSent = write(ends[1], said.data(), said.size()) == ssize_t(said.size());
    _exit(isSent ? 0 : 3);
  }
  close(ends[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the unprivileged launch ended with status " << status;
  return said;
}

}  // namespace hx::test
