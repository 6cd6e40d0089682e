/*
 * Checks the bounds of random ranges and what a seed makes repeatable.
 */
#include "base/random.h"

#include <set>

#include <gmock/gmock.h>

namespace hx {
namespace {

TEST(Random, RangesLeaveOutTheFarEndInEitherDirection) {
  Random::Seed(1);
  std::set<int> up;
  std::set<int> down;
  // The first bound can be drawn and the second cannot, so swapping them changes the set: 2
  // replaces -1.
  for (int i = 0; i < 100; ++i) {
    up.insert(Random::Range(-1, 2));
    down.insert(Random::Range(2, -1));
  }
  EXPECT_EQ(up, (std::set{-1, 0, 1}));
  EXPECT_EQ(down, (std::set{0, 1, 2}));
}

TEST(Random, ASeedRepeatsNumbersButNotGuids) {
  const auto draw = [] {
    // Seeding again repeats the number, but the GUID must differ, or two runs with one seed would
    // share identifiers.
    Random::Seed(7);
    return std::pair(Random::Range(INT32_MIN, INT32_MAX), NewGuid());
  };
  const auto first = draw();
  const auto second = draw();
  EXPECT_EQ(first.first, second.first);
  EXPECT_NE(first.second, second.second);
  EXPECT_THAT(first.second, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace hx
