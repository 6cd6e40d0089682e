#pragma once

#include "drive/arguments.h"
#include "drive/auto_player.h"

namespace drive {

class Driver;

/// Says no to whatever popup or ad is in front, or waits a moment for its button to appear.
void Dismiss(Driver& driver);

/// Gets a round going from wherever the game is, by the buttons that a player would press, and
/// closes what is in the way. Does nothing while a round is running. Throws `Failure`.
void StartRound(Driver& driver);

/// Steers the running round until it is over, closing ads and popups on the way. Throws `Failure`
/// when it ends the other way. With `keepsFinger` the finger stays down as the round ends.
void SteerRound(Driver& driver, AutoPlayer player, Outcome expected, bool keepsFinger = false);

/// Steers the running round for up to `seconds` of game time, closing ads and popups on the way.
/// Stops early when the round is over.
void SteerFor(Driver& driver, AutoPlayer& player, double seconds);

/// Waits until the result panel has been left in peace by ads and popups, closing them.
void AwaitResultPanel(Driver& driver);

/// The command: "start", or "win" or "fail" with an optional number of rounds, "leave-popups" or
/// "hold".
void Play(Driver& driver, Arguments& arguments);

}  // namespace drive
