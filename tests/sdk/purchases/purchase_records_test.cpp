#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/clock.h"
#include "engine/storage/stored.h"
#include "sdk/purchases/payment_matching.h"
#include "sdk/purchases/purchase_ledger.h"
#include "sdk/purchases/purchase_price.h"
#include "sdk/purchases/transactions_list.h"
#include "support/test_engine.h"

using namespace hx;

namespace BriskoSDK {
namespace {

using platform::StoreTransaction;
using testing::AllOf, testing::ElementsAre, testing::Field, testing::IsEmpty;

TEST(PurchasePrice, ReadsTheAmountOfEveryLocalizedForm) {
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"$1.99", 1.99},       {"1.234,56 €", 1234.56}, {"1,234.56", 1234.56},
      {"0,99", 0.99},        {"1,234", 1.234},        {"$4.99/month", 4.99},
      {"N/A", std::nullopt}, {"", std::nullopt},      {"free", std::nullopt},
  };
  for (const auto& [text, amount] : cases) EXPECT_EQ(ParsePriceText(text), amount) << text;
}

class PendingPurchases : public testing::Test {
 protected:
  StoreTransaction Paid(std::string id, std::string productId, double secondsAfterStart) const {
    return {std::move(id), std::move(productId), start + TimeSpan::FromSeconds(secondsAfterStart)};
  }
  PendingItem Started(std::string id, double secondsAfterStart, bool isFromPending = false) const {
    PendingItem item{std::move(id), 0, isFromPending};
    item.SetTime(start + TimeSpan::FromSeconds(secondsAfterStart));
    return item;
  }

  /// Waiting purchases paired as a match pairs them: as many granted as their payments allow,
  /// within 300 s, then the rest used up within 900 s.
  std::vector<PaidItem> Match(std::vector<PendingItem>& items,
                              std::vector<StoreTransaction>& paid) const {
    const PaymentClaim waiting{&items, 300, true};
    std::vector<PaidItem> granted = PairMost({&waiting, 1}, paid, sameId).front();
    PairOldestFirst(items, paid, 900, sameId);
    return granted;
  }

  test::TestEngine engine;
  DateTime start = WallClock::UtcNow();
  PaysFor sameId = [](const PendingItem& item, const StoreTransaction& paid) {
    return item.id == paid.productId;
  };
};

TEST_F(PendingPurchases, ItemsTakeTheirNearestTransactionsAndOnlyRecentOnesAreGranted) {
  std::vector<PendingItem> items = {Started("a", 0), Started("b", 0), Started("a", 2000),
                                    Started("c", 0)};
  std::vector<StoreTransaction> paid = {Paid("t1", "a", 10), Paid("t2", "a", 1990),
                                        Paid("t3", "b", 600), Paid("t4", "c", 1000)};
  const std::vector<PaidItem> granted = Match(items, paid);

  // Each "a" took the transaction nearest to it, the older first; "b" was 600 s off, so it is
  // used up without a grant; "c" was too far off to match at all.
  const auto grant = [](const PendingItem& item, const char* transactionId) {
    return AllOf(Field(&PaidItem::item, item),
                 Field(&PaidItem::paid, Field(&StoreTransaction::transactionId, transactionId)));
  };
  EXPECT_THAT(granted, ElementsAre(grant(Started("a", 0), "t1"), grant(Started("a", 2000), "t2")));
  EXPECT_THAT(items, ElementsAre(Started("c", 0)));
  EXPECT_THAT(paid, ElementsAre(Field(&StoreTransaction::transactionId, "t4")));
}

TEST_F(PendingPurchases, APaymentGoesToTheOldestPurchaseThatItCanBeGrantedFor) {
  struct Case {
    const char* what;
    std::vector<double> started;
    double paid;
    /// The start of the purchase granted, or none when the payment is used up without a grant.
    std::optional<double> grantedStart;
  };
  // Pending purchases of one pack, begun at these seconds, and one payment.
  const Case cases[] = {
      {"a purchase still waiting keeps its payment from a later one", {0, 61}, 2, 0},
      {"the older purchase is granted, and the newer one waits for its own payment",
       {0, 61},
       62,
       0},
      {"one too old to be granted leaves the payment to a newer one", {0, 400}, 401, 400},
      {"a store whose clock is behind still pays the purchase", {0}, -15, 0},
      {"too far from both, the older uses it up", {0, 61}, 700, std::nullopt},
  };
  for (const Case& test : cases) {
    std::vector<PendingItem> items;
    for (double seconds : test.started) items.push_back(Started("a", seconds));
    std::vector<StoreTransaction> paid = {Paid("t", "a", test.paid)};
    const std::vector<PaidItem> granted = Match(items, paid);
    ASSERT_EQ(granted.size(), test.grantedStart ? 1u : 0u) << test.what;
    if (test.grantedStart)
      EXPECT_EQ(granted[0].item, Started("a", *test.grantedStart)) << test.what;
    EXPECT_EQ(items.size(), test.started.size() - 1) << test.what;
    EXPECT_TRUE(paid.empty()) << test.what;
  }
  // Used up by the older: the newer purchase is left waiting for its own payment.
  std::vector<PendingItem> items = {Started("a", 0), Started("a", 61)};
  std::vector<StoreTransaction> late = {Paid("t", "a", 700)};
  Match(items, late);
  EXPECT_THAT(items, ElementsAre(Started("a", 61)));
}

TEST_F(PendingPurchases, AsManyPurchasesAreGrantedAsTheirPaymentsAllow) {
  // The older purchase's closest payment is the only one the newer can be granted for: each gets
  // one, and neither payment is used up.
  std::vector<PendingItem> items = {Started("a", 0), Started("a", 350)};
  std::vector<StoreTransaction> paid = {Paid("t1", "a", 100), Paid("t2", "a", -200)};
  const std::vector<PaidItem> granted = Match(items, paid);
  const auto grant = [](const PendingItem& item, const char* transactionId) {
    return AllOf(Field(&PaidItem::item, item),
                 Field(&PaidItem::paid, Field(&StoreTransaction::transactionId, transactionId)));
  };
  EXPECT_THAT(granted, ElementsAre(grant(Started("a", 0), "t2"), grant(Started("a", 350), "t1")));
  EXPECT_THAT(items, IsEmpty());

  // Claims go in order: one known to be paid keeps its payment, though a later claim would be
  // granted for it, and is moved to its other payment when that lets both be paired.
  std::vector<PendingItem> answered = {Started("a", 0)};
  std::vector<PendingItem> waiting = {Started("a", 350)};
  paid = {Paid("t1", "a", 100), Paid("t2", "a", -700)};
  const PaymentClaim claims[] = {{&answered, 900, false}, {&waiting, 300, true}};
  const std::vector<std::vector<PaidItem>> paired = PairMost(claims, paid, sameId);
  EXPECT_THAT(paired[0], ElementsAre(grant(Started("a", 0), "t2")));
  EXPECT_THAT(paired[1], ElementsAre(grant(Started("a", 350), "t1")));
  answered = {Started("a", 0)};
  waiting = {Started("a", 350)};
  paid = {Paid("t1", "a", 100)};
  const std::vector<std::vector<PaidItem>> one = PairMost(claims, paid, sameId);
  EXPECT_THAT(one[0], ElementsAre(grant(Started("a", 0), "t1")));
  EXPECT_THAT(one[1], IsEmpty());
  EXPECT_THAT(waiting, ElementsAre(Started("a", 350)));
}

TEST_F(PendingPurchases, AGrantedPurchaseOwnsEveryPaymentBetweenItsStartAndItsAnswer) {
  // Begun at 0 s, and answered after 960 s on the store's sheet.
  PendingItem granted = Started("a", 0);
  granted.answeredTicks = Started("a", 960).ticks;
  const std::pair<double, double> cases[] = {{-15, 15}, {0, 0}, {950, 0}, {960, 0}, {970, 10}};
  for (const auto& [paidAt, seconds] : cases) {
    EXPECT_DOUBLE_EQ(granted.SecondsFrom(start + TimeSpan::FromSeconds(paidAt)), seconds) << paidAt;
  }
  // A purchase still waiting for its answer is as far from a payment as its start.
  EXPECT_DOUBLE_EQ(Started("a", 0).SecondsFrom(start + TimeSpan::FromSeconds(950)), 950);
  // Answered an hour before its start, as the phone's clock went back in between: a payment
  // after the start is no nearer than it is to the answer.
  PendingItem wentBack = Started("a", 3600);
  wentBack.answeredTicks = Started("a", 5).ticks;
  const std::pair<double, double> back[] = {{3500, 100}, {3700, 3695}, {5, 3595}};
  for (const auto& [paidAt, seconds] : back) {
    EXPECT_DOUBLE_EQ(wentBack.SecondsFrom(start + TimeSpan::FromSeconds(paidAt)), seconds)
        << paidAt;
  }
}

TEST_F(PendingPurchases, StoredListsSurviveAndDamagedOnesAreDroppedWithAnError) {
  IAPPendingData data;
  data.AddPending("pack", true, 4);
  data.AddPending("", false);
  data.AddPending("pack", false);  // a second purchase of the pack: the first may still be paid
  PurchaseLedger ledger;
  ledger.nextOrder = 12;
  PendingItem answered = Started("other", 0);
  answered.answeredTicks = Started("other", 30).ticks;
  answered.order = 7;
  answered.answeredOrder = 11;
  ledger.settled = {{answered, Standing::Answered},
                    {Started("pack", 40), Standing::Matched, true},
                    {Started("pack", 50), Standing::UsedUp}};
  ledger.payments = {{{"t1", "store.pack", start + TimeSpan::FromSeconds(41)}, 9}};
  data.Save(&ledger);
  IAPPendingData reread;
  reread.Initialize();
  EXPECT_EQ(reread.list, data.list);
  ASSERT_EQ(reread.Count(), 2);
  EXPECT_TRUE(reread.list[0].isFromPending);
  EXPECT_EQ(reread.list[0].order, 4);
  EXPECT_GT(reread.list[0].ticks, int64_t{1} << 53);  // exact beyond a double's precision
  std::vector<PendingItem> pending = reread.list;
  EXPECT_EQ(PurchaseLedger::Read(pending), ledger);
  EXPECT_EQ(pending, data.list);

  // An earlier build's list of purchases granted on the store's answer becomes the ledger's, and
  // goes once the ledger is stored. One whose answer was taken to hold the match grant of a
  // purchase still waiting waits for its own payment too; one whose match grant settled goes.
  Stored::Delete(PurchaseLedger::kPrefKey);
  Stored::SetString(
      IAPPendingData::GRANTED_KEY,
      fmt::format(R"([{{"id": "other", "ticks": 5, "answeredTicks": 9}},)"
                  R"( {{"id": "pack", "ticks": 6, "answeredTicks": 8, "lenderTicks": {}}},)"
                  R"( {{"id": "pack", "ticks": 7, "answeredTicks": 8, "lenderTicks": 3}}])",
                  data.list[1].ticks));
  pending = data.list;
  const PurchaseLedger migrated = PurchaseLedger::Read(pending);
  EXPECT_THAT(migrated.settled,
              ElementsAre(SettledPurchase{{"other", 5, false, 9, 0}, Standing::Answered}));
  EXPECT_THAT(pending,
              ElementsAre(data.list[0], data.list[1], PendingItem{"pack", 6, false, 8, 0}));
  // Read again by a launch that died before the ledger was stored, it does not wait twice.
  std::vector<PendingItem> again = pending;
  EXPECT_EQ(PurchaseLedger::Read(again), migrated);
  EXPECT_EQ(again, pending);
  data.Save(&migrated);
  EXPECT_FALSE(Stored::Has(IAPPendingData::GRANTED_KEY));
  EXPECT_EQ(PurchaseLedger::Read(pending), migrated);

  // Times beyond the calendar, whose arithmetic would overflow, and places beyond the ledger's
  // order, too.
  const char* damagedLists[] = {
      "null",
      "{}",
      "[null]",
      "[{\"id\": 3}]",
      "not json",
      R"([{"id": "a", "ticks": 9223372036854775807}])",
      R"([{"id": "a", "ticks": 5, "answeredTicks": -9223372036854775807}])",
      R"([{"id": "a", "ticks": 5, "order": 9223372036854775807}])",
      R"([{"id": "a", "ticks": 5, "answeredOrder": -1}])",
      R"([{"id": "a", "ticks": 5, "lenderTicks": 9223372036854775807}])"};
  for (const char* key : {IAPPendingData::PREF_KEY, IAPPendingData::GRANTED_KEY}) {
    for (const char* damaged : damagedLists) {
      const bool isPendingList = std::string_view(key) == IAPPendingData::PREF_KEY;
      if (isPendingList && std::string_view(damaged).find("lender") != std::string_view::npos) {
        continue;  // the pending list has no such field
      }
      data.Save(isPendingList ? &ledger : nullptr);
      if (!isPendingList) Stored::Delete(PurchaseLedger::kPrefKey);
      Stored::SetString(key, damaged);
      IAPPendingData loaded;
      loaded.Initialize();
      pending = loaded.list;
      const PurchaseLedger read = PurchaseLedger::Read(pending);
      // The damaged list is dropped, the other kept.
      EXPECT_EQ(loaded.list, isPendingList ? std::vector<PendingItem>{} : data.list) << damaged;
      EXPECT_EQ(read, isPendingList ? ledger : PurchaseLedger{}) << damaged;
      EXPECT_FALSE(Stored::Has(key)) << key << " " << damaged;
    }
  }
  EXPECT_EQ(engine.log.Count("Failed to deserialize pending IAP data, resetting"), 19);
  const char* damagedLedgers[] = {
      "[]",
      "not json",
      R"({"nextOrder": 1, "settled": []})",
      R"({"nextOrder": 1, "settled": [{"item": {"id": "a", "ticks": 1}}], "payments": []})",
      R"({"nextOrder": 1, "settled": [], "payments": [{"transactionId": "t", "order": 2}]})",
      (R"({"nextOrder": 1, "settled": [], "payments": [{"transactionId": "t", "productId": "p",)"
       R"( "date": -1, "order": 2}]})"),
      (R"({"nextOrder": 1, "settled": [], "payments": [{"transactionId": "t", "productId": "p",)"
       R"( "date": 1, "order": 9223372036854775807}]})"),
      R"({"nextOrder": 9223372036854775807, "settled": [], "payments": []})"};
  for (const char* damaged : damagedLedgers) {
    data.Save(&ledger);
    Stored::SetString(PurchaseLedger::kPrefKey, damaged);
    pending = data.list;
    EXPECT_EQ(PurchaseLedger::Read(pending), PurchaseLedger{}) << damaged;
    EXPECT_FALSE(Stored::Has(PurchaseLedger::kPrefKey)) << damaged;
    IAPPendingData loaded;
    loaded.Initialize();
    EXPECT_EQ(loaded.list, data.list) << damaged;
  }
  EXPECT_EQ(engine.log.Count("Failed to read the purchase ledger, resetting"), 8);
}

TEST_F(PendingPurchases, CleanUpDropsOnlyItemsOlderThanTheThreshold) {
  IAPPendingData data;
  data.list = {Started("old", -61 * 60), Started("young", -59 * 60)};
  EXPECT_THAT(data.CleanupOld(60), ElementsAre(Field(&PendingItem::id, "old")));
  EXPECT_THAT(data.list, ElementsAre(Field(&PendingItem::id, "young")));
}

TEST_F(PendingPurchases, SeenTransactionsAreComparedByIdAndOutliveAListThatLacksThem) {
  Stored::SetString(TransactionsList::kPrefKey, "t1,,t2");
  TransactionsList seen;
  seen.Initialize();
  EXPECT_THAT(seen.Items(), ElementsAre("t1", "t2"));

  // As many as are seen, and still one is new.
  const platform::CustomerInfo info{{Paid("t2", "a", 0), Paid("t3", "a", 0)}};
  EXPECT_THAT(seen.FindNewTransactions(info),
              ElementsAre(Field(&StoreTransaction::transactionId, "t3")));

  // A list from the store's cache lacks t1: forgotten, t1 would be new again in the next list.
  seen.SaveTransactions(platform::CustomerInfo{{Paid("t2", "a", 0)}});
  EXPECT_THAT(seen.Items(), ElementsAre("t1", "t2"));
  seen.SaveTransactions(info);
  EXPECT_EQ(Stored::GetString(TransactionsList::kPrefKey), "t1,t2,t3");
  EXPECT_THAT(seen.FindNewTransactions(platform::CustomerInfo{{Paid("t1", "a", 0)}}), IsEmpty());

  // However many a list lacks, as one naming only the newest: the first, granted long ago and
  // let go of by the ledger, would be new again when the next full list names it.
  std::string many;
  for (int id = 0; id < 150; ++id) many += fmt::format("old{},", id);
  Stored::SetString(TransactionsList::kPrefKey, many + "t9");
  seen.Initialize();
  seen.SaveTransactions(platform::CustomerInfo{{Paid("t9", "a", 0)}});
  ASSERT_EQ(seen.Count(), 151);
  EXPECT_EQ(seen.Items().front(), "old0");
  EXPECT_EQ(seen.Items().back(), "t9");
  seen.Initialize();
  EXPECT_THAT(seen.FindNewTransactions(platform::CustomerInfo{{Paid("old0", "a", 0)}}), IsEmpty());
}

}  // namespace
}  // namespace BriskoSDK
