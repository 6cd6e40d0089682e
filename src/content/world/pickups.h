#pragma once

#include "engine/scene/template.h"

namespace content {

// These three float above their root, which a layer template puts on the ball's track.
hx::Template CoinTemplate();
hx::Template CrownTemplate();
hx::Template DiamondTemplate();

// The tower places these three with the ball's own offset from the axis taken off, so each carries
// that offset inside it.
hx::Template BoostTemplate();
hx::Template FlashTemplate();
hx::Template PumpkinTemplate();

}  // namespace content
