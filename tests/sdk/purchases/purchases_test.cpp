#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/random.h"
#include "engine/scene/template.h"
#include "engine/storage/stored.h"
#include "sdk/purchases/brisko_iap_button_handler.h"
#include "sdk/purchases/iap_editor_provider.h"
#include "sdk/purchases/purchases_fixture.h"
#include "sdk/purchases/tarsen_iap_handlers.h"
#include "studio/channels/variable.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

class TestStore : public PurchasesFixture {
 protected:
  void SetUp() override { Random::Seed(7); }
  void Sell(const std::string& id, const std::string& price) {
    dynamic_cast<IAPEditorProvider&>(*Manager().Provider()).AddMockProduct(id, price);
  }
  /// Taps a fresh buy button of the product; the reason why it bought nothing, if any.
  std::string Tap(Ref<BriskoIAPProduct> product) {
    Ref<BriskoIAPButtonHandler> buy;
    Build([&] {
      Object& object = Object::Create("Buy");
      object.Add<Button>();
      buy = object.Add<BriskoIAPButtonHandler>();
      buy->_product = product;
    });
    kit.engine.Frames(1);
    buy->OnPurchaseButtonClicked();
    return buy->LastFailureReason();
  }
};

TEST_F(TestStore, GrantsEachPurchaseOnceAndEndsItsProcessAfterAMoment) {
  StartSelling();
  Sell("pack_life_small", "$0.99");
  EXPECT_EQ(service.GetLocalizedPrice("pack_life_small"), "$0.99");
  EXPECT_EQ(service.GetActiveManagerType(), "IAPEditorProvider");

  for (int purchase = 1; purchase <= 2; ++purchase) {
    const auto outcome = Buy();
    EXPECT_TRUE(outcome->started && service.IsPurchaseInProgress());
    kit.engine.Wait(1.1);
    EXPECT_EQ(outcome->bought, "pack_life_small");
    EXPECT_EQ(handler.grants, purchase);
    EXPECT_FALSE(service.IsPurchaseInProgress());
    EXPECT_TRUE(service.IsPurchaseInProgressDelayed());
    kit.engine.Wait(0.35);
    EXPECT_FALSE(service.IsPurchaseInProgressDelayed());
  }
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
  // A store that repeats its answer, later, grants nothing more.
  Reconciler().HandlePurchaseSuccess("pack_life_small");
  kit.engine.Wait(1.1);
  EXPECT_EQ(handler.grants, 2);
}

// The game's own products cost what the game lists at every seed, beside the fixed catalogue; an id
// that nobody listed gets a price drawn from the store's seven, "N/A" among them, and keeps it.
TEST(TestStoreCatalogue, ListedProductsKeepTheirPricesAndOthersAreDrawnOnce) {
  std::set<std::string> drawn;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    IAPEditorProvider store;
    store.SetGameCatalogue({{"pack_life_small", "$0.99"}, {"pack_revive_large", "$19.99"}});
    store.Initialize();
    EXPECT_EQ(store.GetLocalizedPrice("pack_life_small"), "$0.99");
    EXPECT_EQ(store.GetLocalizedPrice("pack_revive_large"), "$19.99");
    EXPECT_EQ(store.GetLocalizedPrice("coin_pack_large"), "$19.99");
    const std::string price = store.GetLocalizedPrice("pack_of_another_game");
    EXPECT_EQ(store.GetLocalizedPrice("pack_of_another_game"), price);
    drawn.insert(price);
  }
  EXPECT_THAT(drawn, testing::IsSubsetOf(std::set<std::string>{"$0.99", "$1.99", "$2.99", "$4.99",
                                                               "$9.99", "$19.99", "N/A"}));
  EXPECT_GE(drawn.size(), 5u);
}

TEST_F(TestStore, GuardsRefuseInTheirOrderAndHandlersMustComeFirst) {
  StartSelling(false);
  // Before the game's handlers are in, a purchase could never be granted.
  EXPECT_EQ(Buy()->reason, "IAP system not ready for purchases");

  CountingHandler productless;
  IIAPHandler* handlers[] = {nullptr, &productless, &handler};
  service.RegisterProductHandlers(handlers);
  EXPECT_EQ(kit.engine.log.Count("[IAPTransactionHandler] Product is null"), 2);

  EXPECT_EQ(Buy(nullptr)->reason, "No product assigned");
  EXPECT_EQ(Buy(MakeProduct("NoId", "package", "", false))->reason, "No valid product ID");
  const auto first = Buy();
  EXPECT_EQ(Buy()->reason, "Another purchase is already in progress");
  kit.engine.Wait(1.1);
  EXPECT_TRUE(first->bought);
}

TEST_F(TestStore, RestoreHoldsTheShopUntilItAnswers) {
  StartSelling();
  std::optional<std::any> restored;
  service.RestorePurchases([&restored](const std::any& result) { restored = result; },
                           [](const std::string&) {});
  EXPECT_EQ(Buy()->reason, "Another purchase is already in progress");
  std::string refused;
  service.RestorePurchases([](const std::any&) {},
                           [&refused](const std::string& reason) { refused = reason; });
  EXPECT_EQ(refused, "Another purchase is already in progress");
  kit.engine.Wait(1.1);
  ASSERT_TRUE(restored);
  const auto& answer = std::any_cast<const OrderedMap<Json>&>(*restored);
  EXPECT_EQ(answer.Find("platform")->AsText(), "Editor");
  EXPECT_EQ(answer.Find("restored_purchases")->AsArray().size(), 2u);
  EXPECT_FALSE(service.IsPurchaseInProgress());
  EXPECT_EQ(handler.grants, 0);  // restoring grants nothing
}

TEST_F(TestStore, SwitchedOffItRefusesAndShowsNoPrice) {
  kit.Set("/remoteConfig/IAPService", JsonObject{{"enabled", false}});
  kit.Start();
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_EQ(Buy()->reason, "IAP system is disabled");
  EXPECT_EQ(Tap(pack), "IAP system is disabled");
  EXPECT_EQ(service.GetLocalizedPrice("pack_life_small"), "N/A");
  EXPECT_EQ(service.GetActiveManagerType(), "None");
}

TEST_F(TestStore, ASilentPurchaseTimesOutKeepsItsRecordAndFreesTheShop) {
  StartSelling();
  Sell("pack_life_small", "$0.99");
  const auto silent = Buy(MakeProduct("Silent", "product_cancel"));
  kit.engine.Wait(59);
  EXPECT_EQ(silent->reason, "");
  kit.engine.Wait(1.5);
  EXPECT_EQ(silent->reason, "Purchase timed out");
  EXPECT_FALSE(service.IsPurchaseInProgress());
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
  Buy();
  kit.engine.Wait(1.1);
  EXPECT_EQ(handler.grants, 1);
}

TEST_F(TestStore, AButtonFoundOnItsOwnObjectIsBoundAtItsFirstFrame) {
  StartSelling();
  Sell("pack_life_small", "$0.99");
  Ref<BriskoIAPButtonHandler> buy;
  Ref<Button> button;
  int started = 0;
  Build([&] {
    Object& object = Object::Create("Buy");
    button = object.Add<Button>();
    buy = object.Add<BriskoIAPButtonHandler>();
    buy->_product = pack;
    buy->_onPurchaseStarted.AddListener([&started] { ++started; });
  });
  kit.engine.Frames(2);
  EXPECT_EQ(buy->GetCurrentPrice(), "$0.99");
  button->Click();
  EXPECT_EQ(started, 1);
  kit.engine.Wait(1.1);
  EXPECT_EQ(handler.grants, 1);
}

// A tap before the store has its products asks nothing of it, so no purchase is recorded and
// nothing is logged; the service's own refusals keep their reasons, and once the store is ready
// the same button sells.
TEST_F(TestStore, ATapBeforeTheStoreIsReadyAsksNothingButTheServiceStillRefusesByItsReasons) {
  kit.Start();
  RegisterHandlers();
  ASSERT_FALSE(Manager().Provider()->IsInitialized());
  EXPECT_EQ(Tap(pack), BriskoIAPButtonHandler::kStoreNotReady);
  EXPECT_EQ(Tap(MakeProduct("NoId", "package", "", false)), "No valid product ID");
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
  EXPECT_EQ(kit.engine.log.Count("Manager not initialized"), 0);

  kit.engine.Wait(0.8);
  EXPECT_EQ(Tap(pack), "");
  kit.engine.Wait(1.1);
  EXPECT_EQ(handler.grants, 1);
}

// Scene data finds a product's events by package id; a product is matched by its Google id when
// it has one, else by its package id, and each check says so in the log.
TEST_F(TestStore, TheStudiosHandlersAreFoundByPackageAndCheckedByProduct) {
  kit.Start();
  TarsenIAPHandlers& studio = *TarsenIAPHandlers::Instance();
  studio.handlers.resize(3);
  studio.handlers[0]._product = MakeProduct("ByProduct", "pack_life_large", "helix.life.large");
  studio.handlers[1]._product = pack;
  studio.handlers[2]._product = MakeProduct("ByPackage", "pack_life_small");
  int successes = 0;
  studio.handlers[1]._onPurchaseSuccess.AddListener([&successes] { ++successes; });

  EXPECT_EQ(studio.Gethandler("pack_life_small"), &studio.handlers[1]);
  EXPECT_EQ(studio.Gethandler("helix.life.small"), nullptr);
  studio.Gethandler("pack_life_small")->InvokeSuccess();
  EXPECT_EQ(successes, 1);

  const TarsenIapHandler& byId = studio.handlers[0];
  const TarsenIapHandler& byPackage = studio.handlers[2];
  EXPECT_TRUE(byId.CheckProduct("helix.life.large"));
  EXPECT_FALSE(byId.CheckProduct("pack_life_large"));
  EXPECT_TRUE(byPackage.CheckProduct("pack_life_small"));
  EXPECT_FALSE(byPackage.CheckPackage("pack_life_large"));
  EXPECT_EQ(kit.engine.log.Count("[TarsenIAPRevenueCatManager] Handler: Check Product: "
                                 "this=helix.life.large, check=helix.life.large"),
            1);
  EXPECT_EQ(kit.engine.log.Count("[TarsenIAPRevenueCatManager] Handler: Check Package: "
                                 "this=pack_life_small, check=pack_life_small"),
            1);
}

TEST_F(TestStore, CountLabelsFollowTheirFormatAndSurviveABadOne) {
  kit.Start();
  auto& count = Assets::Shared<TarsenSDK::IntVariable>("Count");
  count.SetValue(12);
  const std::pair<const char*, const char*> cases[] = {
      {"x{0}", "x12"}, {"", "12"}, {"  ", "12"}, {"{{{0}}}", "{12}"}, {"x{1", "12"}};
  for (const auto& [format, shown] : cases) {
    Ref<Label> label;
    Build([&, format = format] {
      Object& object = Object::Create("Simple");
      object.Add<Button>();
      auto& simple = object.Add<BriskoIAPButtonSimple>();
      simple.productCountRemoteValue = count;
      simple.textFormat = format;
      label = simple._countText = object.AddChild("Count").Add<Label>();
    });
    kit.engine.Frames(2);
    EXPECT_EQ(label->Text(), shown) << format;
  }
  EXPECT_EQ(kit.engine.log.Count("malformed"), 1);
}

class Store : public PurchasesFixture {
 protected:
  /// Sells a second pack beside the first.
  void StartSellingAlso(CountingHandler& second) {
    second.product = MakeProduct("Other", "pack_life_large", "helix.life.large");
    StartSelling(false);
    IIAPHandler* handlers[] = {&handler, &second};
    service.RegisterProductHandlers(handlers);
  }

  void SetUp() override {
    UseStore();
    kit.Set("/standins/store/purchase", "success");
  }
  /// The store takes a payment for the pack now, outside any sheet, pushes its list and lets a
  /// second pass.
  void PayAndList() {
    kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.small"}}}});
    kit.Perform("store", {{"push", true}});
    kit.engine.Wait(1);
  }
  void Answer(const char* how, double delaySeconds = 0) {
    kit.Set("/standins/store/purchase", how);
    kit.Set("/standins/store/answerDelaySeconds", delaySeconds);
  }
  /// A purchase of the other pack that the last launch left waiting, a minute old: it brings the
  /// start-up check.
  static void LeaveARecordOfTheLastLaunch() {
    PendingItem earlier{"pack_life_large"};
    earlier.SetTime(WallClock::UtcNow() - TimeSpan::FromMinutes(1));
    IAPPendingData stored;
    stored.list = {earlier};
    stored.Save();
  }
  /// A purchase that the store never answers, past the purchase manager's time-out.
  void LeaveAPurchaseUnanswered() {
    Answer("silence");
    Buy();
    kit.engine.Wait(70);
  }
  /// The store lists, and pushes, a payment of the small life pack dated `minutes` before now.
  void ListPaymentMadeMinutesAgo(double minutes) {
    kit.Perform(
        "store",
        {{"transaction", JsonObject{{"productId", "helix.life.small"}, {"minutesAgo", minutes}}}});
    kit.Perform("store", {{"push", true}});
  }
  /// With the phone's clock an hour ahead, a purchase is paid, and its payment, dated by the
  /// store, is listed while its answer is on its way; then the clock is set right. Answers the
  /// purchase's process.
  int PaidWithTheClockAnHourAhead() {
    WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromHours(1));
    Answer("silence");
    Buy();
    const int first = Manager().CurrentProcess();
    kit.engine.Wait(1);
    ListPaymentMadeMinutesAgo(60);
    kit.engine.Wait(70);
    WallClock::Freeze(WallClock::UtcNow() - TimeSpan::FromHours(1));
    return first;
  }
};

TEST_F(Store, FailuresAreFiledUnderThePackageThatWasAsked) {
  StartSelling();
  EXPECT_EQ(service.GetLocalizedPrice("pack_life_small"), "$0.99");
  Answer("error");
  const auto failed = Buy();
  kit.engine.Wait(0.5);
  EXPECT_EQ(failed->failedId, "pack_life_small");
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);  // kept: it may still go through

  Answer("cancel");
  const auto cancelled = Buy();
  kit.engine.Wait(0.5);
  EXPECT_EQ(cancelled->reason, "User cancelled");
  // Only the cancelled purchase's own record goes: the failed one may still have been paid.
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
  EXPECT_EQ(handler.grants, 0);
}

TEST_F(Store, AnUpdateDuringAPurchaseGrantsItOnlyOnce) {
  StartSelling();
  Answer("success", 3);
  const auto outcome = Buy();
  kit.engine.Wait(1);
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(1);
  EXPECT_EQ(handler.grants, 1);
  kit.engine.Wait(3);
  EXPECT_EQ(outcome->bought, "pack_life_small");
  EXPECT_EQ(handler.grants, 1);
}

TEST_F(Store, AMatchWithinASecondOfTheLastGrantStaysOwedUntilItIsGranted) {
  StartSelling();
  Answer("success", 2.5);
  Buy();
  ASSERT_TRUE(kit.engine.WaitUntil([this] { return handler.grants == 1; }, 5));
  const auto second = Buy();
  kit.engine.Wait(0.1);
  // The news lists the second payment within a second of the first grant, which takes it for a
  // repeat: the disk must still say that the pack is owed, its purchase waiting and its payment
  // in the ledger.
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(0.2);
  EXPECT_EQ(handler.grants, 1);
  IAPPendingData stored;
  stored.Initialize();
  EXPECT_EQ(stored.Count(), 1);
  std::vector<PendingItem> pending = stored.list;
  EXPECT_EQ(PurchaseLedger::Read(pending).payments.size(), 2u);

  // The next news comes after the window and grants it; its own answer then grants nothing more.
  kit.engine.Wait(1);
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(0.2);
  EXPECT_EQ(handler.grants, 2);
  EXPECT_FALSE(second->bought);
  kit.engine.Wait(15);
  EXPECT_EQ(second->bought, "pack_life_small");
  EXPECT_EQ(handler.grants, 2);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
}

TEST_F(Store, AGrantThatThrowsKeepsNoOtherGrantOfTheSameListFromTheGame) {
  // Two packs whose answers failed are paid and listed together: one match grants both, and the
  // first pack's grant throws.
  class ThrowingHandler final : public IIAPHandler {
   public:
    Ref<BriskoIAPProduct> product;
    Ref<BriskoIAPProduct> Product() const override { return product; }
    void OnPurchaseSuccess() override { throw std::runtime_error("the game could not take it"); }
  };
  ThrowingHandler throwing;
  throwing.product = &pack;
  CountingHandler second;
  second.product = MakeProduct("Other", "pack_life_large", "helix.life.large");
  StartSelling(false);
  IIAPHandler* handlers[] = {&throwing, &second};
  service.RegisterProductHandlers(handlers);
  Answer("error");
  Buy();
  kit.engine.Wait(0.5);
  Buy(second.product);
  kit.engine.Wait(0.5);
  kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.small"}}}});
  kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.large"}}}});
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(1);
  EXPECT_EQ(second.grants, 1);
  EXPECT_EQ(kit.engine.log.Count("The grant of pack_life_small failed"), 1);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
}

TEST_F(Store, ALateSuccessIsGrantedAndLeavesTheNewerPurchaseRunning) {
  CountingHandler other;
  StartSellingAlso(other);

  Answer("success", 70);
  const auto late = Buy();
  kit.engine.Wait(1);
  Answer("silence");
  kit.engine.Wait(60);
  EXPECT_EQ(late->reason, "Purchase timed out");
  const auto newer = Buy(other.product);
  kit.engine.Wait(10);
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(late->bought, "pack_life_small");
  EXPECT_TRUE(service.IsPurchaseInProgress());
  kit.engine.Wait(45);
  EXPECT_EQ(newer->reason, "");
  kit.engine.Wait(6);
  EXPECT_EQ(newer->reason, "Purchase timed out");
  EXPECT_EQ(other.grants, 0);
}

TEST_F(Store, ALateAnswerLeavesANewerPurchaseOfTheSamePackAlone) {
  StartSelling();
  // The store takes the money at once, yet answers only after the time-out.
  Answer("success", 90);
  const auto late = Buy();
  kit.engine.Wait(61);
  EXPECT_EQ(late->reason, "Purchase timed out");
  EXPECT_EQ(handler.grants, 1);  // a poll found the payment
  Answer("silence");
  Buy();
  kit.engine.Wait(40);
  EXPECT_EQ(late->bought, "pack_life_small");
  EXPECT_EQ(handler.grants, 1);
  // The newer purchase is still waiting for its payment.
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, AnEarlierPaidPurchaseIsGrantedWhenTheNextOneBegins) {
  CountingHandler other;
  StartSellingAlso(other);

  Answer("pending");
  Buy();
  kit.engine.Wait(1);
  // Paid quietly, with no news pushed.
  kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.small"}}}});
  Answer("silence");
  Buy(other.product);
  kit.engine.Wait(12);
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(other.grants, 0);
}

TEST_F(Store, EveryPauseBeforeTheSheetDatesThePurchaseAnewSoItsPaymentStaysWithinTheWindow) {
  StartSelling();
  Answer("silence");
  Buy();
  // Sent to the background before the record's save, and again right after the record was dated
  // anew: the window opens when the store is asked, not at the tap.
  for (int pause = 0; pause < 2; ++pause) {
    kit.engine->Pause();
    kit.engine.Wait(25);
    kit.engine->Resume();
    kit.engine.Frames(2);
  }
  kit.engine.Wait(1);
  kit.engine.Wait(285);
  PayAndList();
  EXPECT_EQ(handler.grants, 1);
}

TEST_F(Store, AClockJumpAfterTheRecordWasDatedAnewDatesItAnewBeforeTheStoreIsAsked) {
  // Sent to the background before the record's save, it is dated anew when it comes back; then
  // the phone's clock goes back ten minutes before the store is asked. Its payment, made at the
  // ask, must lie within its window.
  StartSelling();
  Answer("silence");
  Buy();
  kit.engine->Pause();
  kit.engine.Wait(25);
  kit.engine->Resume();
  kit.engine.Frames(2);
  WallClock::Freeze(WallClock::UtcNow() - TimeSpan::FromMinutes(10));
  kit.engine.Wait(1);
  PayAndList();
  EXPECT_EQ(handler.grants, 1);
}

TEST_F(Store, TheCleanUpLeavesARecordOnItsWayToTheStoreAndItIsAskedFor) {
  // A record of the last launch brings the start-up check. A purchase is tapped, the phone's
  // clock jumps an hour ahead, and the game is sent to the background before the store is asked;
  // the check's clean-up comes meanwhile. The record must still be on the disk when the store is
  // asked.
  LeaveARecordOfTheLastLaunch();
  kit.Set("/standins/store/customerInfo/delaySeconds", 3);
  StartSelling();
  Answer("silence");
  kit.engine.Wait(3);
  Buy();
  const int tapped = Manager().CurrentProcess();
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromHours(1));
  kit.engine->Pause();
  kit.engine.Wait(6);
  kit.engine->Resume();
  kit.engine.Wait(1);
  ASSERT_EQ(kit.Calls("store.PurchasePackage").size(), 1u);
  EXPECT_EQ(Reconciler().StateOf(tapped), PurchaseState::Pending);
  IAPPendingData onDisk;
  onDisk.Initialize();
  ASSERT_EQ(onDisk.Count(), 1);
  EXPECT_EQ(onDisk.list[0].id, "pack_life_small");
}

TEST_F(Store, APaymentListedBeforeAPurchaseWasAskedForIsNeverItsOwn) {
  StartSelling();
  Answer("silence");
  Buy();
  kit.engine.Wait(400);
  // Paid for elsewhere and listed, too far from the waiting purchase for a grant: it is used up.
  PayAndList();
  ASSERT_EQ(Reconciler().Ledger().payments.size(), 1u);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
  // A purchase of the pack a moment later, well within a grant's window of that payment, and
  // never paid.
  Answer("silence");
  Buy();
  kit.engine.Wait(12);
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(1);
  EXPECT_EQ(handler.grants, 0);
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, APaymentListedBeforeItsLateAnswerIsKeptForIt) {
  StartSelling();
  Answer("silence");
  Buy();
  kit.engine.Wait(1000);
  // Paid only now, long after the sheet came up, and listed before the store's answer: too far
  // from the purchase for a match, but its own.
  PayAndList();
  EXPECT_EQ(handler.grants, 0);
  Reconciler().HandlePurchaseSuccess("pack_life_small");
  EXPECT_EQ(handler.grants, 1);
  // The next purchase's answer is lost, and its payment listed: it is that one's, not the first.
  Answer("silence");
  Buy();
  kit.engine.Wait(1);
  PayAndList();
  EXPECT_EQ(handler.grants, 2);
}

TEST_F(Store, AnAnsweredPurchaseOutlivesTheYoungerOnesThatCouldTakeItsPayment) {
  // Granted on its answer 62 minutes ago, its payment not listed yet; and a purchase of the pack
  // begun four minutes later, never paid.
  const auto minutesAgo = [](double minutes) {
    PendingItem item{"pack_life_small"};
    item.SetTime(WallClock::UtcNow() - TimeSpan::FromMinutes(minutes));
    return item;
  };
  PendingItem answered = minutesAgo(62);
  answered.answeredTicks = minutesAgo(61.9).ticks;
  PurchaseLedger ledger;
  ledger.settled = {{answered, Standing::Answered}};
  IAPPendingData stored;
  stored.list = {minutesAgo(58)};
  stored.Save(&ledger);

  StartSelling();
  kit.engine.Wait(5);
  EXPECT_EQ(Reconciler().Ledger().settled.size(), 1u);
  // The store lists the answered one's payment only now, dated 58 minutes ago by its clock.
  ListPaymentMadeMinutesAgo(58.5);
  kit.engine.Wait(1);
  EXPECT_EQ(handler.grants, 0);
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, AtStartUpOldPurchasesAreMatchedOnceTheGameHasItsData) {
  // Paid 70 minutes ago, in a launch that died before it heard.
  kit.Perform("store",
              {{"transaction", JsonObject{{"productId", "helix.life.small"}, {"minutesAgo", 70}}}});
  PendingItem started{"pack_life_small"};
  started.SetTime(WallClock::UtcNow() - TimeSpan::FromMinutes(70.1));
  IAPPendingData stored;
  stored.list = {started};
  stored.Save();

  isGameLoaded = false;
  StartSelling();
  kit.engine.Wait(5);
  EXPECT_EQ(handler.grants, 0);
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
  isGameLoaded = true;
  kit.engine.Wait(0.5);
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
  kit.engine.Wait(10);
  EXPECT_EQ(handler.grants, 1);
}

TEST_F(Store, AtStartUpTwoOldPaidPurchasesOfOnePackAreBothGrantedBeforeTheCleanUp) {
  // Both paid a day ago, in a launch that died before it heard: the start-up check grants one,
  // holds the other back for the duplicate window, and must not drop it as old meanwhile.
  PendingItem first{"pack_life_small"};
  first.SetTime(WallClock::UtcNow() - TimeSpan::FromMinutes(24 * 60 + 2));
  PendingItem second{"pack_life_small"};
  second.SetTime(WallClock::UtcNow() - TimeSpan::FromMinutes(24 * 60 + 1));
  for (const int minutesAgo : {24 * 60 + 2, 24 * 60 + 1}) {
    kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.small"},
                                                     {"minutesAgo", minutesAgo}}}});
  }
  IAPPendingData stored;
  stored.list = {first, second};
  stored.Save();

  StartSelling();
  kit.engine.Wait(8);
  EXPECT_EQ(handler.grants, 2);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
}

TEST_F(Store, RecordsStoredByTheLastBuildReadAndSettleAsThen) {
  // Written as the build before this one wrote them: a pending purchase the store reported
  // pending, a pack granted on the store's answer whose payment is not listed yet, and a seen id.
  const auto ticksAgo = [](double seconds) {
    PendingItem item;
    item.SetTime(WallClock::UtcNow() - TimeSpan::FromSeconds(seconds));
    return item.ticks;
  };
  Stored::SetString(
      "pending_iap_data",
      fmt::format(R"([{{"id":"pack_life_small","ticks":{},"isFromPending":true}}])", ticksAgo(70)));
  Stored::SetString("granted_iap_data",
                    fmt::format(R"([{{"id":"pack_life_small","ticks":{},"isFromPending":false,)"
                                R"("answeredTicks":{}}}])",
                                ticksAgo(400), ticksAgo(380)));
  Stored::SetString("transactions_log", "GPA.0000-00001");
  for (double minutesAgo : {6.5, 1.0}) {
    kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.small"},
                                                     {"minutesAgo", minutesAgo}}}});
  }
  StartSelling();
  kit.engine.Wait(5);
  // The granted pack takes its own payment and grants nothing; the pending one is granted once.
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
  // The ledger holds both purchases and both payments for the hour; the earlier build's list is
  // read into it.
  EXPECT_EQ(Reconciler().Ledger().settled.size(), 2u);
  EXPECT_EQ(Reconciler().Ledger().payments.size(), 2u);
  EXPECT_FALSE(Stored::Has("granted_iap_data"));
  EXPECT_EQ(Reconciler().Transactions().Count(), 3);
  EXPECT_TRUE(Reconciler().Transactions().Contains("GPA.0000-00001"));
  kit.engine.Wait(30);
  EXPECT_EQ(handler.grants, 1);
}

TEST_F(Store, APaymentTheLastBuildSawStaysItsAnsweredPurchasesAndTheWaitingOneIsGranted) {
  // The last build granted a pack on the store's answer and saw its payment; a second purchase
  // of the pack was paid five minutes later, and the app died before it heard. The second
  // payment lies within the first purchase's window, but is the second one's.
  const DateTime now = WallClock::UtcNow();
  const auto ticksAgo = [&now](double seconds) {
    PendingItem item;
    item.SetTime(now - TimeSpan::FromSeconds(seconds));
    return item.ticks;
  };
  Stored::SetString("granted_iap_data",
                    fmt::format(R"([{{"id":"pack_life_small","ticks":{},"isFromPending":false,)"
                                R"("answeredTicks":{}}}])",
                                ticksAgo(600), ticksAgo(580)));
  Stored::SetString("pending_iap_data",
                    fmt::format(R"([{{"id":"pack_life_small","ticks":{},"isFromPending":false}}])",
                                ticksAgo(300)));
  Stored::SetString("transactions_log", "GPA.answered");
  StartSelling();
  kit.engine.Wait(4);
  const auto paidAgo = [&now](const char* id, double seconds) {
    return platform::StoreTransaction{id, "helix.life.small", now - TimeSpan::FromSeconds(seconds)};
  };
  Reconciler().CheckCustomerInfoTransactions(
      platform::CustomerInfo{{paidAgo("GPA.answered", 590), paidAgo("GPA.waiting", 270)}});
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
}

// Where a purchase got to, by which way, and what it must be then: its state, what the disk keeps
// of it, as the reconciliation's header tells, and its grants.
enum class Way {
  Recording,
  Waiting,
  Paid,
  Cancelled,
  Matched,
  MatchedThenPaid,
  MatchedThenCancelled,
  UsedUp,
  UsedUpThenPaid
};
struct StateRow {
  Way way;
  PurchaseState state;
  const char* kept;
  int grants;
};

class StoreStates : public Store, public testing::WithParamInterface<StateRow> {
 protected:
  /// What the pending list and the ledger hold of the one purchase made.
  std::string Kept() const {
    const IAPTransactionHandler& reconciler = Reconciler();
    if (reconciler.PendingData().Count() == 1 && reconciler.Ledger().settled.empty()) {
      return "pending";
    }
    if (reconciler.PendingData().Count() != 0 || reconciler.Ledger().settled.size() > 1) return "?";
    if (reconciler.Ledger().settled.empty()) return "nothing";
    const SettledPurchase& settled = reconciler.Ledger().settled.front();
    const char* standings[] = {"answered", "matched", "usedUp"};
    return std::string(standings[static_cast<int>(settled.standing)]) +
           (settled.isRefused ? " refused" : "");
  }
};

TEST_P(StoreStates, EachStateKeepsOnTheDiskWhatItsRowSays) {
  const StateRow& row = GetParam();
  StartSelling();
  const auto buy = [this](const char* how, double delaySeconds = 0) {
    Answer(how, delaySeconds);
    Buy();
    return Manager().CurrentProcess();
  };
  int attempt = 0;
  switch (row.way) {
    case Way::Recording: attempt = buy("silence"); break;
    case Way::Waiting:
      attempt = buy("silence");
      kit.engine.Wait(0.5);
      break;
    case Way::Paid:
      attempt = buy("success");
      kit.engine.Wait(3);
      break;
    case Way::Cancelled:
      attempt = buy("cancel");
      kit.engine.Wait(0.5);
      break;
    case Way::Matched:
    case Way::MatchedThenCancelled:
      attempt = buy("error");
      kit.engine.Wait(0.5);
      PayAndList();
      if (row.way == Way::MatchedThenCancelled) {
        Reconciler().HandlePurchaseFailure("pack_life_small", "User cancelled", attempt);
      }
      break;
    case Way::MatchedThenPaid:
      // Paid at once, listed, and answered only later.
      attempt = buy("success", 5);
      kit.engine.Wait(1);
      kit.Perform("store", {{"push", true}});
      kit.engine.Wait(6);
      break;
    case Way::UsedUp:
    case Way::UsedUpThenPaid:
      attempt = buy("silence");
      kit.engine.Wait(400);
      PayAndList();
      if (row.way == Way::UsedUpThenPaid) {
        Reconciler().HandlePurchaseSuccess("pack_life_small", attempt);
      }
      break;
  }
  EXPECT_EQ(Reconciler().StateOf(attempt), row.state);
  EXPECT_EQ(Kept(), row.kept);
  EXPECT_EQ(handler.grants, row.grants);
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, StoreStates,
    testing::Values(StateRow{Way::Recording, PurchaseState::Recording, "pending", 0},
                    StateRow{Way::Waiting, PurchaseState::Pending, "pending", 0},
                    StateRow{Way::Paid, PurchaseState::Paid, "answered", 1},
                    StateRow{Way::Cancelled, PurchaseState::Refused, "nothing", 0},
                    StateRow{Way::Matched, PurchaseState::MatchGranted, "matched", 1},
                    StateRow{Way::MatchedThenCancelled, PurchaseState::MatchRefused,
                             "matched refused", 1},
                    StateRow{Way::MatchedThenPaid, PurchaseState::Paid, "answered", 1},
                    StateRow{Way::UsedUp, PurchaseState::UsedUp, "usedUp", 0},
                    StateRow{Way::UsedUpThenPaid, PurchaseState::Paid, "answered", 1}));

TEST_F(Store, AFailedRestoreEndsItsProcessWithTheStoresReason) {
  StartSelling();
  kit.Set("/standins/store/restore/fail", "the store is down");
  std::string reason;
  service.RestorePurchases([](const std::any&) {},
                           [&reason](const std::string& failed) { reason = failed; });
  kit.engine.Wait(0.5);
  EXPECT_EQ(reason, "the store is down");
  EXPECT_FALSE(service.IsPurchaseInProgress());
  EXPECT_EQ(
      kit.engine.log.Count("[IAPRevenueCatProvider] Restore failed. Error: the store is down"), 1);
}

struct IdCase {
  const char* what;
  const char* userId;
  bool hasAppSetId;
  bool stalls;
  const char* appUserId;
};

class StoreUser : public PurchasesFixture, public testing::WithParamInterface<IdCase> {};

TEST_P(StoreUser, ConfiguresWithTheKeyOfItsStoreAndTheUsersOwnIdOnceTheIdsAreIn) {
  const IdCase& test = GetParam();
  kit.Set("/remoteConfig/IAPService",
          JsonObject{{"useRevenueCat", true}, {"amazonApiKey", "amazon-key"}});
  kit.Set("/standins/device/manufacturer", "Amazon");
  kit.Set("/standins/identifiers/userId/value", test.userId);
  kit.Set("/standins/identifiers/appSetId/value", "app-set-1");
  if (!test.hasAppSetId) kit.Set("/standins/identifiers/appSetId/answer/fail", "unavailable");
  for (const char* id : {"userId", "appSetId", "advertisingId"}) {
    kit.Set(fmt::format("/standins/identifiers/{}/answer/stall", id), test.stalls);
  }
  StartSelling();
  const std::vector<Json> configured = kit.Calls("store.Configure");
  ASSERT_EQ(configured.size(), 1u);
  EXPECT_EQ(configured[0]["apiKey"], "amazon-key");
  EXPECT_EQ(configured[0]["useAmazon"], true);
  EXPECT_EQ(configured[0]["appUserId"].AsText(), test.appUserId);
  EXPECT_EQ(kit.Calls("store.SetAttributes").size(), test.stalls ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, StoreUser,
    testing::Values(IdCase{"the companion app's user id", "player-7", true, false, "player-7"},
                    IdCase{"the app-set id when no user id is known", "", true, false, "app-set-1"},
                    IdCase{"the default user on a device that gives no id", "", false, false,
                           "default_user"},
                    IdCase{"the default user when the ids stall past the wait", "player-7", true,
                           true, "default_user"}));

struct JumpCase {
  double hours;
  bool isListedFirst;
};

class JumpedClock : public Store, public testing::WithParamInterface<JumpCase> {};

TEST_P(JumpedClock, AnAnsweredPurchasesPaymentDatedAnHourAwayPaysForNoOtherPurchase) {
  // A purchase whose sheet never answers, unpaid, until its time-out; then the phone's clock
  // jumps an hour while the store's runs on, and the next purchase of the pack is paid. Its
  // payment, dated by the store, lies an hour from it by the phone's clock, and a minute from the
  // unpaid one.
  StartSelling();
  LeaveAPurchaseUnanswered();
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromHours(GetParam().hours));
  Buy();
  kit.engine.Wait(1);
  kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.small"},
                                                   {"minutesAgo", GetParam().hours * 60}}}});
  if (GetParam().isListedFirst) {
    kit.Perform("store", {{"push", true}});
    kit.engine.Wait(1);
  }
  Reconciler().HandlePurchaseSuccess("pack_life_small");
  kit.engine.Wait(1);
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  // The unpaid one still waits for a payment of its own.
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpedClock,
                         testing::Values(JumpCase{1, false}, JumpCase{1, true}, JumpCase{-1, false},
                                         JumpCase{-1, true}),
                         [](const testing::TestParamInfo<JumpCase>& info) {
                           return std::string(info.param.hours > 0 ? "Ahead" : "Back") +
                                  (info.param.isListedFirst ? "ListedFirst" : "AnsweredFirst");
                         });

TEST_F(Store, AnAnswerThatNamesItsPaymentTakesItThoughAnotherLiesInItsWindow) {
  // An unpaid purchase waits past its time-out; the phone's clock goes back an hour, and the next
  // purchase of the pack is paid. Its payment, dated by the store, lies a minute from the unpaid
  // one, which is granted for it, and an hour from its own purchase; then a payment that another
  // phone made an hour ago is listed, within its window. Its answer names its own payment: taking
  // the other one, it would grant the pack twice for one payment of this phone.
  StartSelling();
  LeaveAPurchaseUnanswered();
  WallClock::Freeze(WallClock::UtcNow() - TimeSpan::FromHours(1));
  Buy();
  const int paid = Manager().CurrentProcess();
  kit.engine.Wait(1);
  ListPaymentMadeMinutesAgo(-60);
  kit.engine.Wait(1);
  ASSERT_EQ(handler.grants, 1);
  ASSERT_EQ(Reconciler().Ledger().payments.size(), 1u);
  const platform::StoreTransaction own = Reconciler().Ledger().payments[0].paid;
  ListPaymentMadeMinutesAgo(0);
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", paid, own);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  // The unpaid one waits for a payment of its own again.
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, ThePaymentAnAnswerNamesIsSeenAndEnteredForItBeforeAnyList) {
  // The store's lists fail; its answer names the payment.
  StartSelling();
  kit.Set("/standins/store/customerInfo/fail", "The store could not be reached");
  Buy();
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  TransactionsList seen;
  seen.Initialize();
  ASSERT_EQ(seen.Count(), 1);
  ASSERT_EQ(Reconciler().Ledger().payments.size(), 1u);
  EXPECT_EQ(Reconciler().Ledger().payments[0].paid.transactionId, seen.Items()[0]);
  ASSERT_EQ(Reconciler().Ledger().settled.size(), 1u);
  EXPECT_EQ(Reconciler().Ledger().settled[0].item.transactionId, seen.Items()[0]);
}

TEST_F(Store, AnAnsweredPurchaseHoldingAPaymentAnHourAwayLeavesTheNextPurchaseItsOwn) {
  // A purchase waits, unanswered, past its time-out; its payment, dated by the store an hour before
  // it as the phone's clock was an hour ahead, is listed, and its paid answer comes. The next
  // purchase of the pack is paid and listed a moment later: its payment lies within the answered
  // one's window too, but is the only one the waiting purchase can be granted for.
  StartSelling();
  Answer("silence");
  Buy();
  const int first = Manager().CurrentProcess();
  kit.engine.Wait(70);
  ListPaymentMadeMinutesAgo(61);
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", first);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  Buy();
  kit.engine.Wait(1);
  PayAndList();
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 2);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
}

TEST_F(Store, AnAnsweredPurchaseKeepsThePaymentInItsWindowListedBeforeAFarOne) {
  // An unpaid purchase waits past its time-out. The next purchase of the pack is answered paid,
  // and its payment, within a minute or two of both, is listed; then a payment dated half an hour
  // before, which neither can have made within its window. The answered one keeps its own: moved
  // on to the far one, it would leave its own to the unpaid one.
  StartSelling();
  LeaveAPurchaseUnanswered();
  Buy();
  const int second = Manager().CurrentProcess();
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", second);
  kit.engine.Wait(2);
  PayAndList();
  ListPaymentMadeMinutesAgo(30);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, AnAnsweredPurchaseKeepsThePaymentInItsWindowThatAnAnswerAfterAJumpMayHaveMade) {
  // An unpaid purchase waits past its time-out; the next one waits too, is answered paid, and
  // holds a payment dated twenty minutes before it. The phone's clock jumps an hour ahead, and a
  // third purchase is answered paid; its payment, dated by the store's clock, lies a minute from
  // the first two and an hour from it. Moved off that payment, the second would leave it to the
  // unpaid one, and the pack would be granted three times for two payments.
  StartSelling();
  LeaveAPurchaseUnanswered();
  Buy();
  const int second = Manager().CurrentProcess();
  kit.engine.Wait(70);
  ListPaymentMadeMinutesAgo(20);
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", second);
  kit.engine.Wait(2);
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromHours(1));
  Buy();
  const int third = Manager().CurrentProcess();
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", third);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 2);
  ListPaymentMadeMinutesAgo(61.4);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 2);
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, TwoAnsweredPurchasesHoldAPaymentEachBeforeAnUnpaidOneTakesEither) {
  // An unpaid purchase; then the phone's clock jumps 16 minutes ahead of the store's, and two
  // purchases of the pack are paid and answered. The first one's payment lies 16 minutes from it
  // by the phone's clock and a minute from the unpaid one; the second one's, made once the
  // store's clock was only 12 minutes behind, lies within fifteen minutes of both answered ones.
  StartSelling();
  LeaveAPurchaseUnanswered();
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromMinutes(16));
  Buy();
  const int first = Manager().CurrentProcess();
  kit.engine.Wait(1);
  kit.Perform("store",
              {{"transaction", JsonObject{{"productId", "helix.life.small"}, {"minutesAgo", 16}}}});
  Reconciler().HandlePurchaseSuccess("pack_life_small", first);
  kit.engine.Wait(1);
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(70);
  Buy();
  const int second = Manager().CurrentProcess();
  kit.engine.Wait(1);
  ListPaymentMadeMinutesAgo(12);
  kit.engine.Wait(2);
  Reconciler().HandlePurchaseSuccess("pack_life_small", second);
  kit.engine.Wait(2);
  // Two payments, two grants: the unpaid one waits for a payment of its own again.
  EXPECT_EQ(handler.grants, 2);
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, AnAnswerHeardAfterTheClockWasSetAheadDuringItsSheetClaimsNoLaterPayment) {
  // An unpaid purchase; then the phone's clock jumps 50 minutes ahead of the store's, a purchase
  // is paid, and while its sheet is up the clock jumps another hour. Its payment lies 50 minutes
  // from it by the phone's clock and a minute from the unpaid one. Then another phone pays for the
  // pack, half an hour after the paid purchase by the phone's clock, before its answer by that
  // clock.
  StartSelling();
  LeaveAPurchaseUnanswered();
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromMinutes(50));
  Buy();
  const int paid = Manager().CurrentProcess();
  kit.engine.Wait(1);
  kit.Perform("store",
              {{"transaction", JsonObject{{"productId", "helix.life.small"}, {"minutesAgo", 50}}}});
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromHours(1));
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", paid);
  kit.engine.Wait(1);
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  ListPaymentMadeMinutesAgo(30);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(Reconciler().PendingData().Count(), 1);
}

TEST_F(Store, APaymentListedAnHourFromItsWaitingPurchaseStaysForItsLateAnswer) {
  // The next purchase is paid and listed; then the first one's answer comes.
  StartSelling();
  const int first = PaidWithTheClockAnHourAhead();
  Buy();
  kit.engine.Wait(1);
  PayAndList();
  EXPECT_EQ(handler.grants, 1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", first);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 2);
}

TEST_F(Store, APaymentListedAfterItsPurchaseWasDroppedAfterAnHourStaysForItsLateAnswer) {
  // A record of the last launch brings the start-up check. A purchase's sheet stays up while the
  // phone's clock jumps an hour ahead: the check drops it as an hour old. Its payment, dated by
  // the store, is listed before its paid answer comes, and must be kept for it: marked seen
  // only, it would leave the answer to take the next purchase's payment.
  LeaveARecordOfTheLastLaunch();
  StartSelling();
  Answer("silence");
  Buy();
  const int first = Manager().CurrentProcess();
  kit.engine.Wait(0.5);
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromHours(1));
  kit.engine.Wait(4);
  ASSERT_EQ(Reconciler().StateOf(first), PurchaseState::Expired);
  ListPaymentMadeMinutesAgo(60);
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", first);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 1);
  EXPECT_EQ(Reconciler().Ledger().payments.size(), 1u);
  kit.engine.Wait(70);
  Buy();
  kit.engine.Wait(1);
  PayAndList();
  EXPECT_EQ(handler.grants, 2);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
}

TEST_F(Store, APaymentStaysWhileAPurchaseUsedUpThatWasAskedBeforeItWasListedMayWaitAgain) {
  // The first purchase takes the payment listed after the second was asked; the second then uses
  // up one made 400 s after it. With the first an hour and a half old and the second not, a
  // third, asked between the second and that payment, is answered paid and takes that payment,
  // and the second waits again: answered paid then, it must find the first's payment to take.
  const auto listMade = [this](DateTime made) {
    ListPaymentMadeMinutesAgo((WallClock::UtcNow() - made).TotalMinutes());
    kit.engine.Wait(1);
  };
  StartSelling();
  const DateTime start = WallClock::UtcNow();
  LeaveAPurchaseUnanswered();
  WallClock::Freeze(start + TimeSpan::FromMinutes(32));
  const DateTime second = WallClock::UtcNow();
  Buy();
  const int usedUp = Manager().CurrentProcess();
  kit.engine.Wait(1);
  listMade(start + TimeSpan::FromSeconds(50));
  ASSERT_EQ(handler.grants, 1);
  kit.engine.Wait(70);
  Buy();
  const int third = Manager().CurrentProcess();
  kit.engine.Wait(1);
  WallClock::Freeze(second + TimeSpan::FromSeconds(400));
  listMade(WallClock::UtcNow());
  ASSERT_EQ(Reconciler().StateOf(usedUp), PurchaseState::UsedUp);
  WallClock::Freeze(start + TimeSpan::FromMinutes(90.5));
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", third);
  kit.engine.Wait(2);
  ASSERT_EQ(Reconciler().StateOf(usedUp), PurchaseState::Pending);
  Reconciler().HandlePurchaseSuccess("pack_life_small", usedUp);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 2);
}

TEST_F(Store, AnAnswerHeardAfterTheClockWentBackLeavesTheNextPurchasesPaymentToIt) {
  // The first one's answer, paid, comes with the clock set right, before its start by it. An hour
  // on, the next purchase is paid a minute after that start.
  StartSelling();
  const int first = PaidWithTheClockAnHourAhead();
  Reconciler().HandlePurchaseSuccess("pack_life_small", first);
  kit.engine.Wait(1);
  EXPECT_EQ(handler.grants, 1);
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromHours(1));
  Buy();
  kit.engine.Wait(1);
  PayAndList();
  EXPECT_EQ(handler.grants, 2);
  EXPECT_EQ(Reconciler().PendingData().Count(), 0);
}

TEST_F(Store,
       AnAnswerWithNoPaymentNearTakesOneListedWhileItWasPaidForOverOneAWaitingPurchaseHolds) {
  // A purchase whose sheet never answers is paid, but the store cannot list for minutes. The
  // phone's clock goes back an hour, and the next purchase is asked of the store; then the first
  // one's payment is listed, after that ask, and the next one is paid, its payment an hour from
  // it by the phone's clock, and listed before its answer.
  StartSelling();
  Answer("silence");
  Buy();
  kit.engine.Wait(1);
  kit.Set("/standins/store/customerInfo/fail", "the store is down");
  kit.Perform("store", {{"transaction", JsonObject{{"productId", "helix.life.small"}}}});
  kit.engine.Wait(400);
  WallClock::Freeze(WallClock::UtcNow() - TimeSpan::FromHours(1));
  Buy();
  const int next = Manager().CurrentProcess();
  kit.engine.Wait(1);
  kit.Set("/standins/store/customerInfo/fail", Json());
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(1);
  EXPECT_EQ(handler.grants, 1);
  kit.Perform("store", {{"transaction",
                         JsonObject{{"productId", "helix.life.small"}, {"minutesAgo", -60}}}});
  kit.Perform("store", {{"push", true}});
  kit.engine.Wait(1);
  Reconciler().HandlePurchaseSuccess("pack_life_small", next);
  kit.engine.Wait(2);
  EXPECT_EQ(handler.grants, 2);
}

/// A payment listed some time after its purchase was asked of the store, which never answered.
struct WindowCase {
  double secondsAfter;
  bool isGranted;
  bool isConsumed;
};

class StoreWindow : public Store, public testing::WithParamInterface<WindowCase> {};

// A payment within five minutes of its purchase is granted; within fifteen it still takes the
// purchase, which then waits for no other payment; farther off it is nobody's.
TEST_P(StoreWindow, APaymentTakesItsPurchaseByHowLongAfterItCame) {
  const WindowCase& test = GetParam();
  StartSelling();
  Answer("silence");
  Buy();
  kit.engine.Wait(test.secondsAfter);
  PayAndList();
  EXPECT_EQ(handler.grants, test.isGranted ? 1 : 0);
  EXPECT_EQ(Reconciler().PendingData().Count(), test.isConsumed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Listed, StoreWindow,
                         testing::Values(WindowCase{290, true, true}, WindowCase{310, false, true},
                                         WindowCase{890, false, true},
                                         WindowCase{910, false, false}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           return fmt::format("{}SecondsAfter", info.param.secondsAfter);
                         });

TEST_F(Store, FailingQueriesBackOffAndPauseUntilTheNextPurchase) {
  kit.Set("/standins/store/customerInfo/fail", "the store is down");
  StartSelling();
  Answer("silence");
  Buy();
  std::vector<float> intervals;
  for (int poll = 0; poll < 6; ++poll) {
    const int failures = Reconciler().ConsecutiveFailures();
    if (!kit.engine.WaitUntil([&] { return Reconciler().ConsecutiveFailures() > failures; }, 70)) {
      break;
    }
    intervals.push_back(Reconciler().CurrentPollInterval());
  }
  EXPECT_THAT(intervals, ElementsAre(10, 20, 40, 60, 60));
  EXPECT_EQ(kit.engine.log.Count("Reached max consecutive failures (5)"), 1);
  Buy();
  EXPECT_EQ(Reconciler().ConsecutiveFailures(), 0);
  EXPECT_EQ(Reconciler().CurrentPollInterval(), 5);
}

}  // namespace
}  // namespace BriskoSDK::test
