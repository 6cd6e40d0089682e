#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "drive/faults.h"

namespace drive {

class Driver;

/// Plays from a seed as a restless player would: taps whatever can be pressed, swipes, plays a
/// while or a whole round, leaves the app and comes back, moves the clock and lets stand-ins fail
/// or stall for a while. After each stretch it checks that no exception was caught, that no error
/// was logged unless a fault lasted or the game was launched under one, and that a round can still
/// be started.
class RandomPlayer {
 public:
  RandomPlayer(Driver& driver, uint64_t seed);
  ~RandomPlayer();

  /// Plays stretches until this much game time has passed. Throws `Failure`, naming what was
  /// done last.
  void PlayFor(double gameSeconds);
  /// A few random actions, then the checks.
  void PlayStretch();
  /// Throws `Failure` when an exception was caught since the last check, when an error was logged
  /// while no fault lasted, or when no round can be started.
  void CheckHealth();

  /// Game time that has passed under this player, across relaunches.
  double GameSeconds() const { return static_cast<double>(_frames) * kFrameSeconds; }
  int Stretches() const { return _stretches; }
  /// The errors that were logged while faults lasted, with how often each was.
  std::string ErrorsUnderFaults() const;
  /// What it did, latest last.
  std::string Trail() const;

 private:
  static constexpr double kFrameSeconds = 1.0 / 60;

  void ThrowIfAnythingWentWrong();
  void Act();
  void Relaunch(std::string_view why);
  void TapSomething();
  void Swipe();
  void Steer();
  void PlayRound();
  void GoAway();
  void JumpClock();
  void Break();
  void Mend(size_t count);
  void MendBlockers();
  bool IsBlockedOnPurpose() const;

  int Between(int from, int to);
  double Between(double from, double to);
  bool Chance(double probability);
  void Note(std::string action);

  Driver& _driver;
  std::mt19937_64 _random;
  hx::Event<>::Listener _frameCounter;
  int64_t _frames = 0;
  int _stretches = 0;
  int _errorsSeen = 0;
  /// Whether this stretch, and the one before it, ran with every stand-in healthy.
  bool _isFaultless = true;
  bool _wasFaultless = true;
  /// A fault at a launch, or soon after it, leaves the kit without what it learns then.
  bool _launchedUnderFaults = false;
  double _launchSeconds = 0;
  std::map<std::string, int> _errorsUnderFaults;
  /// Indexes into `KnownFaults`, oldest first.
  std::vector<size_t> _faults;
  std::deque<std::string> _trail;
};

}  // namespace drive
