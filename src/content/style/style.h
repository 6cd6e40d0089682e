#pragma once

// Everything a panel is built from. Lengths are for a canvas of `kCanvasSize`.

#include "content/style/controls.h"
#include "content/style/motion.h"
#include "content/style/palette.h"
#include "content/style/popup.h"
#include "content/style/spot.h"
#include "content/style/surfaces.h"
