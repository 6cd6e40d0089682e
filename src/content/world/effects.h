#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"

class mc;

namespace content {

// One-off effects of a skin. A copy plays when it is shown, and then removes itself.
hx::Template LandingBurst(hx::Ref<hx::Material> paint);
hx::Template SmashBurst(hx::Ref<hx::Material> paint);
hx::Template GlassBurst();
hx::Template WinBurst();

// These run for as long as their object is active.
hx::Template WarmAura();
hx::Template SuperAura();
hx::Template Shield();

/// Gives the ball every effect that does not depend on its skin, and the parents for them.
void WireEffects(mc& ball);

}  // namespace content
