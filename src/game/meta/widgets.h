#pragma once

#include "engine/scene/object.h"

// The engine classes that the screens hold handles to.

namespace hx {
class Animation;
class Animator;
class Button;
class CanvasScaler;
class Image;
class Sprite;
class Text;
}  // namespace hx
