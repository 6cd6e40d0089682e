#pragma once

#include "engine/scene/object.h"

// What stands on and around a layer without touching the ball. Every layer gets all of it, and the
// tower removes what the level's type and theme do not want.

namespace content {

/// What hangs on the pole. `variant` tells one layer template from the next.
void DecoratePole(hx::Object& layer, int variant);
/// What belongs to one plain piece of the ring, whose middle is at `heading`.
void DecoratePiece(hx::Object& layer, float heading, int cells);

}  // namespace content
