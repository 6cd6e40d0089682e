#pragma once

#include "drive/arguments.h"

// The commands that test something; commands.cpp says what each takes.

namespace drive {

class Driver;

/// How long a check waits unless its line says otherwise, in seconds of game time.
inline constexpr double kDefaultPatience = 10;

void AwaitText(Driver& driver, Arguments& arguments);
void AwaitTextGone(Driver& driver, Arguments& arguments);
void AwaitTarget(Driver& driver, Arguments& arguments);
void ExpectEntry(Driver& driver, Arguments& arguments);
void ExpectNoEntry(Driver& driver, Arguments& arguments);
void ExpectCount(Driver& driver, Arguments& arguments);
void ExpectInOrder(Driver& driver, Arguments& arguments);
void ExpectStored(Driver& driver, Arguments& arguments);

/// Throws a `Failure` that says `what`, and what is on the screen instead.
[[noreturn]] void FailWithScreen(Driver& driver, std::string_view what);

}  // namespace drive
