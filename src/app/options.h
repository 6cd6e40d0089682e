#pragma once

#include <optional>
#include <string>

#include "base/callback.h"

namespace CLI {
class App;
}

namespace app {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

/// What all of the project's programs take on their command line.
struct Options {
  /// Empty when not given, as is `configFile`.
  std::string dataFolder;
  std::string configFile;
  std::optional<ScreenSize> size;
  bool verbose = false;
};

/// Reads "WxH"; nothing unless both lie between 120 and 8192.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

/// Adds --data-dir, --config, --size and --verbose to `parser`.
void AddOptions(CLI::App& parser, Options& options);

/// Adds --clock-start to a headless program's `parser`, read also from HELIX_CLOCK_START (which the
/// tests set): the wall clock starts at that moment in that zone, whatever the machine's clock and
/// zone say. Without it the program starts at the machine's present time, in the machine's zone.
void AddClockStartOption(CLI::App& parser);

/// The body of a `main`: parses the command line and runs `program`. Whatever either throws becomes
/// one line on standard error and a non-zero exit code.
int RunProgram(CLI::App& parser, int argc, char** argv, const hx::Callback<int()>& program);

}  // namespace app
