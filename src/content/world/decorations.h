#pragma once

#include <span>

#include "content/world/ring.h"
#include "engine/scene/object.h"

// What stands on and around a layer without touching the ball. A layer gets all of it, and the
// tower removes what is not wanted. Deadly pieces stay bare, so that nothing hides their spikes.

namespace content {

/// What belongs to the space, the city and the dragon-fruit theme.
void AddThemeDecorations(hx::Object& layer, std::span<const Piece> ring);
/// What belongs to challenge and dig levels. `variant` tells one layer template from the next.
void AddLevelDecorations(hx::Object& layer, std::span<const Piece> ring, int variant);

}  // namespace content
