#pragma once

#include "base/callback.h"

namespace UI_Callback {

/// What a button of the message box calls.
using Click = hx::Action;

}  // namespace UI_Callback
