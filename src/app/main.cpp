// helix-tower: the game in a window.

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/windowed_game.h"
#include "base/log.h"

int main(int argc, char** argv) {
  app::Options options;
  CLI::App parser("Helix Tower: drag to turn the tower, and drop the ball to the bottom.",
                  "helix-tower");
  app::AddOptions(parser, options);
  // The options are still at their defaults here; RunProgram parses the command line before it
  // calls the lambda, which is why they are read only inside it.
  return app::RunProgram(parser, argc, argv, [&] {
    hx::Log::SetPrintedLevel(options.verbose ? hx::Log::Level::Info : hx::Log::Level::Warning);
    app::WindowedGame(options).Run();
    return 0;
  });
}
