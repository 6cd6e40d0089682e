#pragma once

#include "engine/scene/object.h"

namespace content {

/// Builds "SkinsList" below `ball`: a model for each skin id, and the bat form.
hx::Object& AddSkins(hx::Object& ball);

}  // namespace content
