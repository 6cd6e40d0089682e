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

// Each frame drawn only where it changed is compared with the same frame drawn whole, at rest on
// the start screen, where the ball bounces and the menus move, and in a round.
TEST(ChangedParts, LookAsTheWholeFrameDrawnAnew) {
  test::TestApp app;
  app.Run("until \"TAP TO PLAY\"");
  Offscreen offscreen(Offscreen::Quality::AsInWindow);
  offscreen.Capture();
  int framesInParts = 0;
  const auto compareFrames = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      app.Wait(1.0 / 20);
      // The parts are drawn over the picture of the frame before, which was drawn whole; the
      // capture then finds nothing changed and reads that picture.
      framesInParts += offscreen.Draw().parts > 0;
      const Picture inParts = offscreen.Capture();
      offscreen.ForgetPicture();
      const Picture whole = offscreen.Capture();
      ASSERT_EQ(DifferentPixels(inParts, whole), 0u) << "frame " << frame;
    }
  };
  compareFrames(30);
  app.Run("play start");
  compareFrames(6);
  EXPECT_GT(framesInParts, 20) << "at rest, most frames change in places only";
}

}  // namespace
