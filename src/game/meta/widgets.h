#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// The engine classes that the screens hold handles to.

namespace hx {
class Animation;
class Animator;
class Button;
class Canvas;
class Image;
class Label;
}  // namespace hx
