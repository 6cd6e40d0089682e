/*
 * Holds the table of what a script line can say, with the functions behind the entries that take
 * more than a line or two. Driver::RunLine looks up the first word with FindCommand, and the
 * entry's `run` takes the rest of the line from the same Arguments, in order. Commands that press
 * a named target get their point from AwaitPressPoint, which gives it time to come to rest. Input
 * is fed to the engine's Input and followed by frames, so that the next line meets its effect.
 */
#include "drive/commands.h"

#include <fstream>

#include <fmt/core.h>

#include "base/clock.h"
#include "base/numbers.h"
#include "base/random.h"
#include "drive/checks.h"
#include "drive/driver.h"
#include "drive/dump.h"
#include "drive/layouts.h"
#include "drive/panels.h"
#include "drive/play.h"
#include "drive/screen_checks.h"
#include "drive/targets.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/store_file.h"
#include "engine/storage/stored.h"

namespace drive {

using namespace hx;

namespace {

Vec2 AwaitPressPoint(Driver& driver, const std::string& target) {
  // Time for a popup to spring open; a target that is still moving would be missed.
  constexpr double kPatience = 1;
  std::optional<Vec2> point;
  // True once two tests in a row find the target less than a pixel apart. With x at 100, 140 and
  // 140.5, the second test sees a jump of 40 and the third passes. The first test cannot pass,
  // having nothing to compare with, and a target that vanishes in between starts this over.
  const auto hasSettled = [&] {
    const std::optional<Vec2> before = std::exchange(point, FindPressPoint(target));
    return before && point && glm::distance(*before, *point) < 1;
  };
  // A target that is still moving when the time is up is pressed where it was last seen; only one
  // without a point fails. FailWithScreen does not return, so there is a point to read after this.
  if (!driver.WaitUntil(hasSettled, kPatience) && !point)
    FailWithScreen(driver, "it is hidden or covered");
  return *point;
}

Vec2 ReadPair(Arguments& arguments) {
  // Read in a statement of its own, so that x is taken from the line before y.
  const double x = arguments.Number();
  return {x, arguments.Number()};
}

/// Two shares of the screen, from the lower left, or a target's press point.
Vec2 ReadPoint(Driver& driver, Arguments& arguments) {
  // The first word decides the form: if it parses as a number it is a share, and a second number
  // must follow. On a 540x960 screen, "press 0.5 0.25" gives the point (270, 240). A label that is
  // itself a number can therefore not be named here.
  const std::string word = arguments.Word();
  if (const std::optional<double> x = ParseDouble(word))
    return Vec2(*x, arguments.Number()) * Screen::Current().Size();
  return AwaitPressPoint(driver, word);
}

void Swipe(Driver& driver, Arguments& arguments) {
  // Half the way lies on either side of the middle, so "swipe 200" on a 540x960 screen runs from
  // (170, 384) to (370, 384), and "swipe -200" runs back. Nothing keeps a long swipe within the
  // screen.
  const Vec2 half(arguments.Number() / 2, 0);
  const Vec2 middle = Screen::Current().Size() * Vec2(0.5f, 0.4f);
  driver.Drag(middle - half, middle + half);
}

void Drag(Driver& driver, Arguments& arguments) {
  const Vec2 from = AwaitPressPoint(driver, arguments.Word());
  // The offset counts from the settled press point, not from the screen's corner: 0 100 ends 100
  // pixels above where the finger went down.
  driver.Drag(from, from + ReadPair(arguments));
}

void Type(Driver& driver, Arguments& arguments) {
  Engine::Use<Input>().FeedText(arguments.Text());
  // Gives the app a frame to take in the text before the next line runs.
  driver.Step();
}

void PressKey(Driver& driver, Arguments& arguments) {
  static const OrderedMap<Key> kKeys{
      {"enter", Key::Enter}, {"escape", Key::Escape}, {"backspace", Key::Backspace}};
  const Key* key = kKeys.Find(arguments.Word());
  if (!key) throw Failure("the keys are enter, escape and backspace");
  // All the presses are fed before the one frame below, so the app gets them together. A count of
  // 2.5 gives two presses, and 0 or less gives none.
  for (double times = arguments.NumberOr(1); times >= 1; --times)
    Engine::Use<Input>().FeedKey(*key);
  driver.Step();
}

void Wheel(Driver& driver, Arguments& arguments) {
  // The pointer goes to the middle first, or the wheel would turn over wherever the last input
  // left it. The wait then gives scrolling more than a single frame to take effect.
  Engine::Use<Input>().FeedMove(Screen::Current().Size() / 2.0f);
  Engine::Use<Input>().FeedWheel(static_cast<float>(arguments.Number()));
  driver.Wait(0.5);
}

void Set(Driver& driver, Arguments& arguments) {
  const std::string pointer = arguments.Word();
  // Restart hands the app's settings on to the next launch, which is how a change can outlast it.
  driver.App().ChangeSetting(pointer, arguments.JsonValue());
}

void Perform(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const Json action = arguments.JsonValue();
  if (name == "backend") return driver.App().Backend().Perform(action);
  driver.App().StandIns().Perform(name, action);
}

void Store(Driver&, Arguments& arguments) {
  const std::string key = arguments.Word();
  const Json value = arguments.JsonValue();
  // The JSON type picks the stored type: 3 is kept as an integer, 3.5 as a float, and true as the
  // integer 1. Whatever is left, a list or an object included, is kept as its text.
  if (value.IsNull()) return Stored::Delete(key);
  if (value.IsBool()) return Stored::SetInt(key, value.AsBool());
  if (value.IsInteger()) return Stored::SetInt(key, FromJson<int32_t>(value));
  if (value.IsReal()) return Stored::SetFloat(key, FromJson<float>(value));
  Stored::SetString(key, value.ToDisplayText());
}

void Resize(Driver& driver, Arguments& arguments) {
  const std::optional<app::ScreenSize> size = app::ParseScreenSize(arguments.Word());
  if (!size) throw Failure("expected WxH, as in 540x960");
  driver.Resize(*size);
}

void SetDisk(Driver&, Arguments& arguments) {
  const std::string state = arguments.Word();
  // Checked first, because the comparison below would take a misspelt "full" for "back" and
  // quietly let saves succeed.
  if (state != "full" && state != "back") throw Failure("the disk is \"full\" or \"back\"");
  StoreFile::SimulateFullDisk(state == "full");
}

void WriteDump(Driver& driver, Arguments& arguments) {
  std::ofstream file(arguments.Text());
  file << Dump(driver).DumpIndented() << std::endl;
  // One test at the end is enough, since a stream that failed to open or to write stays failed.
  // The std::endl above flushes, so an error in writing out shows here and not when the file
  // closes.
  if (!file) throw Failure("the file cannot be written");
}

void Print(Driver& driver, Arguments& arguments) {
  const Json section = DumpSection(driver, arguments.Word());
  // The stored settings are an object and are printed whole; the other sections are lists and get
  // a line for each entry.
  if (section.IsObject()) return fmt::print("{}\n", section.DumpIndented());
  for (const Json& entry : section.AsArray()) fmt::print("{}\n", entry.ToDisplayText());
}

// The text before the first space of a usage is the command's name. FindCommand stops at the first
// match, so entries that share a name must share their function: the three for "play" all run
// Play, and the later two only add lines to the help.
constexpr Command kCommands[] = {
    {"wait SECONDS", "lets game time pass", [](Driver& d, Arguments& a) { d.Wait(a.Number()); }},
    {"until TEXT [SECONDS]", "waits until a visible label contains TEXT", AwaitText},
    {"gone TEXT [SECONDS]", "waits until none does", AwaitTextGone},
    {"await TARGET [SECONDS]", "waits until TARGET is there for a tap, in any language",
     AwaitTarget},

    {"tap TARGET", "presses a label, or an object by name or as Ancestor/Name",
     [](Driver& d, Arguments& a) { d.TapAt(AwaitPressPoint(d, a.Text())); }},
    {"tap-at X Y", "presses at shares of the screen, from the lower left",
     [](Driver& d, Arguments& a) { d.TapAt(ReadPair(a) * Screen::Current().Size()); }},
    {"swipe PIXELS", "swipes across the middle; positive is to the right", Swipe},
    {"drag TARGET DX DY", "drags by pixels; y points up", Drag},
    {"press X Y|TARGET", "puts a finger down and keeps it there while other lines run",
     [](Driver& d, Arguments& a) { d.PutFingerDown(ReadPoint(d, a)); }},
    {"move X Y|TARGET", "moves the finger that is down, in a few frames",
     [](Driver& d, Arguments& a) { d.MoveFinger(ReadPoint(d, a)); }},
    {"release", "lifts the finger where it is", [](Driver& d, Arguments&) { d.LiftFinger(); }},
    {"wheel NOTCHES", "turns the wheel over the middle; positive is up", Wheel},
    {"type TEXT", "types into the focused field", Type},
    {"key NAME [TIMES]", "presses enter, escape or backspace", PressKey},
    {"play win|fail [ROUNDS]",
     "plays to the result panel, closing ads and popups; leave-popups stops as the round ends",
     Play},
    {"play win|fail hold", "stops as the round ends, with the finger still down", Play},
    {"play start", "only gets a round going", Play},

    {"set POINTER JSON", "changes a value of the settings file for the rest of the script", Set},
    {"do NAME JSON", "has a stand-in, or the backend, do something unasked", Perform},
    {"store KEY JSON", "writes a stored setting; null deletes it", Store},
    {"disk full|back", "makes every later save of the stored settings fail, or succeed again",
     SetDisk},
    {"clock +SECONDS", "moves the wall clock",
     [](Driver&, Arguments& a) { WallClock::Advance(TimeSpan::FromSeconds(a.Number())); }},
    {"size WxH", "resizes the screen, to no less than 360x540 as a window", Resize},
    {"background", "sends the app to the background",
     [](Driver& d, Arguments&) { d.SetBackground(true); }},
    {"foreground", "brings it back", [](Driver& d, Arguments&) { d.SetBackground(false); }},
    {"restart", "quits the app and launches it again", [](Driver& d, Arguments&) { d.Restart(); }},
    {"seed N", "seeds the random numbers as --seed does; a restart after it launches with them",
     [](Driver&, Arguments& a) { Random::Seed(static_cast<uint64_t>(a.Number())); }},
    // The program itself acts on this one, since it takes a process of its own.
    {"kill", "kills the process and launches the app again",
     [](Driver&, Arguments&) { throw Failure("only helix-drive can kill its process"); }},

    // Panels that no button opens.
    {"open PANEL [JSON]", "opens a panel by name with its data record, whose fields JSON gives",
     OpenPanelByName},

    {"expect SECTION PATTERN [SECONDS]", "waits for an entry that contains PATTERN; * is anything",
     ExpectEntry},
    {"expect-none SECTION [PATTERN]", "fails if there is such an entry", ExpectNoEntry},
    {"expect-count SECTION N PATTERN", "fails unless there are N now", ExpectCount},
    {"expect-order SECTION PATTERN...", "waits until entries match the patterns in this order",
     ExpectInOrder},
    {"expect-stored KEY JSON", "waits until a stored setting has this value", ExpectStored},
    {"expect-fit", "once the screen settles, fails if a text leaves its box or lacks a glyph",
     ExpectTextsFit},
    {"expect-one-title", "once it settles, fails if two panels' titles can be read",
     ExpectOneTitle},
    {"expect-uncovered", "once it settles, fails if a control in use lies under another",
     ExpectUncovered},
    {"expect-on-screen", "once it settles, fails if a control in use reaches past an edge",
     ExpectOnScreen},
    {"expect-clear-notices", "once it settles, fails if a toast lies over a title or a control",
     ExpectNoticesClear},
    {"expect-tidy", "all five of those", ExpectTidy},
    {"layout NAME", "remembers where every visible graphic lies, across restarts", RememberLayout},
    {"expect-layout NAME [PIXELS]", "fails if the graphics lie elsewhere, by default 2 px apart",
     ExpectLayout},

    {"shot FILE.png", "saves a picture of the screen",
     [](Driver& d, Arguments& a) { d.Capture().SavePng(a.Text()); }},
    {"dump FILE.json", "writes texts, panels, stored, calls, requests and errors", WriteDump},
    {"print SECTION", "prints one of those sections, or the log", Print},
};

}  // namespace

const Command& FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    // The whole name must match, so "tap" does not find "tap-at". In a usage without a space, such
    // as "release", `find` gives npos and `substr` takes all of it.
    if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
  }
  throw Failure("there is no such command (see --help)");
}

std::string DescribeCommands() {
  std::string text = "Commands (a text may stand in double or single quotes):\n";
  for (const Command& command : kCommands) {
    // Usages are padded to 34 columns, so "wait SECONDS", with 12 characters, gets 22 spaces. A
    // longer one is not cut, but pushes its meaning to the right.
    text += fmt::format("  {:<34}{}\n", command.usage, command.meaning);
  }
  return text;
}

}  // namespace drive
