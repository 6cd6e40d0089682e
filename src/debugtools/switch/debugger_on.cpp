#include "debugtools/debugger/debugger_utilities.h"

// A tester's build. Linked in place of debugger_off.cpp; nothing else is compiled again.
bool BriskoSDK::Debugger::DebuggerUtilities::IsDebuggerEnabled() { return true; }
