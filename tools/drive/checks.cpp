/*
 * Tests the running app for script lines, by looking at its labels, press points or dumped
 * sections until a condition holds or the patience runs out. Labels and press points are polled
 * through the driver's own WaitUntil, sections through the coarser Eventually. A command reads its
 * arguments, looks, and reports a miss by throwing a Failure, to which Driver::Run adds the line
 * number. Game time passes only while a check waits, so those that do not wait judge the moment as
 * it stands.
 */
#include "drive/checks.h"

#include <fmt/core.h>

#include "base/text.h"
#include "drive/driver.h"
#include "drive/dump.h"
#include "drive/targets.h"
#include "engine/scene/object.h"

namespace drive {

using namespace hx;

namespace {

/// Whether an entry contains `pattern`, in which "*" stands for anything. Quotes that are escaped
/// because a body is JSON within JSON count as plain ones.
bool EntryMatches(const Json& entry, const std::string& pattern) {
  // Each pass takes one backslash from before a quote, so a quote that was escaped several times
  // over needs several passes. The text gets shorter each time, which ends the loop.
  std::string text = entry.ToDisplayText();
  while (Contains(text, "\\\"")) text = ReplaceAll(text, "\\\"", "\"");
  size_t at = 0;
  // The pieces must follow one another without overlapping, but neither end is anchored.
  // "level*won" matches "level 3 won": "level" is found at 0, the search goes on from 5 and finds
  // "won" at 8. "won*level" fails there, as nothing is left after "won".
  for (const std::string& piece : Split(pattern, '*')) {
    at = text.find(piece, at);
    if (at == std::string::npos) return false;
    at += piece.size();
  }
  return true;
}

/// The entries of a section that contain `pattern`.
JsonArray MatchingEntries(Driver& driver, const std::string& section, const std::string& pattern) {
  const Json entries = DumpSection(driver, section);
  JsonArray matching;
  for (const Json& entry : entries.AsArray()) {
    if (EntryMatches(entry, pattern)) matching.push_back(entry);
  }
  return matching;
}

/// How many of `patterns` the section shows one after another, each matched by a later entry than
/// the one before it.
size_t PatternsInOrder(Driver& driver, const std::string& section,
                       const std::vector<std::string>& patterns) {
  const Json entries = DumpSection(driver, section);
  size_t found = 0;
  for (const Json& entry : entries.AsArray()) {
    // An entry uses up one pattern at most, so the same pattern given twice needs two entries.
    // Entries A, C, B against the patterns A, B, C give 2, since C came before its turn. The bound
    // keeps the index within the list once all are found.
    if (found < patterns.size() && EntryMatches(entry, patterns[found])) ++found;
  }
  return found;
}

/// Tests only a few times per second, since dumping a section costs more than a frame does.
bool Eventually(Driver& driver, double seconds, const Predicate& condition) {
  constexpr double kInterval = 0.1;
  // The condition is tested before the first wait and again after the last, so with 0.25 seconds
  // it is tested at 0, 0.1, 0.2 and 0.3.
  for (double waited = 0; !condition(); waited += kInterval) {
    if (waited >= seconds) return false;
    driver.Wait(kInterval);
  }
  return true;
}

}  // namespace

void FailWithScreen(Driver& driver, std::string_view what) {
  throw Failure(fmt::format("{}; the screen shows {} with the panels {}", what,
                            DumpSection(driver, "texts").Dump(),
                            DumpSection(driver, "panels").Dump()));
}

void AwaitText(Driver& driver, Arguments& arguments) {
  // Holds the default before the arguments are read, so that a line without a number of seconds
  // keeps it.
  double seconds = kDefaultPatience;
  const std::string text = arguments.TextThenSeconds(seconds);
  if (!driver.WaitUntil([&] { return IsTextShown(text); }, seconds))
    FailWithScreen(driver, "it did not appear");
}

void AwaitTextGone(Driver& driver, Arguments& arguments) {
  double seconds = kDefaultPatience;
  const std::string text = arguments.TextThenSeconds(seconds);
  // This also passes for a text that never came, so a script that must see it come and go awaits
  // it first.
  if (!driver.WaitUntil([&] { return !IsTextShown(text); }, seconds))
    FailWithScreen(driver, "it stayed");
}

void AwaitTarget(Driver& driver, Arguments& arguments) {
  double seconds = kDefaultPatience;
  const std::string target = arguments.TextThenSeconds(seconds);
  if (!driver.WaitUntil([&] { return FindPressPoint(target).has_value(); }, seconds))
    FailWithScreen(driver, "it did not come within reach");
}

void ExpectEntry(Driver& driver, Arguments& arguments) {
  const std::string section = arguments.Word();
  double seconds = kDefaultPatience;
  const std::string pattern = arguments.TextThenSeconds(seconds);
  if (!Eventually(driver, seconds,
                  [&] { return !MatchingEntries(driver, section, pattern).empty(); })) {
    FailWithScreen(driver, "no such entry came");
  }
}

void ExpectNoEntry(Driver& driver, Arguments& arguments) {
  const std::string section = arguments.Word();
  // Looks once, without waiting: an entry that comes a frame later goes unnoticed unless the
  // script lets time pass first.
  const JsonArray found =
      MatchingEntries(driver, section, arguments.AtEnd() ? "" : arguments.Text());
  if (!found.empty()) throw Failure("found " + found.front().ToDisplayText());
}

void ExpectCount(Driver& driver, Arguments& arguments) {
  const std::string section = arguments.Word();
  const double expected = arguments.Number();
  const size_t found = MatchingEntries(driver, section, arguments.Text()).size();
  // Compared as doubles, so a fractional or negative count matches nothing instead of being
  // rounded to one that does.
  if (static_cast<double>(found) != expected) throw Failure(fmt::format("found {}", found));
}

void ExpectInOrder(Driver& driver, Arguments& arguments) {
  const std::string section = arguments.Word();
  std::vector<std::string> patterns;
  while (!arguments.AtEnd()) patterns.push_back(arguments.Word());
  if (patterns.empty()) throw Failure("an argument is missing");
  // Lives outside the lambda so that the last poll's count remains for the message. Eventually
  // gives up only right after a failed test, so `found` is then below the number of patterns and
  // names the first one that is missing.
  size_t found = 0;
  const auto allFound = [&] {
    return (found = PatternsInOrder(driver, section, patterns)) == patterns.size();
  };
  if (!Eventually(driver, kDefaultPatience, allFound)) {
    throw Failure(fmt::format("\"{}\" did not come after the ones before it", patterns[found]));
  }
}

void ExpectStored(Driver& driver, Arguments& arguments) {
  const std::string key = arguments.Word();
  const Json expected = arguments.JsonValue();
  // Compared as JSON text, so the type counts too: the number 1 is not the string "1".
  const auto stored = [&] { return DumpSection(driver, "stored")[key].Dump(); };
  if (!Eventually(driver, kDefaultPatience, [&] { return stored() == expected.Dump(); })) {
    throw Failure("it is " + stored());
  }
}

}  // namespace drive
