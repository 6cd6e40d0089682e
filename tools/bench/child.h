#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

/// This program run again with other arguments, whose standard output is read line by line. It is
/// asked to quit, and waited for, when this ends.
class Child {
 public:
  /// `environment` holds NAME=VALUE texts laid over this process's own.
  explicit Child(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  /// The next line, without its end; nothing once the child has closed its output.
  std::optional<std::string> ReadLine();
  pid_t Id() const { return _id; }

 private:
  pid_t _id = 0;
  int _output = -1;
  std::string _unread;
};

/// What a running process has used.
struct Usage {
  /// Processor time of all its threads, in seconds.
  double cpuSeconds = 0;
  double residentMegabytes = 0;
};
Usage UsageOf(pid_t process);

/// An X display for a real window: the desktop's own, or else a virtual one for as long as this
/// exists. Throws when there is neither.
class Display {
 public:
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  /// DISPLAY=... for a child's environment.
  const std::string& Setting() const { return _setting; }

 private:
  pid_t _server = 0;
  std::string _setting;
};

}  // namespace bench
