#include "drive/play.h"

#include <initializer_list>

#include "base/numbers.h"
#include "drive/checks.h"
#include "drive/driver.h"
#include "drive/targets.h"
#include "engine/render/screen.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/meta/game_over_panel.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/ui.h"

namespace drive {

using namespace hx;

namespace {

// In seconds. An ad may take a while before it can be closed.
constexpr double kMenuPatience = 90;
constexpr double kRoundPatience = 600;
/// Longer than the wait before anything that follows a round's end.
constexpr double kQuietSeconds = 1.5;

/// Taps the first of these that a press can reach.
bool TapAny(Driver& driver, std::initializer_list<std::string_view> targets) {
  for (const std::string_view target : targets) {
    if (const std::optional<Vec2> point = FindExactPressPoint(target)) {
      driver.TapAt(*point);
      return true;
    }
  }
  return false;
}

}  // namespace

void Dismiss(Driver& driver) {
  // The test store's sheet by its path: a stand-in's payment dialog has a "Cancel" too, and the
  // kill loop's purchases must go through.
  if (!TapAny(driver, {"AdClose", "Accept all", "Decline", "Not now", "NoButton", "Close",
                       "Get later", "Try again", "TestStore/Cancel"}))
    driver.Wait(0.1);
}

namespace {

bool IsRoundRunning() { return mc::Instance() && mc::State == UserState::PLAYING; }

bool IsInterrupted() {
  const Ref<UI> ui = UI::Instance();
  return Engine::Current().IsPaused() || mc::IsPaused() || (ui && ui->messagebox->activeSelf());
}

/// Moves the finger for one frame, or gets what is in front out of the way.
void SteerOnce(Driver& driver, AutoPlayer& player) {
  if (!IsInterrupted() && player.Steer()) return driver.Step();
  player.LetGo();
  Dismiss(driver);
}

/// Runs `step` until `isDone`; each step must let time pass.
void Repeat(Driver& driver, const Predicate& isDone, double seconds, std::string_view complaint,
            const Action& step) {
  const double deadline = Time::Real() + seconds;
  while (!isDone()) {
    if (Time::Real() > deadline) FailWithScreen(driver, complaint);
    step();
  }
}

}  // namespace

void StartRound(Driver& driver) {
  // A popup whose veil lets presses through can leave the buttons below it reachable but dead, so
  // a tap that started nothing is followed by a look for something to close.
  bool hasTapped = false;
  Repeat(driver, IsRoundRunning, kMenuPatience, "no round could be started", [&] {
    if (IsInterrupted() || std::exchange(hasTapped, false) ||
        !TapAny(driver, {"NextButton", "RestartButton", "mainstart"})) {
      return Dismiss(driver);
    }
    hasTapped = true;
  });
}

void SteerFor(Driver& driver, AutoPlayer& player, double seconds) {
  const double end = Time::Real() + seconds;
  while (IsRoundRunning() && Time::Real() < end) SteerOnce(driver, player);
  player.LetGo();
}

void SteerRound(Driver& driver, AutoPlayer player, Outcome expected, bool keepsFinger) {
  const auto isOver = [] { return !IsRoundRunning(); };
  Repeat(driver, isOver, kRoundPatience, "the round did not end",
         [&] { SteerOnce(driver, player); });
  if (!keepsFinger) {
    player.LetGo();
  } else if (const std::optional<Vec2> finger = player.HandOverFinger()) {
    driver.TakeOverFinger(*finger);
  } else {
    driver.PutFingerDown(Screen::Current().Size() * Vec2(0.5f, 0.4f));
  }

  if ((mc::State == UserState::DEAD) != (expected == Outcome::Fail)) {
    FailWithScreen(
        driver, fmt::format("the round was {} on layer {} of {}",
                            expected == Outcome::Fail ? "won" : "lost",
                            mc::Instance()->currentPlayformId, Base::Instance()->LastLayerIndex()));
  }
}

void AwaitResultPanel(Driver& driver) {
  const double start = Time::Now();
  const auto isInFront = [] {
    return !IsInterrupted() &&
           (FindExactPressPoint("NextButton") || FindExactPressPoint("RestartButton"));
  };
  // Game time, which stands still under an ad.
  const auto hasSettled = [&] { return Time::Now() - start > kQuietSeconds && isInFront(); };
  Repeat(driver, hasSettled, kMenuPatience, "the result panel did not show",
         [&] { isInFront() ? driver.Wait(0.1) : Dismiss(driver); });
}

void Play(Driver& driver, Arguments& arguments) {
  const std::string what = arguments.Word();
  if (what == "start") return StartRound(driver);
  if (what != "win" && what != "fail") throw Failure("expected win, fail or start");
  const Outcome goal = what == "win" ? Outcome::Win : Outcome::Fail;

  const std::string option = arguments.AtEnd() ? "1" : arguments.Word();
  const bool holds = option == "hold";
  const bool leavesPopups = holds || option == "leave-popups";
  const std::optional<int> rounds = leavesPopups ? 1 : ParseInt(option);
  if (!rounds) throw Failure("expected a number of rounds, leave-popups or hold");
  for (int round = 0; round < *rounds; ++round) {
    StartRound(driver);
    SteerRound(driver, AutoPlayer(goal), goal, holds);
    if (!leavesPopups) AwaitResultPanel(driver);
  }
}

}  // namespace drive
