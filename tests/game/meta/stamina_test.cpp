/*
 * Checks how stamina refills as time passes and what a hell start needs and costs. The fixture
 * writes the stored interval start and moves the wall clock, then lets frames run so that the game
 * does the refill itself. Results are read from storage, from Base and from the screen. A replaced
 * table is provided before Open, while stamina and tickets are set after it.
 */
#include "engine/scene/assets.h"
#include "game/meta/start_game_with_animation.h"
#include "screens_test.h"

using namespace hx;
using testing::HasSubstr;

namespace {

class Stamina : public test::ScreensTest {
 protected:
  /// Lets one frame pass with this stamina and this stored start of the interval.
  void Frame(int stamina, const std::string& intervalStart) {
    mc::setPrefs("spirit", stamina);
    Stored::SetString("LastSpiritAddTime", intervalStart);
    engine.Frames();
  }
  /// Moves the clock to a whole second first, which is all that the stored form can hold.
  static std::string SecondsAgo(int seconds) {
    // On a whole second the remainder is 0, so the clock still moves on by one full second.
    WallClock::Advance({kTicksPerSecond - WallClock::UtcNow().ticks % kTicksPerSecond});
    return UI::toString(WallClock::LocalNow() - TimeSpan::FromSeconds(seconds));
  }
};

}  // namespace

TEST_F(Stamina, RefillsByTheWallClock) {
  struct Case {
    int before, elapsed, after;
    std::string clock;
  };
  // A point needs more than 600 seconds: 65 gone leave 535, shown as 08:55, and exactly 600 show
  // 00:00 without a point. 1500 seconds give two points, and the 300 left over do not shorten the
  // next interval. A start in the future shows a full interval. Refilling stops at 10, but 14 is
  // not cut down to it.
  const Case cases[] = {{2, 65, 2, "08:55"},   {2, 600, 2, "00:00"},  {2, 601, 3, "10:00"},
                        {2, 1500, 4, "10:00"}, {2, -900, 2, "10:00"}, {2, 99999, 10, "MAX"},
                        {14, 99999, 14, "MAX"}};
  Open();
  for (const auto& [before, elapsed, after, clock] : cases) {
    Frame(before, SecondsAgo(elapsed));
    engine.Frames();
    EXPECT_EQ(Stored::GetInt("currentSpirit"), after) << elapsed;
    EXPECT_EQ(ui().spiritRemainTime->Text(), clock) << elapsed;
  }
  EXPECT_EQ(Stored::GetString("LastSpiritAddTime"), "null");
}

TEST_F(Stamina, AnUnreadableTimeStartsANewInterval) {
  Open();
  Frame(2, "yesterday");
  WallClock::Advance(TimeSpan::FromSeconds(602));
  engine.Frames();
  EXPECT_EQ(Base::currentSpirit, 3);
}

TEST_F(Stamina, ARefillTimeOfZeroRefillsNothing) {
  Assets::ProvideFile("tables/variable.csv", "name,value\nSpiritMax,10\nRespiritTime,0\n");
  Open();
  Frame(2, SecondsAgo(5000));
  EXPECT_EQ(Base::currentSpirit, 2);
}

TEST_F(Stamina, APointForAStrandedPlayerRestartsTheRound) {
  Open();
  StartRound();
  Ball().Fail();
  Frame(0, SecondsAgo(700));
  EXPECT_EQ(mc::State, UserState::WAITTING);
}

TEST_F(Stamina, ARefusedHellStartChangesNothing) {
  struct Case {
    int tickets, stamina;
    UserState state;
    std::string message;
  };
  // The empty message matches any text, so the last case only checks that nothing changes.
  const Case cases[] = {{0, 5, UserState::WAITTING, "out of tickets"},
                        {2, 0, UserState::WAITTING, "out of stamina"},
                        {2, 5, UserState::EVENT, ""}};
  Open(19);
  for (const auto& [tickets, stamina, state, message] : cases) {
    ui().showHellModeBox();
    mc::setPrefs("currentTickets", tickets);
    mc::setPrefs("spirit", stamina);
    mc::State = state;
    The<startGameWithAnimation>().StartAnimation(2);
    EXPECT_THAT(Message(), HasSubstr(message));
    EXPECT_EQ(Base::currentTickets, tickets);
    EXPECT_EQ(Base::GameMode, 0);
    EXPECT_EQ(Stored::GetInt("crazyStat"), 0);
    EXPECT_TRUE(ui().hellModeBox->IsActive());
    // An open box drops the next message, so each case has to close its own.
    ui().CloseMessageBox(0);
  }
}

TEST_F(Stamina, AHellStartCostsOneTicketAndIsHeldToTheTable) {
  Open();
  The<startGameWithAnimation>().StartAnimation(99);
  // Comes while the first start is under way and must be ignored: 3 tickets become 2, not 1, and
  // the mode is 99 held to 10.
  The<startGameWithAnimation>().StartAnimation(1);
  ASSERT_TRUE(engine.WaitUntil([] { return mc::State == UserState::PLAYING; }));
  EXPECT_EQ(Base::GameMode, 10);
  EXPECT_EQ(Stored::GetInt("currentTickets"), 2);
  EXPECT_FALSE(ui().clickProtection->IsActive());
}

TEST_F(Stamina, UnlimitedStaminaStartsARoundAndANegativeStageIsANormalOne) {
  Open();
  mc::setPrefs("spirit", 0);
  mc::setPrefs("inifiteSpirite", 1);
  The<startGameWithAnimation>().StartAnimation(-1);
  ASSERT_TRUE(engine.WaitUntil([] { return mc::State == UserState::PLAYING; }));
  EXPECT_EQ(Base::GameMode, 0);
}
