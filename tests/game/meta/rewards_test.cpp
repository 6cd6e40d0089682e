/*
 * Checks what the player receives: daily rewards, gifts from the table, purchased packs and the
 * limited offer. Tables and stored values are put in place before Open, since the scene works from
 * them. The gift tests fill the list with a filter, run a frame and then buy through the cells
 * that appeared. Results are compared with fixed starting holdings of 10 stamina and 3 revives.
 */
#include "engine/scene/assets.h"
#include "game/meta/gift_cell.h"
#include "game/meta/gift_list.h"
#include "game/meta/iap_handler.h"
#include "game/meta/limited_offer.h"
#include "game/meta/seven_day.h"
#include "screens_test.h"
#include "support/test_app.h"

using namespace hx;
using testing::ElementsAre;

namespace {

// The first column is only a note on why the row is there. The last row has broken values, a word
// as its price and a skin number of 99, to show that such a row does not stop the list or a
// purchase.
constexpr char kGifts[] =
    R"(-,nid,coin,spirit,skin,limit,type,seead,usemoney,usecoin,usecrown,img,version,storetype
plain,1,0,5,0,0,1,0,0,20,0,0,121,
video,2,0,5,0,0,1,1,0,0,0,0,121,
retired,3,0,5,0,0,1,0,0,20,0,0,120,
offer,4,0,5,0,0,3,0,0,20,0,0,121,
once,5,50,0,10,1,6,0,0,0,2,0,121,
real money,6,0,5,0,0,7,0,0.99,0,0,0,121,
store pack,7,0,5,0,0,8,0,1.99,0,0,0,121,consumable
damaged,77,0,0,99,1,7,0,0,free,0,42,121,
)";

class Rewards : public test::ScreensTest {
 protected:
  void OpenWithGifts() {
    Assets::ProvideFile("tables/gifts.csv", kGifts);
    Open();
    The<addGiftItem>().Owner().SetActive(true);
  }
  // Returns the gift numbers in the order of the cells, which is also the order the purchase test
  // relies on for its indices.
  std::vector<int> List(int filter) {
    The<addGiftItem>().Add(filter);
    engine.Frames();
    std::vector<int> ids;
    for (const auto& cell : FindAll<initGiftItem1>()) ids.push_back(cell->itemConfig().nID);
    return ids;
  }
  /// Its days exist once it has been shown.
  void ShowDailyRewards() {
    ui().mainScence->FindChild("7day")->SetActive(true);
    engine.Frames();
  }
  /// One letter a day: claimed, today or yet to come.
  static std::string Week(int loginDays) {
    Base::rewardsTimes = loginDays;
    std::string marks;
    for (const auto& day : FindAll<Acitivity7DayInit>(Search::IncludeInactive)) {
      day->refreshUI();
      const auto has = [&](const char* mark) {
        return day->Owner().FindChild(mark)->IsActiveSelf();
      };
      // A covered day is claimed if it has its tick and otherwise still to come. An uncovered day
      // must be today; if it lacks today's mark it becomes a question mark, which no expected week
      // contains.
      marks += !has("mengban") ? (has("nice") ? 'T' : '?') : has("picHasGot") ? 'c' : '-';
    }
    return marks;
  }
};

}  // namespace

// Opening again on the same day adds nothing. Three days later the count rises by one, not three,
// with another 10 stamina, and FailCount starts from zero.
TEST_F(Rewards, EachCalendarDayIsCountedOnce) {
  const auto holdings = [] {
    return std::array{Stored::GetInt("rewardsTimes"), Base::currentSpirit,
                      Base::currentReverseMoney};
  };
  Open();
  EXPECT_THAT(holdings(), ElementsAre(1, 10, 3));
  Open();
  EXPECT_THAT(holdings(), ElementsAre(1, 10, 3));
  Stored::SetInt("FailCount", 4);
  WallClock::Advance(TimeSpan::FromDays(3));
  Open();
  EXPECT_THAT(holdings(), ElementsAre(2, 20, 3));
  EXPECT_EQ(Stored::GetInt("FailCount"), 0);
}

// The table has a row for the first day only, so the second shows x0. Login counts above seven
// keep the last day as today.
TEST_F(Rewards, TheWeekIsMarkedEvenWhenItsTableIsShort) {
  Assets::ProvideFile("tables/seven_day.csv", "day,revive\n1,3\n");
  Open();
  ShowDailyRewards();
  EXPECT_EQ(Week(3), "ccT----");
  EXPECT_EQ(Week(7), "ccccccT");
  EXPECT_EQ(Week(9), "ccccccT");
  const auto days = FindAll<Acitivity7DayInit>(Search::IncludeInactive);
  EXPECT_EQ(TextOf(days[0]->Owner(), "count"), "x3");
  EXPECT_EQ(TextOf(days[1]->Owner(), "count"), "x0");
}

// The unfiltered list leaves out the video gift, the old version and the offer. The video gift
// appears under its own type, but the offer stays hidden even when its type 3 is asked for.
TEST_F(Rewards, TheGiftListFollowsItsFilter) {
  OpenWithGifts();
  EXPECT_THAT(List(addGiftItem::kAllGifts), ElementsAre(1, 5, 6, 7, 77));
  EXPECT_THAT(List(1), ElementsAre(1, 2));
  EXPECT_THAT(List(3), ElementsAre());
}

// The cells stand for gifts 1, 5, 6, 7 and 77. With 19 coins the price of 20 is refused; with 20
// the gift adds 5 stamina and leaves no coins.
TEST_F(Rewards, AGiftIsGrantedOnlyWhenPaidAndOnlyUpToItsLimit) {
  OpenWithGifts();
  List(addGiftItem::kAllGifts);
  const auto cells = FindAll<initGiftItem1>();
  mc::setPrefs("coin", 19);
  cells[0]->Buy();
  cells[2]->Buy();
  EXPECT_FALSE(engine.log.Has("not implemented")) << "a real-money row without a store is quiet";
  cells[3]->Buy();
  EXPECT_EQ(engine.log.Count("not implemented (1)"), 1) << "a row that names a store is a mistake";
  cells[4]->Buy();
  EXPECT_EQ(Base::currentSpirit, 10);
  mc::setPrefs("coin", 20);
  cells[0]->Buy();
  EXPECT_EQ(Stored::GetInt("currentSpirit"), 15);
  EXPECT_EQ(Stored::GetInt("currentCoin"), 0);

  // The limit of one refuses the second purchase, so 4 crowns become 2 and not 0. The table counts
  // skins from 1, so its skin 10 is index 9. The used-up gift then leaves the list.
  mc::setPrefs("crown", 4);
  cells[1]->Buy();
  cells[1]->Buy();
  EXPECT_EQ(Base::currentCrown, 2);
  EXPECT_EQ(Base::currentCoin, 50);
  EXPECT_TRUE(Base::hasGotSkin(9));
  EXPECT_EQ(Stored::GetInt("currentSkin"), 9);
  EXPECT_THAT(List(6), ElementsAre());
}

TEST(Packs, HaveTheirRemoteSizeOrTheirDefault) {
  test::TestApp app;
  app.Run(R"(set /remoteConfig/iap_pack_life_small_count 7
             until "TAP TO PLAY" 30
             wait 0.1)");
  IAPHandler& store = Object::Create("Store").Add<IAPHandler>();
  store.OnPurchasedLifeSmall();
  store.OnPurchasedLifeLarge();
  store.OnPurchasedShieldSmall();
  store.OnPurchasedShieldLarge();
  EXPECT_EQ(Stored::GetInt("currentSpirit"), 10 + 7 + 80);
  EXPECT_EQ(Stored::GetInt("revivemoney"), 3 + 15 + 60);
}

// At 299.5 seconds the clock is half a second short of the ten-minute mark, so one second of play
// crosses it and sets the flag. The flag is then cleared by hand and must stay 0, because the mark
// is crossed only once.
TEST_F(Rewards, TheLimitedOfferRemindsOnceAndEndsWithAPurchase) {
  Stored::SetFloat("2018.11.7GiftTimePass", 299.5f);
  Open();
  TimeCountDownShowGift& offer = The<TimeCountDownShowGift>();
  EXPECT_EQ(offer.timeLeft->Text(), "00:10:00");
  engine.Wait(1);
  EXPECT_EQ(Stored::GetInt("2018.11.7GiftShowFlag"), 1);
  Stored::SetInt("2018.11.7GiftShowFlag", 0);
  engine.Wait(1);
  EXPECT_EQ(Stored::GetInt("2018.11.7GiftShowFlag"), 0);

  Base::setShopData(18, 1);
  engine.Frames();
  EXPECT_EQ(offer.timeLeft2->Text(), "The last chance");
  EXPECT_FALSE(offer.Owner().IsActive());
  EXPECT_EQ(Stored::GetInt("2018.11.7GiftTimeOut"), 1);
}
