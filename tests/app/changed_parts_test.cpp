#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/offscreen.h"
#include "support/test_app.h"

using namespace hx;

namespace {

/// How many pixels of two pictures of one size differ.
size_t DifferentPixels(const Picture& a, const Picture& b) {
  size_t count = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    count += !std::equal(&a.pixels[i], &a.pixels[i] + 4, &b.pixels[i]);
  }
  return count;
}

// At rest on the start screen, where the ball bounces and the menus move, before and after a round,
// each frame drawn only where it changed is compared with the same frame drawn whole. A round's
// frames, which change nearly everywhere, are drawn whole.
TEST(ChangedParts, LookAsTheWholeFrameDrawnAnewAndOnlyAtRest) {
  test::TestApp app;
  app.Run("until \"TAP TO PLAY\"");
  Offscreen offscreen(Offscreen::Quality::AsInWindow);
  offscreen.Capture();
  const auto framesInParts = [&](int frames) {
    int inPartsCount = 0;
    for (int frame = 0; frame < frames; ++frame) {
      app.Wait(1.0 / 20);
      // The parts are drawn over the picture of the frame before; the capture then finds nothing
      // changed and reads that picture.
      inPartsCount += offscreen.Draw().parts > 0;
      const Picture inParts = offscreen.Capture();
      offscreen.ForgetPicture();
      const Picture whole = offscreen.Capture();
      EXPECT_EQ(DifferentPixels(inParts, whole), 0u) << "frame " << frame;
      if (HasFailure()) return inPartsCount;
    }
    return inPartsCount;
  };
  EXPECT_GT(framesInParts(30), 15) << "at rest, most frames change in places only";
  app.Run("play start");
  EXPECT_EQ(framesInParts(6), 0) << "a round";
  app.Run("play fail\ntap \"Restart\"\nuntil \"TAP TO PLAY\"");
  EXPECT_GT(framesInParts(10), 5) << "back at the start screen";
}

}  // namespace
