#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/options.h"
#include "base/log.h"
#include "base/math.h"
#include "drive/arguments.h"
#include "engine/render/offscreen.h"
#include "engine/scene/headless.h"

namespace drive {

/// Runs the very same app as the window does, headless and under a script's control. The app is set
/// up at once, and its first frame comes with the first command that lets time pass.
class Driver {
 public:
  Driver(const app::Options& options, uint64_t seed);
  ~Driver();

  /// Runs lines of commands (see commands.cpp), skipping blank ones and those that start with "#".
  /// Throws a `Failure` that names the line; also for an exception that the engine caught.
  void Run(std::string_view script, int firstLineNumber = 1);

  /// Whether a check that fails is reported and the script goes on, so that one run lists every
  /// fault; anything else that fails still stops it.
  void SetKeepGoing(bool keepGoing) { _keepGoing = keepGoing; }
  /// How many checks failed and were gone past.
  int FailedChecks() const { return _failedChecks; }

  void Step() { _host.Step(); }
  void Wait(double seconds) { _host.Wait(seconds); }
  [[nodiscard]] bool WaitUntil(const hx::Predicate& condition, double seconds) {
    return _host.WaitUntil(condition, seconds);
  }

  /// A real press and release at a point of the screen, in pixels from the lower left.
  void TapAt(hx::Vec2 point);
  /// A real drag whose last stretch falls in the frame of the release, as a flick's does.
  void Drag(hx::Vec2 from, hx::Vec2 to, int frames = 8);
  /// A finger that stays down while other commands run, for what happens under a held press.
  void PutFingerDown(hx::Vec2 point);
  /// Goes on with a finger that something else put down.
  void TakeOverFinger(hx::Vec2 point);
  void MoveFinger(hx::Vec2 to, int frames = 8);
  void LiftFinger();

  void SetBackground(bool inBackground);
  void Resize(app::ScreenSize size);
  /// Quits the app and launches it again on the same data, settings and clock.
  void Restart();

  /// Draws the frame as it stands. The renderer is started by the first call.
  hx::Picture Capture();

  hx::HeadlessHost& Host() { return _host; }
  app::App& App() { return *_app; }
  const std::string& DataFolder() const { return _dataFolder; }

  /// The latest lines of this launch's log, all of them or only the errors.
  hx::JsonArray LogLines(bool errorsOnly) const;
  /// How many errors were logged since the driver was made, across launches, and the latest;
  /// without those that every start logs.
  int ErrorCount() const;
  std::string LatestError() const;
  /// The first exception that the engine caught since the last call, or the empty text.
  std::string TakeCaughtException();

 private:
  struct LogLine {
    hx::Log::Level level;
    std::string text;
  };

  void Launch(app::SettingsFile settings);
  void Hear(hx::Log::Level level, const std::string& text);
  void RunLine(std::string_view line);
  void CheckNoFingerDown() const;
  /// All but the last frame of a move from where the finger is.
  void SlideFinger(hx::Vec2 to, int frames);

  std::string _dataFolder;
  app::ScreenSize _size;
  bool _inBackground = false;
  bool _keepGoing = false;
  int _failedChecks = 0;
  std::optional<hx::Vec2> _finger;

  mutable std::mutex _logLock;
  std::deque<LogLine> _log;
  std::string _caughtException;
  int _errorCount = 0;
  std::string _latestError;
  hx::Log::Tap _tap;

  std::unique_ptr<hx::Offscreen> _offscreen;
  hx::HeadlessHost _host;
  std::unique_ptr<app::App> _app;
};

}  // namespace drive
