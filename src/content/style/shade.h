#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// Veils dim everything drawn before them, but not the floating panels of a canvas sorted above
// theirs. Those panels ask how dark it is beneath them and dim themselves to match.

namespace content::style {

/// Counts a full-screen veil as shown whenever it is.
void MarkAsVeil(hx::Image& veil);

/// The opacity of the darkest veil on screen on a canvas drawn before `canvas`; 0 without one.
float ShadeBelow(const hx::Canvas& canvas);

}  // namespace content::style
