#include "debugtools/debugger/debugger_utilities.h"

// The shipped build: no debug screen exists and no debug layer reaches the configuration.
bool BriskoSDK::Debugger::DebuggerUtilities::IsDebuggerEnabled() { return false; }
