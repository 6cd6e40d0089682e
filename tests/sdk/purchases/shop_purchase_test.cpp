/*
 * Runs the app from scripted commands through purchases that end without payment, then checks that
 * the purchase flag has dropped, interstitials are allowed and the balance is untouched. The same
 * app then buys a larger pack, which shows that the failed attempt left nothing blocking a sale.
 */
#include <gmock/gmock.h>

#include "ads/ad_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/iap_service.h"
#include "support/test_app.h"

using namespace hx;

namespace BriskoSDK {
namespace {

bool InterstitialsAllowed() {
  return BriskoMeta::GetServiceStatic<AdService>()->IsAdsAllowed(AdService::AdType::Interstitial);
}

bool Purchasing() { return BriskoMeta::GetServiceStatic<IAPService>()->IsPurchaseInProgress(); }

// Each way a purchase can end without a grant leaves the shop selling and interstitials allowed.
TEST(ShopPurchase, EveryUnpaidEndFreesTheShopAndTheAds) {
  // Ends in a newline so that a further command can be appended as a line of its own.
  constexpr char kStore[] = "set /remoteConfig/IAPService {\"useRevenueCat\": true}\n";
  struct Case {
    const char* name;
    std::string setUp;
    /// Empty when the answer comes at once.
    const char* end;
    const char* buyAgain;
  };
  const Case cases[] = {
      {"test store cancel", "", "until 'Test store'\ntap Cancel", "tap Confirm"},
      {"store cancel", kStore, "until 'Confirm your purchase'\ntap Cancel", "tap Buy"},
      {"store error", std::string(kStore) + "set /standins/store/purchase \"error\"", "",
       "tap Buy"},
      {"store deferral", std::string(kStore) + "set /standins/store/purchase \"pending\"", "",
       "tap Buy"},
      {"store silence", std::string(kStore) + "set /standins/store/purchase \"silence\"", "wait 61",
       "tap Buy"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    test::TestApp app;
    app.Run(test.setUp);
    app.Run("until 'TAP TO PLAY' 30\ntap ShopButton\nwait 2\ntap LifeSmallPack\nwait 0.1");
    if (*test.end) {
      // Checked only where the purchase is still waiting for an answer. With "error" or "pending"
      // it is already over by now.
      EXPECT_TRUE(Purchasing());
      EXPECT_FALSE(InterstitialsAllowed());
      app.Run(test.end);
    }
    app.Wait(0.5);
    EXPECT_FALSE(Purchasing());
    EXPECT_TRUE(InterstitialsAllowed());
    EXPECT_EQ(app.Dump("stored")["currentSpirit"], 10);

    // The shop still sells.
    app.Run("set /standins/store/purchase \"ask\"\ntap LifeLargePack");
    app.Run(test.buyAgain);
    // 90 is the untouched 10 plus 80 from the large pack, so the unpaid small pack was not granted
    // late either.
    app.Run("expect-stored currentSpirit 90");
  }
}

}  // namespace
}  // namespace BriskoSDK
