#pragma once

#include "drive/arguments.h"

// The commands that reach the kit's panels without a button; commands.cpp says what each takes.

namespace drive {

class Driver;

/// Opens a panel by name with its data record, whose fields come from the JSON at the end of the
/// line, and waits until it is open.
void OpenPanelByName(Driver& driver, Arguments& arguments);

}  // namespace drive
