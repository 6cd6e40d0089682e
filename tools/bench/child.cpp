/*
 * Starts programs with a pipe on one of their descriptors, reads what they print line by line, and
 * takes a process's processor time and memory from /proc. Child and Display both go through Spawn,
 * which hands over the process and the reading end, and through ReadLineFrom. The caller of Spawn
 * then has to close that end and to end and reap the process.
 */
#include "bench/child.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// The pointers lead into `texts`, which must stay unchanged while they are used; the null marks
// the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// Starts `program` with its standard output, or the descriptor `outputAs`, going into a pipe whose
/// reading end it returns.
pid_t Spawn(const std::string& program, std::vector<std::string> arguments,
            const std::vector<std::string>& laidOver, int outputAs, int& output) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  environment.insert(environment.end(), laidOver.begin(), laidOver.end());

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Closed before the dup2: were the reading end itself number 3 and `outputAs` 3 too, a later
  // close would shut the new descriptor.
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_adddup2(&actions, ends[1], outputAs);
  pid_t id = 0;
  const int error = posix_spawnp(&id, program.c_str(), &actions, nullptr,
                                 Pointers(arguments).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // This process must not keep the writing end, or reading would not end when the child does.
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    throw std::runtime_error(fmt::format("cannot start {}", program));
  }
  output = ends[0];
  return id;
}

std::optional<std::string> ReadLineFrom(int descriptor, std::string& unread) {
  for (size_t end; (end = unread.find('\n')) == std::string::npos;) {
    char chunk[256];
    const ssize_t count = read(descriptor, chunk, sizeof chunk);
    // An unfinished last line stays in `unread` and is not returned.
    if (count <= 0) return std::nullopt;
    unread.append(chunk, static_cast<size_t>(count));
  }
  const size_t end = unread.find('\n');
  // From "12", a line end and "ab" this returns "12" and leaves "ab" for the next call.
  std::string line = unread.substr(0, end);
  unread.erase(0, end + 1);
  return line;
}

}  // namespace

Child::Child(const std::vector<std::string>& arguments,
             const std::vector<std::string>& environment) {
  std::vector<std::string> all{"helix-bench"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  // /proc/self/exe leads to the running program wherever it lies; "helix-bench" is only its
  // argument zero.
  _id = Spawn("/proc/self/exe", all, environment, STDOUT_FILENO, _output);
}

Child::~Child() {
  close(_output);
  // The process keeps its number until waitpid, so the signal cannot reach another one even if the
  // child has already ended.
  kill(_id, SIGTERM);
  waitpid(_id, nullptr, 0);
}

std::optional<std::string> Child::ReadLine() { return ReadLineFrom(_output, _unread); }

Usage UsageOf(pid_t process) {
  std::ifstream statFile(fmt::format("/proc/{}/stat", process));
  std::string stat((std::istreambuf_iterator<char>(statFile)), {});
  // The fields after the name, which may hold spaces and brackets: utime and stime are the 12th
  // and 13th of them, counted in clock ticks.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i >= 12) ticks += std::stod(field);
  }
  double residentPages = 0;
  // The first number, the total size, is read only to be overwritten by the second, the resident
  // pages.
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> residentPages >> residentPages;
  return {ticks / static_cast<double>(sysconf(_SC_CLK_TCK)),
          residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20)};
}

Display::Display() {
  if (const char* own = std::getenv("DISPLAY"); own && *own) {
    _setting = fmt::format("DISPLAY={}", own);
    return;
  }
  // The server writes the number of the display that it found free once it takes connections.
  int output = -1;
  _server =
      Spawn("Xvfb", {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1280x2500x24"},
            {}, 3, output);
  std::string unread;
  const std::optional<std::string> number = ReadLineFrom(output, unread);
  close(output);
  if (!number || number->empty()) {
    // A constructor that throws runs no destructor, so the server is ended here.
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
    throw std::runtime_error("no display, and Xvfb could not make one");
  }
  _setting = fmt::format("DISPLAY=:{}", *number);
}

Display::~Display() {
  // Zero means that the desktop's own display was taken, which is not ours to end.
  if (!_server) return;
  kill(_server, SIGTERM);
  waitpid(_server, nullptr, 0);
}

}  // namespace bench
