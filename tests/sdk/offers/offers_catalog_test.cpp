/*
 * Checks how the offers handler reads the offer catalog, creates, caches, consumes and dismisses
 * user offers, and decides which offers are active. The fixture launches the game and then builds
 * a handler on its API client. Tests await the handler's tasks and count the recorded backend
 * requests, so they see when an answer came without asking. What the backend replies is changed by
 * `app.Run` scripts, which must run before the question they affect.
 */
#include "brisko/gameapi/game-offer.pb.h"
#include "offers_fixture.h"
#include "protocol/time.h"
#include "sdk/offers/api_service_offers_handler.h"

namespace BriskoSDK {
namespace {

using namespace hx;
using offers = brisko::gameapi::offers::OfferType;
using UserOffer = brisko::gameapi::offers::UserOffer;

class OffersCatalogTest : public OffersTest {
 protected:
  void SetUp() override {
    Start();
    // The client is reached through the running game's services, so it can be taken only after
    // `Start()`; that is also why `catalog` is an optional filled here.
    catalog.emplace(Client());
  }
  std::optional<APIServiceOffersHandler> catalog;
};

TEST_F(OffersCatalogTest, AnOfferIsCreatedOnceAndThenServedFromTheBackendAndTheCache) {
  const auto first = Await(catalog->TryGetUserOffer(offers::REWARDED_VIDEO));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->coins_to_earn(), 150);
  EXPECT_EQ(first->offer_id(), 1);
  EXPECT_EQ(first->rewarded_video_offer_configuration().placement_id(), "bonusOffer");
  EXPECT_EQ(Requests("create-user-offer"), 1);

  // A fresh catalog finds the offer that the backend holds, and makes none.
  APIServiceOffersHandler other(Client());
  const auto again = Await(other.TryGetUserOffer(offers::REWARDED_VIDEO));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->id(), first->id());
  // The count covers all requests so far, so a total still at 1 means that the second handler
  // created nothing.
  EXPECT_EQ(Requests("create-user-offer"), 1);

  EXPECT_TRUE(Await(catalog->TryConsumeOffer(offers::REWARDED_VIDEO)));
  EXPECT_EQ(catalog->CachedOfferCount(), 0u);
  app.Run(R"(expect-stored BriskoSDK_CoinBalance "150")");
}

TEST_F(OffersCatalogTest, DismissingWithoutAnOfferCreatesNoneAndConsumingMayCreateOne) {
  EXPECT_FALSE(Await(catalog->TryDismissOffer(offers::INACTIVITY_REWARDED_VIDEO)));
  EXPECT_EQ(Requests("create-user-offer"), 0);
  EXPECT_EQ(Requests("update-user-offer-state"), 0);

  // Consuming goes further than dismissing: with no offer at hand it creates one first, and then
  // pays its 300 coins.
  EXPECT_TRUE(Await(catalog->TryConsumeOffer(offers::INACTIVITY_REWARDED_VIDEO)));
  EXPECT_EQ(Requests("create-user-offer"), 1);
  app.Run(R"(expect-stored BriskoSDK_CoinBalance "300")");
}

TEST_F(OffersCatalogTest, TwoQuestionsAtOnceShareOneFetch) {
  int done = 0;
  // Both tasks are started before `WaitUntil` lets the app go on, so the second asks while the
  // first's fetch is still under way.
  for (int question = 0; question < 2; ++question) {
    StartTask(nullptr, [&]() -> Routine {
      co_await catalog->FetchAndCache_UserOffers();
      ++done;
    });
  }
  ASSERT_TRUE(app.WaitUntil([&] { return done == 2; }));
  EXPECT_EQ(Requests("get-user-offers"), 1);
}

TEST_F(OffersCatalogTest, ATypeThatTheCatalogLacksIsNeverAskedFor) {
  app.Run(
      R"(set /backend/offers [{"id": 11, "type": "REWARDED_VIDEO", "coins": 50, "placementId": "p"}])");
  EXPECT_FALSE(Await(catalog->TryGetUserOffer(offers::INACTIVITY_REWARDED_VIDEO)));
  EXPECT_EQ(Requests("get-user-offers"), 0);
  EXPECT_EQ(Requests("create-user-offer"), 0);
  // This is answered without a task, from the catalog that the refused question above has read.
  EXPECT_EQ(catalog->TryGetServerIdFor(offers::REWARDED_VIDEO), 11);
}

TEST_F(OffersCatalogTest, AFailedCatalogIsClearedAndReadAgainOnTheNextQuestion) {
  ASSERT_TRUE(Await(catalog->TryGetUserOffer(offers::REWARDED_VIDEO)));
  app.Run(R"(set /backend/script {"get-offers": {"status": 503}})");
  // A new handler is needed here, as `catalog` has already read its offer types and would not meet
  // the 503.
  APIServiceOffersHandler failing(Client());
  EXPECT_FALSE(Await(failing.TryGetUserOffer(offers::REWARDED_VIDEO)));
  EXPECT_FALSE(failing.HasOfferTypesCatalog());
  EXPECT_TRUE(app.log.Has("[Offers] get-offers failed: "));

  app.Run(R"(set /backend/script {})");
  EXPECT_TRUE(Await(failing.TryGetUserOffer(offers::REWARDED_VIDEO)));
  EXPECT_TRUE(failing.HasOfferTypesCatalog());
}

TEST_F(OffersCatalogTest, OnlyAnOfferWithCoinsThatIsOpenAndUnexpiredIsActive) {
  const auto now = protocol::ToTimestamp(WallClock::UtcNow());
  const auto later = protocol::ToTimestamp(WallClock::UtcNow() + TimeSpan::FromMinutes(1));
  UserOffer open;
  open.set_coins_to_earn(10);
  // Copies the open offer and applies one change, so each expectation below tests a single
  // condition.
  const auto with = [&](auto change) {
    UserOffer offer = open;
    change(offer);
    return APIServiceOffersHandler::IsUserOfferActive(&offer);
  };
  EXPECT_TRUE(APIServiceOffersHandler::IsUserOfferActive(&open));
  EXPECT_TRUE(with([&](UserOffer& offer) { *offer.mutable_expires_at() = later; }));
  EXPECT_FALSE(with([](UserOffer& offer) { offer.set_coins_to_earn(0); }));
  // By the time of the check the clock has reached `now`, so an expiry at this very moment counts
  // as past.
  EXPECT_FALSE(with([&](UserOffer& offer) { *offer.mutable_expires_at() = now; }));
  EXPECT_FALSE(with([&](UserOffer& offer) { *offer.mutable_consumed_at() = now; }));
  EXPECT_FALSE(with([&](UserOffer& offer) { *offer.mutable_dismissed_at() = now; }));
  EXPECT_FALSE(APIServiceOffersHandler::IsUserOfferActive(nullptr));
}

TEST_F(OffersCatalogTest, AnOfferCreatedUnderAnotherTypeIsDropped) {
  // The reply names offer 2, while a rewarded video is offer 1; its 5 coins rule out a missing
  // reward as the reason for the drop.
  app.Run(
      R"(set /backend/script {"create-user-offer": {"body": {"userOffer": {"id": 9, "offerId": 2, "coinsToEarn": 5}}}})");
  EXPECT_FALSE(Await(catalog->TryGetUserOffer(offers::REWARDED_VIDEO)));
  EXPECT_EQ(catalog->CachedOfferCount(), 0u);
}

}  // namespace
}  // namespace BriskoSDK
