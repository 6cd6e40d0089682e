/*
 * Steps an ad loader by hand through three units and reads the order of its loads from a string
 * with one letter per load. It needs only a bare engine, without the app, because the test itself
 * plays the SDK and reports success or failure. Remaining silent is a third answer: the loader's
 * timeout then moves it on.
 */
#include <gmock/gmock.h>

#include "ads/ad_settings.h"
#include "ads/providers/dynamic_ad_loader.h"
#include "ads/providers/impression_book.h"
#include "support/test_engine.h"

namespace BriskoSDK {

using namespace hx;

namespace {

/// A loader over the units A, B and C whose SDK answers only when the test says so.
class WaterfallTest : public testing::Test {
 protected:
  // The loader is built from the settings here, so a test that changes them does so before this
  // call.
  void Begin() {
    loader.emplace(std::vector<std::string>{"A", "B", "C"}, settings, runner, false);
    loader->SetActions([this](const std::string& id) { loads += id; },
                       [](const std::string&) { return true; }, nullptr, nullptr);
    loader->StartDynamicLoading([this](bool isLoaded) { successes += isLoaded; });
  }
  void FailLoads(int count) {
    for (int i = 0; i < count; ++i) {
      loader->OnAdLoadFailed(loader->CurrentAdUnitId(), "No fill");
      // Gives the loader time to start the next unit, so that the next failure is reported for
      // that one.
      engine.Wait(0.12);
    }
  }
  void AwaitTimeout() {
    ASSERT_TRUE(engine.WaitUntil(
        [this] { return loader->GetDebugInfo().StatusMap["A"] == AdUnitLoadStatus::Failed; }));
  }

  // Declared first, since the runner's object is created in this engine; it is also destroyed
  // after the loader.
  test::TestEngine engine;
  Component& runner = Object::Create("Runner").Add<Component>();
  AdSettings settings{.interLoadRetries = 2, .interSkipTimer = 1};
  std::optional<DynamicAdLoader> loader;
  std::string loads;
  int successes = 0;
};

}  // namespace

TEST_F(WaterfallTest, TheFirstVersionGivesUpOnAllButTheLastUnit) {
  Begin();
  FailLoads(7);
  // With 2 retries, A and B are dropped after two failures each, and only C is repeated. Seven
  // failures after the first load make eight letters.
  EXPECT_EQ(loads, "ABCABCCC");
  loader->ResetFailureCounts();
  FailLoads(1);
  EXPECT_EQ(loader->CurrentAdUnitId(), "A");
}

TEST_F(WaterfallTest, TheSecondVersionNeverGivesUpAndSkipsByItsOwnTimer) {
  settings.isInterDynamicAdUnitsV2Enabled = true;
  Begin();
  FailLoads(6);
  // Six failures lead to the seventh load, A again. It then gets no answer and is skipped, which
  // adds the last B.
  engine.Wait(1.2);
  EXPECT_EQ(loads, "ABCABCAB");
  loader->OnAdLoaded("A");  // too late
  loader->OnAdLoaded("B");
  EXPECT_EQ(loader->GetDebugInfo().ReadyIndex, 1);
  // The late A is not counted: only B, at index 1, is ready.
  EXPECT_EQ(successes, 1);
}

TEST_F(WaterfallTest, AFailureJustAfterTheTimeoutCountsOnce) {
  Begin();
  AwaitTimeout();
  // Arrives after the timeout has marked A as failed but before the loader moves on. Counted
  // twice, A would stand at 2.
  FailLoads(1);
  engine.Wait(1);
  EXPECT_EQ(loads, "AB");
  EXPECT_EQ(loader->GetDebugInfo().FailureCountMap["A"], 1);
}

TEST_F(WaterfallTest, ASuccessOrAResetJustAfterTheTimeoutEndsThePass) {
  Begin();
  AwaitTimeout();
  // The late success must cancel the pending move to B. The second A comes from hiding the ad, and
  // the reset then stops that pass too.
  loader->OnAdLoaded("A");
  engine.Wait(1);
  loader->OnAdHidden("A");
  AwaitTimeout();
  loader->Reset(false);
  engine.Wait(1);
  EXPECT_EQ(loads, "AA");
  EXPECT_EQ(successes, 1);
}

TEST_F(WaterfallTest, ATestersSwitchFailsALoadedUnit) {
  DynamicAdLoaderDebug::ForceFailInterstitial0 = true;
  Begin();
  loader->OnAdLoaded("A");
  engine.Wait(0.12);
  EXPECT_EQ(loads, "AB");
}

TEST(ImpressionBookTest, OneCreativeOnOneUnitHasOneIdOfBoundedLength) {
  const auto ad = [](std::string unit, std::string creative) {
    return std::make_shared<platform::AdRecord>(
        platform::AdRecord{.adUnitId = unit, .creativeId = creative});
  };
  ImpressionBook book;
  EXPECT_THAT(book.IdOf(ad("u", "c")), testing::MatchesRegex("u_c_[0-9a-f]{32}"));
  // Each call makes a new record, so equal ids must come from the contents and not from the
  // record's address.
  EXPECT_EQ(book.IdOf(ad("u", "c")), book.IdOf(ad("u", "c")));
  // Uncut, the id would have 80 + 1 + 30 + 1 + 32 = 144 characters.
  EXPECT_EQ(book.IdOf(ad(std::string(80, 'u'), std::string(30, 'c'))).size(), 100u);
}

}  // namespace BriskoSDK
