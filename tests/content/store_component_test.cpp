#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "sdk/purchases/purchases.h"
#include "sdk/purchases/purchases_listener.h"
#include "support/test_app.h"

namespace {

using namespace hx;
using namespace BriskoSDK;
using hx::test::TestApp;

constexpr std::string_view kMissing = "[PurchasesListener] Purchases instance not available";

// With the shipped settings the packs come from the built-in test store, yet the store's own
// component stands in the scene as on a phone: a start logs no error.
TEST(StoreComponent, AShippedStartFindsItAndLogsNoError) {
  TestApp app;
  const auto listener = [] { return Find<PurchasesListener>(Search::IncludeInactive); };
  ASSERT_TRUE(app.WaitUntil([&] { return static_cast<bool>(listener()); }));
  EXPECT_TRUE(listener()->HasPurchasesInstance());
  app.Run(R"(until "TAP TO PLAY"
             expect-none errors)");
  EXPECT_EQ(app.log.Errors(), std::vector<std::string>{});
}

TEST(StoreComponent, AListenerWithoutItSaysSo) {
  TestApp app;
  app.Run(R"(until "TAP TO PLAY")");
  for (const Ref<Purchases>& component : FindAll<Purchases>(Search::IncludeInactive)) {
    DestroyNow(Ref<Component>(component.Get()));
  }
  const PurchasesListener& deaf = PurchasesListener::CreateInstance({});
  EXPECT_FALSE(deaf.HasPurchasesInstance());
  EXPECT_EQ(app.log.Count(kMissing), 1);
}

}  // namespace
