#pragma once

#include <csignal>

#include <sys/resource.h>

namespace hx::test {

/// Makes every write past a file's end fail in this process, as on a full disk, until `MakeRoom`
/// or the end of its scope. Real writes are refused, so it tests what SQLite and the kernel say.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_roomy);
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    const rlimit full{0, _roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { MakeRoom(); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void MakeRoom() { setrlimit(RLIMIT_FSIZE, &_roomy); }

 private:
  rlimit _roomy{};
};

}  // namespace hx::test
