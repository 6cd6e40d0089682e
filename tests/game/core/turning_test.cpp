/*
 * Drives the tower with a simulated pointer and checks dragging, flicking and blocked input. The
 * constructor starts a round and presses the pointer, so each test begins in the middle of a
 * touch. Move and Release feed the input first and then run a frame, in which the tower reacts.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/round_fixture.h"

using namespace hx;

namespace {

class Turning : public RoundFixture {
 protected:
  Turning() {
    Screen::Current().width = 1080;
    Screen::Current().height = 1920;
    Start();
    Tower().rotateSpeed = 300;
    Tower().maxRotSpeed = 200;
    Engine::Use<Input>().FeedPress(_pointer);
    engine.Frames();
  }

  void Move(float pixels) {
    _pointer.x += pixels;
    Engine::Use<Input>().FeedMove(_pointer);
    engine.Frames();
  }
  void Release(float pixels) {
    Engine::Use<Input>().FeedRelease(_pointer + Vec2(pixels, 0));
    engine.Frames();
  }

 private:
  Vec2 _pointer{900, 800};
};

TEST_F(Turning, TheTowerFollowsInTheSameFrameUpToACap) {
  Move(-540);
  EXPECT_NEAR(Tower().Owner().Euler().y, 55.56, 0.01);
  Release(0);
  engine.Frames(10);
  EXPECT_NEAR(Tower().currentAngle, 55.56, 0.01);
}

// The first move of 150 pixels lies five frames back and must not count. The four equal moves give
// an expected speed of 240 * 55 / 60 = 220.
TEST_F(Turning, AFlickSpinsByItsLastFourFramesAndOnlyAPauseStopsThat) {
  for (const float pixels : {-150, -36, -36, -36, -36}) Move(pixels);
  Release(-5);
  EXPECT_NEAR(Tower().currentAngleSpeed, 240 * (1 - 5 / 60.0), 0.01);

  const float released = Tower().currentAngle;
  Ball().Pause();
  engine.Frames(5);
  EXPECT_EQ(Tower().currentAngle, released);
  // The spin outlives the pause, and an open message box does not stop it either.
  Ball().Unpause(true);
  UI::Instance()->MessageBox("Hello", "", nullptr);
  engine.Frames();
  EXPECT_GT(Tower().currentAngle, released);
}

TEST_F(Turning, AMessageBoxBlocksSwipes) {
  UI::Instance()->MessageBox("Hello", "", nullptr);
  Move(-100);
  EXPECT_EQ(Tower().currentAngle, 0);
}

}  // namespace
