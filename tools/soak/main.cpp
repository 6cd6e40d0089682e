// helix-soak: plays the game headless at random for a long while, or kills it again and again,
// and stops at the first fault it finds.
//
//   helix-soak play [--game-minutes M] [--seed N]        a random player; 120 minutes is the long
//   form helix-soak kills [--count N] [--seed N] [--data-dir D] kills at random moments; 200 is the
//   long form

#include <chrono>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/log.h"
#include "base/temp_folder.h"
#include "drive/driver.h"
#include "drive/random_player.h"
#include "soak/kill_loop.h"

namespace {

using namespace hx;

// The parser writes straight into these fields. Both modes take a copy, and KillAtRandom carries
// the shared fields over into `kills`.
struct Request {
  app::Options options;
  uint64_t seed = 1;
  double gameMinutes = 120;
  std::string failureShot;
  soak::KillLoop kills;
};

// Uses the steady clock, which does not jump when the system's time is set.
double WallSecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int PlayAtRandom(Request request) {
  // Filled when no data folder was given. It is declared before the driver, so that it is
  // destroyed after it.
  std::optional<TempFolder> scratch;
  if (request.options.dataFolder.empty()) request.options.dataFolder = scratch.emplace().Path();
  const auto start = std::chrono::steady_clock::now();
  // Stands outside the try block, so that the handler can still capture the screen of the failed
  // run.
  drive::Driver driver(request.options, request.seed);
  drive::RandomPlayer player(driver, request.seed);
  try {
    // PlayFor gets seconds: the default of 120 minutes becomes 7200.
    player.PlayFor(request.gameMinutes * 60);
  } catch (const std::exception&) {
    if (!request.failureShot.empty()) driver.Capture().SavePng(request.failureShot);
    throw;
  }
  fmt::print("{} stretches, {:.0f} s of game time in {:.0f} s of wall time, no fault\n",
             player.Stretches(), player.GameSeconds(), WallSecondsSince(start));
  // These errors are printed for information and leave the exit code at 0.
  if (const std::string errors = player.ErrorsUnderFaults(); !errors.empty())
    fmt::print("Errors logged while faults lasted:\n{}", errors);
  return 0;
}

int KillAtRandom(Request request) {
  std::optional<TempFolder> scratch;
  // A reference, so the count and longest life that the parser stored in it are kept while the
  // options common to both modes are added.
  soak::KillLoop& loop = request.kills;
  loop.options = request.options;
  loop.seed = request.seed;
  loop.failureShot = request.failureShot;
  // The folder has to last through all launches, as each goes on from the data that an earlier one
  // left there.
  if (loop.options.dataFolder.empty()) loop.options.dataFolder = scratch.emplace().Path();
  const auto start = std::chrono::steady_clock::now();
  // Throws on a failure, so the summary below is printed only after a full run. The failing launch
  // saves its own screen, as the driver lives in its process.
  const soak::KillReport report = soak::RunKillLoop(loop);
  fmt::print(
      "{} kills, {} launches checked, level {} to {}, {} shops with every pack granted once, "
      "in {:.0f} s of wall time, no fault\n",
      report.kills, report.checkedLaunches, report.firstLevel, report.lastLevel,
      report.checkedShops, WallSecondsSince(start));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App parser(
      "Plays Helix Tower headless at random, or kills it at random moments, and stops "
      "at the first fault.",
      "helix-soak");
  // Options are bound by reference to `request`, which must outlive the parsing and holds the
  // user's values only after it.
  app::AddOptions(parser, request.options);
  app::AddClockStartOption(parser);
  parser.add_option("--seed", request.seed, "Seed of the random choices")->type_name("N");
  // Exactly one subcommand is required, so when `play` was not parsed, `kills` was.
  parser.require_subcommand(1);

  CLI::App* play = parser.add_subcommand(
      "play", "Taps, swipes, plays, leaves and comes back, moves the clock and breaks stand-ins");
  play->add_option("--game-minutes", request.gameMinutes, "How long, in game time")
      ->capture_default_str();
  CLI::App* kills =
      parser.add_subcommand("kills",
                            "Kills the game at random moments of play and launches it "
                            "again, checking the saved data each time");
  kills->add_option("--count", request.kills.kills, "How many kills")->capture_default_str();
  kills
      ->add_option("--longest-life", request.kills.longestLife,
                   "Wall seconds that a launch lives at most")
      ->capture_default_str();

  // Both commands bind this option to the same field, which is harmless as a run has just one of
  // them.
  for (CLI::App* command : {play, kills}) {
    command
        ->add_option("--failure-shot", request.failureShot, "Where to save the screen on a failure")
        ->type_name("FILE.png");
  }

  // The request is read inside the callback, not before, since its values are not yet parsed here.
  return app::RunProgram(parser, argc, argv, [&] {
    Log::SetPrintedLevel(request.options.verbose ? Log::Level::Info : Log::Level::Warning);
    return play->parsed() ? PlayAtRandom(request) : KillAtRandom(request);
  });
}
