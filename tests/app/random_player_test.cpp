#include "drive/random_player.h"

#include <gtest/gtest.h>

#include "base/guard.h"
#include "base/log.h"
#include "drive/arguments.h"
#include "game/core/mc.h"
#include "support/test_app.h"

using namespace hx;

namespace {

// The checks between stretches are what a long run relies on, so they must see what went wrong.
TEST(RandomPlayer, ChecksFindLoggedErrorsAndCaughtExceptions) {
  test::TestApp app;
  app.log.ExpectException("the disk is full");
  drive::RandomPlayer player(*app, 1);
  player.CheckHealth();

  Log::Error("a table is missing");
  EXPECT_THROW(player.CheckHealth(), drive::Failure);
  player.CheckHealth();  // each error is reported once

  Guarded("a test", [] { throw std::runtime_error("the disk is full"); });
  EXPECT_THROW(player.CheckHealth(), drive::Failure);
  player.CheckHealth();
}

TEST(RandomPlayer, AStretchEndsInARunningRound) {
  test::TestApp app;
  drive::RandomPlayer player(*app, 7);
  for (int stretch = 0; stretch < 5; ++stretch) player.PlayStretch();
  EXPECT_EQ(player.Stretches(), 5);
  EXPECT_GT(player.GameSeconds(), 0);
  EXPECT_EQ(mc::State, UserState::PLAYING) << player.Trail();
}

}  // namespace
