#include "drive/random_player.h"

#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "base/clock.h"
#include "base/json.h"
#include "drive/arguments.h"
#include "drive/auto_player.h"
#include "drive/driver.h"
#include "drive/play.h"
#include "drive/targets.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "game/core/mc.h"

namespace drive {

using namespace hx;

namespace {

constexpr size_t kTrailLength = 40;
/// Faults are mended after a few stretches, so that a run sees them pile up and pass.
constexpr size_t kMostFaults = 3;
/// In game seconds.
constexpr double kLongestRound = 300;
/// Long enough for the kit's first calls to the backend and the stand-ins, in game seconds.
constexpr double kStartUpSeconds = 60;

}  // namespace

RandomPlayer::RandomPlayer(Driver& driver, uint64_t seed)
    : _driver(driver), _random(seed), _errorsSeen(driver.ErrorCount()) {
  _frameCounter = _driver.Host().afterFrame.Add([this] { ++_frames; });
}

RandomPlayer::~RandomPlayer() { _driver.Host().afterFrame.Remove(_frameCounter); }

void RandomPlayer::PlayFor(double gameSeconds) {
  while (GameSeconds() < gameSeconds) PlayStretch();
}

void RandomPlayer::PlayStretch() {
  ++_stretches;
  _wasFaultless = _isFaultless;
  _isFaultless = _faults.empty();
  try {
    for (int action = Between(1, 6); action > 0; --action) Act();
    if (Chance(0.3) && !_faults.empty()) Mend(1);
    MendBlockers();
    CheckHealth();
  } catch (const std::exception& error) {
    throw Failure(
        fmt::format("stretch {}, after {:.0f} s of game time: {}\nThe latest actions:\n{}",
                    _stretches, GameSeconds(), error.what(), Trail()));
  }
}

void RandomPlayer::CheckHealth() {
  ThrowIfAnythingWentWrong();
  // The player gives up on a game that asked to be closed, and launches it again.
  if (Engine::Current().IsQuitRequested()) {
    Relaunch("relaunch, as the game quit");
  }
  StartRound(_driver);
  ThrowIfAnythingWentWrong();
}

void RandomPlayer::ThrowIfAnythingWentWrong() {
  const std::string caught = _driver.TakeCaughtException();
  const int newErrors = _driver.ErrorCount() - std::exchange(_errorsSeen, _driver.ErrorCount());
  if (!caught.empty()) throw Failure(caught);
  if (newErrors == 0) return;
  // A fault may be reported a while after it was mended, as a retry gives up; and what the kit
  // could not learn at a launch, such as the player's id, it goes without until the next one.
  if (_isFaultless && _wasFaultless && !_launchedUnderFaults)
    throw Failure("an error was logged: " + _driver.LatestError());
  // A relaunch empties the log, so the errors of one that came between checks are not listed.
  const JsonArray errors = _driver.LogLines(/*errorsOnly=*/true);
  for (auto error = errors.end() - std::min<ptrdiff_t>(newErrors, std::ssize(errors));
       error != errors.end(); ++error) {
    // The loopback server's port changes with each launch.
    ++_errorsUnderFaults[std::regex_replace(error->ToDisplayText(), std::regex(":[0-9]+/"), ":*/")];
  }
}

std::string RandomPlayer::ErrorsUnderFaults() const {
  std::string text;
  for (const auto& [error, count] : _errorsUnderFaults)
    text += fmt::format("  {} x {}\n", count, error);
  return text;
}

std::string RandomPlayer::Trail() const {
  std::string text;
  for (const std::string& action : _trail) text += "  " + action + "\n";
  return text;
}

void RandomPlayer::Act() {
  // Weights: rounds most, as a player spends most time there; restarts least, as they are slow.
  constexpr int kWeights[] = {30, 10, 20, 12, 6, 5, 8, 6, 3};
  std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
  switch (pick(_random)) {
    case 0: return TapSomething();
    case 1: return Swipe();
    case 2: return Steer();
    case 3: return PlayRound();
    case 4: return GoAway();
    case 5: return JumpClock();
    case 6: return Break();
    case 7: {
      const double seconds = Between(0.1, 20.0);
      Note(fmt::format("wait {:.1f}", seconds));
      return _driver.Wait(seconds);
    }
    default: return Relaunch("restart");
  }
}

void RandomPlayer::Relaunch(std::string_view why) {
  Note(std::string(why));
  // The old launch's last errors, logged as it quits, are its own.
  const bool wasForgiven = _launchedUnderFaults || !_isFaultless || !_wasFaultless;
  _driver.Restart();
  if (wasForgiven) _errorsSeen = _driver.ErrorCount();
  _launchedUnderFaults = !_faults.empty();
  _launchSeconds = GameSeconds();
}

void RandomPlayer::TapSomething() {
  std::vector<std::pair<Ref<Button>, Vec2>> reachable;
  for (const Ref<Button>& button : FindAll<Button>()) {
    if (!button->IsUsable()) continue;
    if (const std::optional<Vec2> point = PressPointOf(button->Owner())) {
      reachable.emplace_back(button, *point);
    }
  }
  // Now and then a press lands beside any button, as a thumb's does.
  if (reachable.empty() || Chance(0.15)) {
    const Vec2 share(Between(0.0, 1.0), Between(0.0, 1.0));
    Note(fmt::format("tap-at {:.2f} {:.2f}", share.x, share.y));
    return _driver.TapAt(share * Screen::Current().Size());
  }
  const auto& [button, point] = reachable[Between(0, static_cast<int>(reachable.size()))];
  Note("tap " + button->Owner().Path());
  _driver.TapAt(point);
}

void RandomPlayer::Swipe() {
  const Vec2 size = Screen::Current().Size();
  const Vec2 from = size * Vec2(Between(0.05, 0.95), Between(0.1, 0.9));
  const Vec2 to = from + Vec2(Between(-0.8, 0.8) * size.x, Between(-0.1, 0.1) * size.y);
  const int frames = Between(2, 16);
  Note(fmt::format("swipe from {:.0f},{:.0f} to {:.0f},{:.0f} in {} frames", from.x, from.y, to.x,
                   to.y, frames));
  _driver.Drag(from, to, frames);
}

void RandomPlayer::Steer() {
  const bool toWin = Chance(0.7);
  const double seconds = Between(0.5, 15.0);
  Note(fmt::format("steer to {} for {:.1f} s", toWin ? "win" : "fail", seconds));
  if (IsBlockedOnPurpose()) return _driver.Wait(seconds);
  StartRound(_driver);
  AutoPlayer player(toWin ? Outcome::Win : Outcome::Fail);
  SteerFor(_driver, player, seconds);
}

void RandomPlayer::PlayRound() {
  const bool toWin = Chance(0.75);
  Note(fmt::format("play {}", toWin ? "win" : "fail"));
  if (IsBlockedOnPurpose()) return _driver.Wait(kLongestRound / 10);
  StartRound(_driver);
  AutoPlayer player(toWin ? Outcome::Win : Outcome::Fail);
  // Rounds are not checked for their outcome: a fault may have popped up on the way. Now and then
  // the steering cannot find its way through a layer that random swipes left it; the round then
  // simply goes on.
  SteerFor(_driver, player, kLongestRound);
  if (mc::State != UserState::PLAYING && !IsBlockedOnPurpose() && Chance(0.5))
    AwaitResultPanel(_driver);
}

void RandomPlayer::GoAway() {
  const double seconds = Between(0.0, 5.0);
  const int hours = Chance(0.3) ? Between(1, 30) : 0;
  Note(fmt::format("background for {:.1f} s and {} h", seconds, hours));
  _driver.SetBackground(true);
  _driver.Wait(seconds);
  WallClock::Advance(TimeSpan::FromHours(hours));
  _driver.SetBackground(false);
}

void RandomPlayer::JumpClock() {
  // Mostly ahead, by up to three days; sometimes back a little, as when the phone's clock is set.
  const double seconds = Chance(0.15) ? -Between(1.0, 3600.0) : Between(1.0, 3 * 86400.0);
  Note(fmt::format("clock {:+.0f}", seconds));
  WallClock::Advance(TimeSpan::FromSeconds(seconds));
  _driver.Step();
}

void RandomPlayer::Break() {
  const std::vector<Fault>& faults = KnownFaults();
  const size_t index = Between(0, static_cast<int>(faults.size()));
  if (std::ranges::find(_faults, index) != _faults.end()) return;
  if (_faults.size() == kMostFaults) Mend(1);
  const Fault& fault = faults[index];
  Note("break: " + fault.name);
  _isFaultless = false;
  if (GameSeconds() - _launchSeconds < kStartUpSeconds) _launchedUnderFaults = true;
  _driver.App().ChangeSetting(fault.pointer, Json::Parse(fault.broken));
  _faults.push_back(index);
}

void RandomPlayer::Mend(size_t count) {
  for (; count > 0 && !_faults.empty(); --count) {
    const Fault& fault = KnownFaults()[_faults.front()];
    Note("mend: " + fault.name);
    _driver.App().ChangeSetting(fault.pointer, Json::Parse(fault.healthy));
    _faults.erase(_faults.begin());
  }
}

bool RandomPlayer::IsBlockedOnPurpose() const {
  return std::ranges::any_of(_faults,
                             [](size_t index) { return KnownFaults()[index].blocksOnPurpose; });
}

void RandomPlayer::MendBlockers() {
  std::erase_if(_faults, [&](size_t index) {
    const Fault& fault = KnownFaults()[index];
    if (!fault.blocksOnPurpose) return false;
    Note("mend: " + fault.name);
    _driver.App().ChangeSetting(fault.pointer, Json::Parse(fault.healthy));
    return true;
  });
}

int RandomPlayer::Between(int from, int to) {
  return std::uniform_int_distribution<int>(from, std::max(from, to - 1))(_random);
}

double RandomPlayer::Between(double from, double to) {
  return std::uniform_real_distribution<double>(from, to)(_random);
}

bool RandomPlayer::Chance(double probability) {
  return std::bernoulli_distribution(probability)(_random);
}

void RandomPlayer::Note(std::string action) {
  if (_trail.size() == kTrailLength) _trail.pop_front();
  _trail.push_back(std::move(action));
}

}  // namespace drive
