#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// Veils dim everything drawn before them, but not the floating panels of a canvas sorted above
// theirs. Those panels ask which canvas dims the screen beneath them, and slip under it.

namespace content::style {

/// Makes a full-screen image a veil (see `hx::Backdrop`), counted as shown whenever it is.
void MarkAsVeil(hx::Image& veil);

/// The canvas of a veil on screen that is drawn before `canvas` and before any other such veil;
/// none without one.
hx::Ref<hx::Canvas> ShadingCanvasBelow(const hx::Canvas& canvas);

}  // namespace content::style
