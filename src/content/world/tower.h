#pragma once

#include <string_view>

#include "engine/scene/template.h"

class Base;

namespace content {

/// A layer from a pattern of layer_patterns.h. `variant` varies its decorations.
hx::Template LayerTemplate(std::string name, std::string_view pattern, int variant);

/// Gives the tower its first platform, its pole and all its templates.
void WireTower(Base& tower);

}  // namespace content
