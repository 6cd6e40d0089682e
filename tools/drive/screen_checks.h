#pragma once

#include "drive/arguments.h"

// Checks of what a player sees on the screen as it stands, once it has stopped moving.

namespace drive {

class Driver;

/// Lets game time pass until no text or control moves, fades or changes any more, or for a few
/// seconds when something keeps moving, as a pulsing prompt does.
void Settle(Driver& driver);

void ExpectTextsFit(Driver& driver, Arguments& arguments);
void ExpectOneTitle(Driver& driver, Arguments& arguments);
void ExpectUncovered(Driver& driver, Arguments& arguments);
void ExpectOnScreen(Driver& driver, Arguments& arguments);
void ExpectNoticesClear(Driver& driver, Arguments& arguments);
/// All of the above, after one wait for the screen to settle; it lists every fault found.
void ExpectTidy(Driver& driver, Arguments& arguments);

}  // namespace drive
