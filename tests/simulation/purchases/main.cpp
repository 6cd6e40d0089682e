// Plays seeded worlds against the purchases: a player, a store that answers in any order, a phone
// that dies between any two frames, clocks that drift and a disk that fills. A failing seed prints
// its steps; `--seed N` plays it again, step for step.

#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"
#include "simulation/purchases/world.h"

namespace {

using purchases_sim::Outcome;
using purchases_sim::Plan;
using purchases_sim::Report;

/// Seeds that found a fault once, each played again on every run.
struct KeptSeed {
  // The number alone does not fix a world: RunSeed takes it together with a plan, so a row also
  // holds the steps, the drift and the clock settings to play it under. With another plan the same
  // number may lead to other events and miss the fault.
  uint64_t seed;
  int steps;
  // Seconds the store's clock may run from the phone's, either way. It is kept per row because it
  // differs: seed 1969 is played with 70, the others with 240.
  double maxDriftSeconds;
  // For the person reading a failure: the kept run prints it in brackets after the seed. It takes
  // no part in the replay.
  const char* found;
  /// Seeds kept before the phone's clock jumped and earlier builds left records replay the world
  /// they were found in.
  bool withJumpsAndEarlierBuild = false;
};

// Names the trailing flag in the rows below, where a bare true would say little. A row that ends
// at its text gets the field's default, false.
constexpr bool kWithJumps = true;

// The order of the rows matters to the reader, as a text that begins with "the same" leans on what
// stands above it. A new row takes its seed, steps and drift from the replay line of a failure.
// Its one flag stands for clock jumps and an earlier build's records together, so a seed found
// with just one of them on cannot be written as a row. A seed that stands in two rows, as 301951
// does, is played twice.
constexpr KeptSeed kKeptSeeds[] = {
    {80, 120, 240,
     "a purchase begun between frames asked the store before its record's save, and a kill with "
     "the disk full lost the pack"},
    {24, 120, 240,
     "an unpaid purchase of an earlier launch took a newer one's payment, dated nearer it by the "
     "store's clock, and the newer one's late answer granted the pack again"},
    {88, 120, 240,
     "a list from the store's cache lacked a payment already seen, which then paid for an unpaid "
     "purchase of its pack as well"},
    {321, 120, 240,
     "a purchase whose record could not be saved was matched with another's payment before it "
     "was withdrawn, and that one's answer granted the pack again"},
    {509, 120, 240,
     "the store's clock four minutes ahead put a late-answered payment nearer the next purchase "
     "than its own, which took it, and the late answer granted the pack again"},
    {879, 120, 240,
     "a newer purchase took an older one's payment, closer to it, and its own payment then came "
     "more than five minutes from the older one, which used it up without a grant"},
    {1969, 120, 70,
     "the same with the store's clock right: a sheet left open three minutes was paid just after "
     "the pack was tapped again"},
    {1446, 120, 240,
     "an app paused between the tap and the store's sheet started its purchase's window early, "
     "and a payment within five minutes of the sheet was used up without a grant"},
    {18211, 120, 240,
     "a purchase matched to a newer one's payment was answered paid, its own payment having gone "
     "to an unpaid purchase of an earlier launch, and the newer one's answer granted the pack "
     "again"},
    {6191, 120, 240,
     "a paid answer was taken for the payment of an earlier launch's match grant, listed late "
     "after a full disk, and its own payment, listed a moment later, was used up without a "
     "grant"},
    {1353, 120, 240,
     "an answer taken for another's match grant claimed a newer purchase's payment as its own, and "
     "the newer one's answer granted the pack again"},
    {12920, 120, 240,
     "a pause between the tap and the store's sheet dated the purchase anew, a full disk kept the "
     "new date off it, and the next launch used the payment up as too far from the old date"},
    {46483, 120, 240,
     "a purchase granted on its answer took the payment closest to it, which was the only one a "
     "waiting purchase could be granted for, with the store's clock four minutes behind"},
    {68232, 120, 240,
     "a payment used up with an older purchase's item was the paid answer's of a newer one, and "
     "the older one's own payment, approved later, found its item gone"},
    {74271, 120, 240,
     "an answer taken for another's match grant claimed, as its own, a payment dated five minutes "
     "after it, which was a newer purchase's, and the newer one's answer granted the pack again"},
    {87603, 120, 240,
     "two answers were taken for others' match grants, and the older one claimed the newer one's "
     "payment, listed a moment later"},
    {104745, 120, 240,
     "a purchase whose grant was taken for another's answer waited behind a newer purchase, which "
     "took its deferred payment, approved late; the newer one's own payment was then used up"},
    {245744, 120, 240,
     "a payment made just before the next purchase was asked was granted to it, as closer, and the "
     "paid answer of the purchase that made it, five minutes off, granted the pack again"},
    {36327, 120, 240,
     "a newer purchase used up an older one's payment, closer to it, and its own payment then "
     "came too far from the older one to be granted"},
    {294163, 120, 240,
     "a paid answer was taken to hold a match grant whose payment the store, its clock a minute "
     "behind, dated before the purchase; the grants handed on, list by list, left a paid pack "
     "ungranted once everything was listed"},
    {237443, 120, 240,
     "grants decided on part of the payments, under clocks minutes apart, left a paid pack "
     "ungranted once the rest were listed"},
    {366876, 120, 240, "the same, with a full disk and many kills between"},
    {378522, 120, 240, "the same, with many kills between"},
    {17390, 120, 240,
     "after a jump of the phone's clock a purchase granted on its answer left the ledger before an "
     "older unpaid one left the pending list, and its payment, listed only then, was granted "
     "again to that one"},
    {6699, 120, 240,
     "lists naming only the newest payments, after a reinstall's burst of old ones, let go of ids "
     "marked seen long before; only a list that leaves an id out may let it go"},
    {17465, 120, 240,
     "a tap left unasked by a quit was taken as asked by the next tap's sheet, seconds later, so "
     "its waiting record's claim on another phone's payment of the pack was not seen"},
    {27376, 120, 240, "the same, with payments from another phone and one listed over an hour on"},
    {27580, 120, 240, "the same, with a payment half an hour from its purchase"},
    {11107, 120, 240,
     "a paid answer heard just before the disk filled was taken as saved, though the app commits "
     "what it heard at the end of the next frame, and a kill took it"},
    {777, 120, 240,
     "an earlier build's purchase granted on its answer, its payment seen then, claimed the "
     "payment of the purchase that build left waiting, which was never granted",
     kWithJumps},
    {1772, 120, 240,
     "the phone's clock an hour ahead put a paid answer's own payment an hour from it, and an "
     "unpaid purchase from before the jump was granted for that payment too",
     kWithJumps},
    {1683, 120, 240,
     "the same, with three answers an hour from their payments: moved on from payment to payment "
     "to make room, the last took a payment whose answer was still on its way",
     kWithJumps},
    {16, 120, 240,
     "the same, where the payment the answer needed lay within the window of another answer, "
     "which had its own",
     kWithJumps},
    {85, 120, 240,
     "the store's clock took on the phone's jumps when it drifted, and paid packs were dated an "
     "hour from their purchases",
     kWithJumps},
    {4102, 120, 240,
     "a payment dated an hour before its purchase by the phone's clock was only marked seen, as "
     "too old for any purchase, and the purchase's late answer then took the next purchase's "
     "payment",
     kWithJumps},
    {2362, 120, 240,
     "an answer with no payment in its window found the one it needed taken by an answer that "
     "could have had its own, and that payment then paid for an unpaid purchase as well",
     kWithJumps},
    {2639, 120, 240,
     "the same, with payments from another phone and a reinstall's burst of old ones between",
     kWithJumps},
    {12053, 120, 240,
     "an answer with no payment in its window took, of a reinstall's burst listed with its own "
     "payment, the first, three days old, and its own payment then paid for an unpaid purchase",
     kWithJumps},
    {12425, 120, 240,
     "the phone's clock jumped twice between a tap and its ask, and the record, dated anew once "
     "as it should be, was taken for missing from the disk",
     kWithJumps},
    {1072, 120, 240,
     "a payment listed before a cancel was taken as listed after it, as the phone's clock jumped "
     "back an hour in between, and the grant it paid for was taken for one beyond the payments",
     kWithJumps},
    {144916, 120, 240,
     "the phone's clock jumped two hours between a purchase's payment and its match, the ledger "
     "let "
     "the matched purchase go with that payment at once, and its answer then put it back with "
     "nothing paid, free to take a later purchase's payment",
     kWithJumps},
    {174623, 120, 240,
     "the phone's clock jumped two hours, a purchase whose refusal the full disk had lost was "
     "matched with a newer purchase's payment and let go with it at once, and the newer one's "
     "answer, finding no payment left to take, granted the pack again",
     kWithJumps},
    {179937, 120, 240,
     "the phone's clock jumped an hour between a purchase's start and its answer, and the payment "
     "it held between the two was taken for none in its place",
     kWithJumps},
    {198764, 120, 240,
     "the same, its own payment gone to an unpaid purchase of an earlier launch and another "
     "phone's, near its answer, held in its place",
     kWithJumps},
    {50146, 120, 240,
     "a pause right after the purchase's record was dated anew left it fifty seconds older than "
     "the store's sheet, as it was dated anew only once"},
    {29304, 120, 240,
     "two purchases of a pack a moment apart took each other's payments, and the older one left "
     "the ledger with the younger one's own: the judge had taken that for a payment lost"},
    {124987, 120, 240,
     "a payment was listed only while the disk refused every write, kills lost its sighting, and "
     "the store named only its newest payments until the purchase was dropped after an hour: the "
     "judge had owed it as listed young, though no launch could keep that",
     kWithJumps},
    {8269, 120, 240,
     "a payment answered and listed while the disk refused every write, both lost to kills, was "
     "first kept once its purchase was over an hour old by the jumped clock, and a later purchase "
     "answered far from its window took it: the judge had owed it as listed young",
     kWithJumps},
    {106228, 120, 240,
     "a start-up check dropped a deferred purchase that the phone's clock, an hour ahead, showed "
     "over an hour old; the clock jumped back before its payment came, and the judge had owed "
     "that payment as listed young",
     kWithJumps},
    {243730, 120, 240,
     "the phone's clock jumped an hour while a purchase waited on the store's sheet: a start-up "
     "check dropped it, the ledger let go of the older purchase that had taken its payment, and "
     "its answer, paid, granted the pack again",
     kWithJumps},
    {346205, 120, 240,
     "a purchase answered paid held its own payment, an hour away after a jump of the phone's "
     "clock, until another purchase's payment was listed within its window; it took that one, "
     "which the other, its answer lost to a kill, needed, and its own was nobody's",
     kWithJumps},
    {510350, 120, 240, "the same, the other purchase's payment 887 s from the answered one",
     kWithJumps},
    {193215, 120, 240, "the same, after a reinstall's burst of old payments", kWithJumps},
    {301951, 120, 240,
     "the same, its own payment just beyond its window, and the pack was granted four times for "
     "three payments",
     kWithJumps},
    {122334, 120, 240,
     "a kill with the disk full lost the sighting of a waiting purchase's payment, seen again "
     "after the next purchase was asked; that one, paid an hour from its payment after a jump, "
     "took it as the first seen after its ask over its own, listed before its answer",
     kWithJumps},
    {125490, 120, 240, "the same, the lost payment four and a half minutes from its purchase",
     kWithJumps},
    {122746, 120, 240,
     "a purchase asked with the phone's clock an hour ahead was answered paid after it went back, "
     "dated at its start, and took a later purchase's payment a few minutes after that start",
     kWithJumps},
    {301951, 120, 240,
     "the phone's clock jumped ahead of the store's: of two answered purchases, the first took "
     "the payment that lay in both their windows, and the second, left with none, was granted "
     "again on a payment that an unpaid purchase held",
     kWithJumps},
    {504639, 120, 240,
     "the phone's clock was set an hour ahead while a purchase's sheet was up, so its answer, "
     "dated by that clock, spanned an hour: it took another phone's payment made then, and its "
     "own paid for an unpaid purchase too",
     kWithJumps},
    {759777, 120, 240,
     "the same, the clock jumping an hour ahead as the answer came: it took another phone's "
     "payment made 43 s later, and the pack was granted three times for two payments",
     kWithJumps},
    {759266, 120, 240,
     "the phone's clock jumped an hour while a purchase's sheet was up, and a start-up check "
     "dropped it; its payment, listed before its paid answer, was only marked seen, and the "
     "answer, granted, held no payment in the ledger",
     kWithJumps},
    {854238, 120, 240,
     "a store naming only its newest payments, after a reinstall's burst of old ones, left out "
     "over a hundred seen ids, and the oldest, a payment granted on its answer that the ledger "
     "had let go of, was forgotten: listed again a day later, it paid for an unpaid purchase too",
     kWithJumps},
    {867164, 120, 240,
     "a purchase whose own payment an older one had taken was used up by a payment eight "
     "minutes from it; the older, an hour and a half old after the phone's clock jumped, left "
     "the ledger with that payment, and when an answered purchase took the used-up one's, it "
     "waited again with its own payment gone",
     kWithJumps},
    {892358, 120, 240,
     "the same, the used-up purchase itself over an hour and a half old and kept only by a "
     "waiting one that could take its payment",
     kWithJumps},
    {1062552, 120, 240,
     "a purchase answered paid after the phone's clock went back an hour held its own payment, "
     "dated by the store just after its start, only as the one seen after its ask; a later "
     "purchase's payment, dated by the drifting store 45 s before that start, then fell in its "
     "window, it moved on to that, and its own paid for an older unpaid purchase too",
     kWithJumps},
    {231112, 120, 240,
     "a purchase answered paid after the phone's clock jumped an hour had no payment in its "
     "window, and took the first seen after its ask, a waiting purchase's: only the transaction "
     "that its answer names tells the two apart",
     kWithJumps},
    {1263886, 120, 240,
     "answered purchases whose own payments a jump of the phone's clock had put far away took "
     "another phone's payments in their windows, and the pack was granted four times for three "
     "payments",
     kWithJumps},
    {1251407, 120, 240,
     "an answered purchase whose own payment lay an hour away after a jump took a waiting "
     "purchase's payment in its window, and left that one ungranted",
     kWithJumps},
    {1091074, 120, 240,
     "the phone's clock went back ten minutes between a record dated anew after a pause and the "
     "store's ask, so the payment made at the ask lay beyond the record's window",
     kWithJumps},
    {1036579, 120, 240,
     "a start-up check's clean-up, during a pause after the phone's clock jumped an hour ahead, "
     "dropped a purchase's record on its way to the disk, and the store was asked with no record",
     kWithJumps},
    {3259602, 120, 240,
     "the judge's own fault: a purchase tapped in a launch killed before the store was asked, and "
     "one tapped and asked in the next launch a moment after it by the phone's clock, set back an "
     "hour in between; the judge took the first tap for the second's ask, and missed its claim on "
     "another phone's payment, granted for it",
     kWithJumps},
    {2512280, 120, 240,
     "the judge's own fault: two purchases begun a fifth of a second apart, across a kill, shared "
     "a record's time; when the first left the ledger with its payment, the judge took the "
     "second, answered paid, for the first and measured the payments it may hold from the "
     "first's start alone",
     kWithJumps},
    {2622017, 120, 240,
     "the judge's own fault: a purchase's record, dated anew after the phone's clock jumped an "
     "hour back, stayed on a full disk unasked, and the next launch granted it another phone's "
     "payment near that new date; the judge knew only the tap's time, an hour away",
     kWithJumps},
};

// Writes to stderr, so that the report on stdout can be piped on its own. The steps are those the
// outcome already holds; nothing is played again here.
void PrintFailure(uint64_t seed, const Plan& plan, const Outcome& outcome) {
  fmt::print(stderr, "seed {} failed: {}\n", seed, outcome.failure);
  for (const std::string& step : outcome.steps) fmt::print(stderr, "  {}\n", step);
  // The command repeats the whole plan, since the seed gives the same world only under the same
  // settings. The two switches are on unless refused, so they are printed only when off: kept seed
  // 80 ends in both --no-clock-jumps and --no-earlier-build. Each fragment brings its own leading
  // space, as the format has none between the last placeholders.
  fmt::print(stderr, "  replay: purchases-simulation --seed {} --steps {} --max-drift {}{}{}\n",
             seed, plan.steps, plan.maxDriftSeconds, plan.withClockJumps ? "" : " --no-clock-jumps",
             plan.withEarlierBuild ? "" : " --no-earlier-build");
}

/// Plays the seeds first, first + jobs, ... of the range; prints the first failure in full.
Report PlaySlice(uint64_t first, uint64_t last, uint64_t slice, uint64_t jobs, const Plan& plan) {
  Report report;
  // Counts for this slice alone. With several jobs each process has its own copy, so a run may
  // print as many full failures as it has processes.
  bool printed = false;
  // Slices interleave rather than cut the range in blocks: for seeds 1 to 10 and 3 jobs, slice 0
  // plays 1, 4, 7 and 10, slice 1 plays 2, 5 and 8, and slice 2 plays 3, 6 and 9. So the shares
  // differ by one seed at most, and no seed is played twice. A slice that starts beyond the last
  // seed plays nothing and returns an empty report.
  for (uint64_t seed = first + slice; seed <= last; seed += jobs) {
    const Outcome outcome = purchases_sim::RunSeed(seed, plan, report);
    // An empty failure text is how an outcome says that the seed passed.
    if (outcome.failure.empty()) continue;
    if (!printed) PrintFailure(seed, plan, outcome);
    // Tested before the flag is set below, so the first failure is not printed a second time in
    // its short form.
    if (printed) fmt::print(stderr, "seed {} failed: {}\n", seed, outcome.failure);
    printed = true;
  }
  // Nothing in this loop adds to the report: whatever it holds, the number of failures included,
  // was put there through the reference handed to RunSeed.
  return report;
}

/// Splits the range over processes, as the stored settings' disk is one per process.
Report PlayRange(uint64_t first, uint64_t last, uint64_t jobs, const Plan& plan) {
  // One job needs no second process. Zero must end here too: the loop below would start no workers
  // for it, and the empty total would read as a run without failures.
  if (jobs <= 1) return PlaySlice(first, last, 0, 1, plan);
  // The process and the read end of its pipe, in slice order. The loop further down relies on the
  // two belonging together.
  std::vector<std::pair<pid_t, int>> children;
  for (uint64_t slice = 0; slice < jobs; ++slice) {
    int pipe_ends[2];
    // The pipe must exist before the fork, as parent and child share it only by inheriting its two
    // ends.
    if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
      // The child only writes. If it kept this end, the pipe would still have a reader after the
      // parent died, and a write to a full pipe would wait for good instead of failing.
      close(pipe_ends[0]);
      // After the fork the two processes share no memory, so the report has to travel as text. If
      // a seed throws here, the exception climbs through the child's own copy of main, which
      // prints it and exits with 2; the parent then sees a failed worker.
      const std::string text = PlaySlice(first, last, slice, jobs, plan).Serialize();
      // One write may take only part of the text, so the loop goes on from where the last one
      // stopped. If 10000 bytes are to go and the first call takes 4096, the next starts at byte
      // 4096 with 5904 left.
      for (size_t written = 0; written < text.size();) {
        const ssize_t done = write(pipe_ends[1], text.data() + written, text.size() - written);
        // A report cut short must not pass for a whole one: the nonzero status makes the parent
        // discard what it has read and throw.
        if (done <= 0) _exit(2);
        written += static_cast<size_t>(done);
      }
      // Leaves at once, without running the exit handlers and static destructors copied from the
      // parent. It also keeps the child out of the rest of this loop, where it would start workers
      // of its own.
      _exit(0);
    }
    // The parent must let go of the write end, or its read below would never see the end of the
    // text, even after the child had gone. Doing it before the next fork also keeps later children
    // from inheriting this end and holding it open.
    close(pipe_ends[1]);
    // Reading waits until every worker has been started. A read here would block until this child
    // was done, and the slices would run one after another.
    children.emplace_back(child, pipe_ends[0]);
  }
  Report total;
  // Workers are drained in slice order, not as they finish, so the reports are merged in the same
  // order on every run. One that finishes early with a long report waits in its write until its
  // turn; that holds up nobody, as workers do not wait for each other.
  for (const auto& [child, input] : children) {
    std::string text;
    char buffer[4096];
    // Reads to the end before waiting for the process. The other way round could hang: a child
    // whose report is larger than the pipe holds stays in its write, and so would never exit. The
    // length is passed to append because the buffer has no terminating zero.
    for (ssize_t got; (got = read(input, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(input);
    int status = 0;
    waitpid(child, &status, 0);
    // The first test catches a worker ended by a signal, for which an exit status has no meaning;
    // the second catches one that gave up with 2. Failed seeds are no reason to land here, as the
    // child still exits with 0 and reports them in its text.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw std::runtime_error("a worker process died");
    }
    // Serialize, Read and Merge have to agree on what a report holds. A figure added to the report
    // but not to these three would show with one job and be missing with several.
    total.Merge(Report::Read(text));
  }
  return total;
}

}  // namespace

// Picks one of three ways to play: a single seed, the kept ones or a range, in that order of
// precedence when several are asked for. Once the options are parsed, the exit status is 0 when no
// seed failed, 1 when some did, and 2 when the run itself could not be done, so a script can tell
// a found fault from a broken run.
int main(int argc, char** argv) {
  CLI::App app{"Plays seeded worlds against the purchases and checks their invariants."};
  std::string seeds = "1-1000";
  // The options below write straight into its fields, so those not given on the command line keep
  // the defaults that Plan sets.
  Plan plan;
  uint64_t jobs = 1;
  // Optional rather than a plain number, so that seed 0 can be asked for and told apart from no
  // seed at all.
  std::optional<uint64_t> replay;
  bool kept = false;
  bool withPairs = false;
  app.add_option("--seeds", seeds, "FIRST-LAST, both included");
  app.add_option("--steps", plan.steps,
                 "world moves per seed, before the store answers everything");
  app.add_option("--max-drift", plan.maxDriftSeconds,
                 "seconds the store's clock may run from the phone's, either way");
  app.add_option("--jobs", jobs, "processes to share the seeds");
  app.add_option("--seed", replay, "plays one seed and prints its steps");
  app.add_flag("--kept", kept, "plays the seeds that once found a fault");
  // A flag turns its variable true when it is given, while these two switch something off. They
  // are therefore read into variables of their own and turned round after parsing.
  bool withoutJumps = false;
  bool withoutEarlierBuild = false;
  app.add_flag("--no-clock-jumps", withoutJumps, "the phone's clock never jumps");
  app.add_flag("--no-earlier-build", withoutEarlierBuild, "no earlier build left records");
  app.add_flag("--pairs", withPairs, "lists the (state, event) pairs reached");
  // The macro returns from main by itself on a wrong option or on --help, with a status chosen by
  // CLI11. What follows can count on parsed values.
  CLI11_PARSE(app, argc, argv);
  // Has to come after the parse; before it, both variables are still false and the two --no- flags
  // would have no effect.
  plan.withClockJumps = !withoutJumps;
  plan.withEarlierBuild = !withoutEarlierBuild;
  // The worlds check the log themselves; on screen it would bury the report.
  hx::Log::SetPrintedLevel(
      static_cast<hx::Log::Level>(static_cast<int>(hx::Log::Level::Error) + 1));
  // Each seed's stored settings live in memory-backed files where the system has them, since the
  // worlds commit thousands of times a second.
  if (access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);

  try {
    Report report;
    // This way and the kept one play in this process, one seed after another: --jobs and --seeds
    // have no effect on them.
    if (replay) {
      const Outcome outcome = purchases_sim::RunSeed(*replay, plan, report);
      // The steps go to stdout even when the seed passes, so a passing world can be studied too. A
      // failing one shows them again on stderr, as part of the failure.
      for (const std::string& step : outcome.steps) fmt::print("  {}\n", step);
      if (!outcome.failure.empty()) PrintFailure(*replay, plan, outcome);
    } else if (kept) {
      // Goes on after a failure, so one run shows each kept fault that is back.
      for (const KeptSeed& seed : kKeptSeeds) {
        // Built from the row alone, so --steps, --max-drift and the two --no- flags do not change
        // a kept seed. The row's one flag fills both switches. Inside the loop this name hides the
        // command-line flag of the same name.
        const Plan kept{seed.steps, seed.maxDriftSeconds, seed.withJumpsAndEarlierBuild,
                        seed.withJumpsAndEarlierBuild};
        const Outcome outcome = purchases_sim::RunSeed(seed.seed, kept, report);
        if (!outcome.failure.empty()) {
          fmt::print(stderr, "kept seed {} ({}) fails again\n", seed.seed, seed.found);
          // Given the row's plan rather than the command line's, so the replay command it prints
          // plays the world that has just failed.
          PrintFailure(seed.seed, kept, outcome);
        }
      }
    } else {
      uint64_t first = 0;
      uint64_t last = 0;
      // Both numbers must be read before they are compared. "5-5" is a range of one seed; "7"
      // gives one number and "9-3" runs backwards, so both are refused before anything is played.
      if (std::sscanf(seeds.c_str(), "%lu-%lu", &first, &last) != 2 || last < first) {
        fmt::print(stderr, "--seeds wants FIRST-LAST\n");
        return 2;
      }
      report = PlayRange(first, last, jobs, plan);
    }
    // Printed whether or not seeds failed; the status below tells the two apart.
    fmt::print("{}", report.Text(withPairs));
    return report.failures == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    // A pipe that could not be made or a dead worker ends up here. The throw has skipped the
    // report, so no figures from part of a range are printed as if they were the whole.
    fmt::print(stderr, "purchases-simulation: {}\n", error.what());
    return 2;
  }
}
