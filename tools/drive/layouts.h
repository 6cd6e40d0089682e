#pragma once

#include "drive/arguments.h"

// Remembered layouts: where every visible graphic lay on the screen at one moment, so that a
// script can check that a later state draws the same things in the same places.

namespace drive {

class Driver;

/// `layout NAME`: remembers the screen now. A name may be taken again; the app may restart between.
void RememberLayout(Driver& driver, Arguments& arguments);
/// `expect-layout NAME [PIXELS [MOVING...]]`: fails if a graphic lies further than PIXELS from
/// where it lay, or shows now and not then, or then and not now. Graphics at or below an object
/// named in MOVING are left out: they move by themselves, as a bobbing logo does.
void ExpectLayout(Driver& driver, Arguments& arguments);

}  // namespace drive
