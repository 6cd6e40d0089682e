#pragma once

#include "base/math.h"
#include "engine/scene/engine.h"

namespace hx {

/// The surface that the app is shown on. The host sets the fields; everyone else reads them.
struct Screen {
  /// The share of the width or height, at each edge, that cut-outs and system bars take.
  struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
  };

  static Screen& Current() { return Engine::Use<Screen>(); }

  /// The smallest that a window may be made, as desktop games keep one. At 360 by 540 pixels the
  /// game's small texts, 32 units of its 1080 by 1920 design, are 9 pixels high; smaller would
  /// leave them unreadable.
  static constexpr int kSmallestWidth = 360;
  static constexpr int kSmallestHeight = 540;

  /// Takes a surface of this many pixels, which stands for a phone 360 density-independent pixels
  /// wide; a surface wider than 9/16 of its height (a landscape screen, a tablet) for one that wide
  /// across that share of its height. A window and a headless run of one size thus lay out alike.
  void SetSize(int pixelsWide, int pixelsHigh);

  Vec2 Size() const { return {width, height}; }
  bool IsPortrait() const { return height >= width; }
  /// Pixels per density-independent pixel.
  float Density() const { return dpi / 160; }
  /// In pixels from the lower left corner.
  Rect SafeArea() const {
    return Rect::FromCorners(Size() * Vec2(insets.left, insets.bottom),
                             Size() * Vec2(1 - insets.right, 1 - insets.top));
  }

  int width = 540;
  int height = 960;
  float dpi = 240;
  Insets insets;
};

}  // namespace hx
