/*
 * Declares the command-line options and turns their texts into checked values while the parser
 * runs. A value that does not fit is thrown as a validation error, which RunProgram reports like
 * any other usage mistake. The option callbacks write through references, so `options` must
 * outlive the parsing.
 */
#include "app/options.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/clock.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app {

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  const std::vector<std::string> sides = hx::Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that is no number becomes 0 and then fails the range check: "540x960" is accepted,
  // "540xabc" and "100x960" are not.
  const ScreenSize size{hx::ParseInt(sides[0]).value_or(0), hx::ParseInt(sides[1]).value_or(0)};
  const auto fits = [](int side) { return side >= 120 && side <= 8192; };
  return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

void AddOptions(CLI::App& parser, Options& options) {
  parser.add_option("--data-dir", options.dataFolder, "Folder for the saved data")->type_name("D");
  parser.add_option("--config", options.configFile, "JSON file laid over assets/settings.json")
      ->type_name("F");
  parser.add_flag("--verbose", options.verbose,
                  "Print the whole log, not only warnings and errors");
  // Parsed by a callback so that a bad size stops the program with a message, instead of passing
  // for a size that was not given.
  const auto readSize = [&options](const std::string& text) {
    options.size = ParseScreenSize(text);
    if (!options.size) {
      throw CLI::ValidationError("--size", "expected WxH, as in 540x960, each from 120 to 8192");
    }
  };
  parser.add_option_function<std::string>("--size", readSize, "Size of the screen")
      ->type_name("WxH");
}

void AddClockStartOption(CLI::App& parser) {
  const auto readStart = [](const std::string& text) {
    const std::optional<hx::WallClock::Start> start = hx::WallClock::Start::Parse(text);
    if (!start) {
      throw CLI::ValidationError("--clock-start",
                                 "expected a time with its zone, as in 2026-06-10T10:00:00+09:00");
    }
    // Takes effect during parsing, so the clock is already set when the program's body starts.
    hx::WallClock::StartAt(*start);
  };
  parser
      .add_option_function<std::string>("--clock-start", readStart,
                                        "Starts the wall clock at TIME, as "
                                        "2026-06-10T08:00:00+09:00, in TIME's zone; by default "
                                        "at the machine's present time, in its zone")
      ->type_name("TIME")
      ->envname("HELIX_CLOCK_START");
}

int RunProgram(CLI::App& parser, int argc, char** argv, const hx::Callback<int()>& program) {
  std::signal(SIGPIPE, SIG_IGN);  // a peer that hangs up is an error to handle, not a way to die
  try {
    parser.parse(argc, argv);
    // Inside the same try as the parsing, so that exceptions from the program also end in a
    // message and an exit code.
    return program();
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
    // Usage mistakes exit with 2 and other failures with 1, so a calling script can tell them
    // apart.
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    return 1;
  }
}

}  // namespace app
