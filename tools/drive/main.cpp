// helix-drive: plays the game headless from a script.

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/temp_folder.h"
#include "base/text.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/storage/stored.h"

namespace {

using namespace hx;

struct Request {
  app::Options options;
  uint64_t seed = 1;
  bool keepGoing = false;
  std::string scriptFile;
};

/// The lines from the start of a script, or from a `kill`, up to the next one.
struct Stretch {
  int firstLine = 1;
  std::string lines;
  /// The `set` lines that came before; a new process has to be told again.
  std::string earlierSettings;
};

std::string ReadScript(const std::string& path) {
  std::ifstream file;
  // For "-" the file stays unopened, and the check below looks at standard input instead.
  if (path != "-") file.open(path);
  std::istream& stream = path == "-" ? std::cin : file;
  if (!stream) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream script;
  script << stream.rdbuf();
  return script.str();
}

std::vector<Stretch> SplitAtKills(const std::string& script) {
  std::vector<Stretch> stretches(1);
  std::string settings;
  int number = 1;
  for (const std::string& line : Split(script, '\n')) {
    ++number;
    if (Trim(line) == "kill") {
      stretches.push_back({number, "", settings});
      continue;
    }
    stretches.back().lines += line + "\n";
    // Settings pile up over all stretches, since each new process starts without those of the ones
    // before it.
    if (Trim(line).starts_with("set ")) settings += line + "\n";
  }
  return stretches;
}

/// Runs a stretch in a child process that then kills itself. The wall clock goes on from there.
bool RunUntilKilled(const Request& request, const Stretch& stretch) {
  // Ordinary memory is copied on fork, so the parent would not see what the child writes; a shared
  // mapping carries the time of death back.
  void* memory =
      mmap(nullptr, sizeof(DateTime), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory with a child process");
  DateTime& timeOfDeath = *new (memory) DateTime();

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a child process");
  if (child == 0) {
    // Has the kernel kill the child if the parent dies first, so that no game is left running
    // alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      drive::Driver driver(request.options, request.seed);
      driver.SetKeepGoing(request.keepGoing);
      driver.Run(stretch.earlierSettings);
      driver.Run(stretch.lines, stretch.firstLine);
      // With keepGoing, Run can return after failed checks. Their count would die with this
      // process, so they are turned into a failure here.
      if (driver.FailedChecks() > 0) throw std::runtime_error("checks failed before the kill");
      // SIGKILL leaves no chance to finish anything, so background saves and buffered output have
      // to be complete before it.
      Stored::AwaitBackgroundSaves();
      std::fflush(stdout);
      // Written last, as it also tells the parent that the whole stretch succeeded.
      timeOfDeath = WallClock::UtcNow();
      std::raise(SIGKILL);
    } catch (const std::exception& error) {
      std::cerr << "helix-drive: " << error.what() << std::endl;
    }
    std::fflush(stdout);
    // Leaves without the exit handlers and static destructors inherited from the parent, which is
    // why stdout is flushed by hand above.
    _exit(1);
  }

  int status = 0;
  waitpid(child, &status, 0);
  // Copied out because timeOfDeath refers to memory that the next line unmaps.
  const DateTime end = timeOfDeath;
  munmap(memory, sizeof(DateTime));
  // Set in the parent, so that the next child inherits this time through fork, and the last
  // stretch starts from it too.
  if (end != DateTime::Min()) WallClock::Freeze(end);
  // A signal without a time of death is a crash. A child that failed in an orderly way has printed
  // its error and exited with 1, so false is enough for it.
  if (end == DateTime::Min() && WIFSIGNALED(status)) {
    throw std::runtime_error(fmt::format("the app crashed after line {}", stretch.firstLine));
  }
  return end != DateTime::Min();
}

int Drive(Request request) {
  Log::SetPrintedLevel(request.options.verbose ? Log::Level::Info : Log::Level::Warning);
  const std::vector<Stretch> stretches = SplitAtKills(ReadScript(request.scriptFile));
  // Declared outside the loop so that one folder serves all stretches, and each finds what the
  // killed one before it had saved.
  std::optional<TempFolder> scratch;
  if (request.options.dataFolder.empty()) request.options.dataFolder = scratch.emplace().Path();

  // The last stretch is left for this process: two kills make three stretches, of which two run in
  // children. A script without a kill forks nothing.
  for (size_t i = 0; i + 1 < stretches.size(); ++i) {
    if (!RunUntilKilled(request, stretches[i])) return 1;
  }
  // Created after the loop, so that no child is forked from a process that already runs a game.
  drive::Driver driver(request.options, request.seed);
  driver.SetKeepGoing(request.keepGoing);
  driver.Run(stretches.back().earlierSettings);
  driver.Run(stretches.back().lines, stretches.back().firstLine);
  if (driver.FailedChecks() == 0) return 0;
  std::cerr << "helix-drive: " << driver.FailedChecks() << " checks failed" << std::endl;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App parser(
      "Plays Helix Tower headless from a script, and stops at the first line that fails.\n"
      "Without --data-dir it plays a fresh installation and keeps nothing.",
      "helix-drive");
  app::AddOptions(parser, request.options);
  app::AddClockStartOption(parser);
  parser.add_option("--seed", request.seed, "Seed of the random numbers")->type_name("N");
  parser.add_flag("--keep-going", request.keepGoing,
                  "Report each failing expect-line and go on; fail at the end");
  parser.add_option("SCRIPT", request.scriptFile, "File of commands; - is standard input")
      ->required();
  parser.footer(drive::DescribeCommands());
  return app::RunProgram(parser, argc, argv, [&] { return Drive(request); });
}
