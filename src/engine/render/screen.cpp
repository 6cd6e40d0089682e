#include "engine/render/screen.h"

#include <algorithm>

namespace hx {

namespace {

/// The width of the phone a screen stands for, in inches at 160 density-independent pixels an
/// inch: 360 of them.
constexpr float kPhoneWidthInches = 2.25f;

}  // namespace

void Screen::SetSize(int pixelsWide, int pixelsHigh) {
  width = std::max(pixelsWide, 1);
  height = std::max(pixelsHigh, 1);
  dpi = static_cast<float>(std::min(width, height * 9 / 16)) / kPhoneWidthInches;
}

}  // namespace hx
