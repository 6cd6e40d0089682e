/*
 * Checks how the player's progress is read from the store, repaired and written back. Cases plant
 * stored values first, then start or open the game and compare the static fields of Base with the
 * store, since both must agree.
 */
#include "base/clock.h"
#include "game/round_fixture.h"

using namespace hx;

namespace {

using PlayerDataTest = RoundFixture;

TEST_F(PlayerDataTest, CountsEachCalendarDayOnce) {
  // Frozen in local time, so the calendar day does not depend on the machine's zone. The stored
  // text holds year, month, day, minute and second, without the hour.
  WallClock::Freeze(DateTime::FromParts(2025, 3, 3, 9, 5, 7, DateTime::Zone::Local)->ToUtc());
  Start();
  EXPECT_EQ(Stored::GetString("startTime"), "2025#3#3#5#7");
  EXPECT_EQ(Base::firstTime, Base::lastTime);
  EXPECT_EQ(Base::loginDays, 1);

  WallClock::Advance(TimeSpan::FromDays(27));  // the 30th begins with the same digit as the 3rd
  Start();
  EXPECT_EQ(Stored::GetInt("loginDays"), 2);

  // Reading the data again does not count a third day, even with an old lastTime.
  Stored::SetString("lastTime", "2020#1#1");
  Tower().GetBaseData();
  EXPECT_EQ(Base::loginDays, 2);
}

TEST_F(PlayerDataTest, DamagedValuesAreLoggedAndCostNothingElse) {
  Stored::SetString("strHellData", "0,40,x,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  Stored::SetString("strShopData", "1,2,3");
  Stored::SetString("currentCoin", "many");
  Stored::SetInt("currentCrown", 4);
  Stored::SetString("strSkin", "11111111111111111111");
  Stored::SetInt("currentSkin", 99);
  Start(-7);
  Pass();
  Land();

  // Only the unreadable slot becomes 0. A list of the wrong length, like the shop's three entries,
  // is replaced by twenty zeros.
  EXPECT_EQ(Base::hellDatas, (Base::Slots{0, 40, 0, 7}));
  EXPECT_EQ(Stored::GetString("strShopData"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Base::currentLevel, 0);
  EXPECT_EQ(Base::currentCrown, 4);
  EXPECT_EQ(Base::currentTickets, 3);
  EXPECT_TRUE(Ball().setUpvelocity);
  for (const char* key : {"strHellData", "strShopData", "currentCoin", "currentLevel"}) {
    EXPECT_TRUE(engine.log.Has(key)) << key;
  }

  // Slots run from 0 to 19, so the write to 20 is dropped and reading it gives 0.
  Base::setHellData(20, 100);
  Base::setHellData(19, 55);
  EXPECT_EQ(Stored::GetString("strHellData"), "0,40,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,55");
  EXPECT_EQ(Base::getHellData(20), 0);
}

TEST_F(PlayerDataTest, CappedStaminaStopsAtTheMaximumButKeepsASurplus) {
  const struct {
    int before, added;
    bool capped;
    // The maximum is 10. Taking 3 from 2 is refused outright and leaves 2, not 0 or -1.
    int after;
  } cases[] = {{8, 4, true, 10}, {12, 1, true, 12}, {8, 4, false, 12}, {2, -3, false, 2}};
  for (const auto& c : cases) {
    mc::setPrefs("spirit", c.before);
    Base::AddUserSprite(c.added, c.capped);
    EXPECT_EQ(Base::currentSpirit, c.after);
    EXPECT_EQ(Stored::GetInt("currentSpirit"), c.after);
  }
}

TEST_F(PlayerDataTest, BoughtUnlimitedStaminaAndRevivesAreReadBack) {
  mc::setPrefs("inifiteSpirite", 1);
  mc::setPrefs("inifiteRevive", 1);
  // Cleared in memory, so the flags can only come back true from the store.
  Base::isInifiteSpirite = Base::isInifiteRevive = false;
  Open();
  EXPECT_TRUE(Base::isInifiteSpirite);
  EXPECT_TRUE(Base::isInifiteRevive);
}

}  // namespace
