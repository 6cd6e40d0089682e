/*
 * Runs a script against one launch of the app at a time: Run splits it into lines, RunLine hands
 * each to its command, and the command calls back into the driver to feed input and step frames.
 * `_finger` is the finger held between lines, and presses and lifts check it so that they stay
 * paired. The log arrives through the tap in Hear, and an exception noticed there fails a line
 * even if its command returned normally.
 */
#include "drive/driver.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "drive/commands.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace drive {

using namespace hx;

// Members are built in the order the class declares them: the log's fields and lock exist before
// the tap that fills them, and the tap before the host and the app. They are destroyed in reverse,
// so the tap still hears the app shut down.
Driver::Driver(const app::Options& options, uint64_t seed)
    : _dataFolder(options.dataFolder),
      _size(options.size.value_or(app::ScreenSize{540, 960})),
      _tap({this, &Driver::Hear}),
      _host(seed) {
  Launch(app::LoadSettings(options.configFile));
}

Driver::~Driver() = default;

void Driver::Launch(app::SettingsFile settings) {
  _app = std::make_unique<app::App>(app::Launch{_dataFolder, std::move(settings)});
  _inBackground = false;
  // The new app has not seen the press, so a finger held over from the launch before must not be
  // lifted in it.
  _finger.reset();
  Resize(_size);
  _app->Start(/*isHeadless=*/true);
}

Picture Driver::Capture() {
  // Kept from the first picture on, across restarts too.
  if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
  return _offscreen->Capture();
}

void Driver::Restart() {
  // Copied out, because the app that holds the settings is destroyed next. It must be gone before
  // Launch, which would otherwise build the new app while the old one still lives.
  app::SettingsFile settings = _app->Settings();
  _app.reset();
  {
    // Released before Launch: the new app's log lines go to Hear, which takes the same lock.
    const std::lock_guard lock(_logLock);
    _log.clear();
  }
  Launch(std::move(settings));
}

void Driver::Resize(app::ScreenSize size) {
  // As a window keeps its smallest size, whatever the border is dragged to.
  size = {std::max(size.width, Screen::kSmallestWidth),
          std::max(size.height, Screen::kSmallestHeight)};
  // Remembered for the next launch, after raising: 100x2000 becomes 360x2000.
  _size = size;
  Screen::Current().SetSize(size.width, size.height);
}

void Driver::SetBackground(bool inBackground) {
  // Asking for the state it is already in does nothing, not even a frame.
  if (std::exchange(_inBackground, inBackground) == inBackground) return;
  Engine& engine = Engine::Current();
  if (inBackground) {
    engine.LoseFocus();
    engine.Pause();
  } else {
    engine.Resume();
    engine.RegainFocus();
  }
  Step();
}

void Driver::TapAt(Vec2 point) {
  CheckNoFingerDown();
  Input& input = Engine::Use<Input>();
  input.FeedPress(point);
  // Two frames with the finger down let the app see a press and a hold before the release.
  Step();
  Step();
  input.FeedRelease(point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  PutFingerDown(from);
  SlideFinger(to, frames);
  // The slide stops one step short, and the end point goes in only with the release. From 0 to 80
  // in 8 frames, the moves reach 10 to 70 and the finger lifts at 80.
  _finger = to;
  LiftFinger();
}

void Driver::PutFingerDown(Vec2 point) {
  CheckNoFingerDown();
  Engine::Use<Input>().FeedPress(point);
  _finger = point;
  Step();
}

void Driver::TakeOverFinger(Vec2 point) {
  CheckNoFingerDown();
  // No press is fed, since the app already has this finger down.
  _finger = point;
}

void Driver::MoveFinger(Vec2 to, int frames) {
  SlideFinger(to, frames);
  // Unlike in a drag, the end point is a move with its own frame, and the finger stays down there.
  Engine::Use<Input>().FeedMove(to);
  _finger = to;
  Step();
}

void Driver::LiftFinger() {
  if (!_finger) throw Failure("no finger is down");
  Engine::Use<Input>().FeedRelease(*std::exchange(_finger, std::nullopt));
  Step();
}

void Driver::SlideFinger(Vec2 to, int frames) {
  if (!_finger) throw Failure("no finger is down");
  for (int frame = 1; frame < frames; ++frame) {
    const float share = static_cast<float>(frame) / static_cast<float>(frames);
    // `_finger` stays at the start during the loop, since each share is of the whole way; the
    // callers set it afterwards.
    Engine::Use<Input>().FeedMove(Lerp(*_finger, to, share));
    Step();
  }
}

void Driver::CheckNoFingerDown() const {
  if (_finger) throw Failure("a finger is still down; lift it first");
}

namespace {

/// Errors that the game logs by design, and that a script would otherwise have to wade through: the
/// built-in test store refuses a pack tapped in the half second after start-up before it has its
/// products.
constexpr std::string_view kExpectedErrors[] = {"[IAPEditorProvider] Manager not initialized"};

bool IsExpectedError(const std::string& text) {
  return std::ranges::any_of(kExpectedErrors, [&text](std::string_view known) {
    return text.find(known) != std::string::npos;
  });
}

}  // namespace

void Driver::Hear(Log::Level level, const std::string& text) {
  constexpr size_t kKeptLines = 2000;
  const std::lock_guard lock(_logLock);
  // Only the kept lines are bounded; the error count goes on when old ones drop out.
  if (_log.size() == kKeptLines) _log.pop_front();
  _log.push_back({level, text});
  if (level == Log::Level::Error && !IsExpectedError(text)) {
    ++_errorCount;
    _latestError = text;
  }
  // The first exception stays until it is taken, as later ones may only follow from it.
  if (_caughtException.empty() && text.starts_with("Exception in ")) _caughtException = text;
}

JsonArray Driver::LogLines(bool errorsOnly) const {
  const std::lock_guard lock(_logLock);
  JsonArray lines;
  for (const LogLine& line : _log) {
    if (!errorsOnly) lines.emplace_back(line.text);
    if (errorsOnly && line.level == Log::Level::Error && !IsExpectedError(line.text)) {
      lines.emplace_back(line.text);
    }
  }
  return lines;
}

int Driver::ErrorCount() const {
  const std::lock_guard lock(_logLock);
  return _errorCount;
}

std::string Driver::LatestError() const {
  const std::lock_guard lock(_logLock);
  return _latestError;
}

std::string Driver::TakeCaughtException() {
  const std::lock_guard lock(_logLock);
  return std::exchange(_caughtException, "");
}

void Driver::Run(std::string_view script, int firstLineNumber) {
  int number = firstLineNumber;
  for (const std::string& line : Split(script, '\n')) {
    try {
      RunLine(Trim(line));
    } catch (const std::exception& error) {
      const std::string what = fmt::format("line {} ({}): {}", number, Trim(line), error.what());
      // Only lines whose command starts with "expect" can be gone past. One that merely waits,
      // such as "until", still ends the script, as later lines may build on it.
      if (!_keepGoing || !Trim(line).starts_with("expect")) throw Failure(what);
      fmt::print(stderr, "helix-drive: {}\n", what);
      ++_failedChecks;
    }
    // Outside the try, so blank, failed and skipped lines all count and the numbers match the
    // script.
    ++number;
  }
}

void Driver::RunLine(std::string_view line) {
  if (line.empty() || line.starts_with('#')) return;
  Arguments arguments(line);
  FindCommand(arguments.Word()).run(*this, arguments);
  // Known only after the command has read what it wants, so by now it has already acted.
  if (!arguments.AtEnd()) throw Failure("there are too many arguments");
  // If the command itself threw, this is not reached, and the exception stays for the next command
  // that gets here.
  if (std::string caught = TakeCaughtException(); !caught.empty()) throw Failure(caught);
}

}  // namespace drive
