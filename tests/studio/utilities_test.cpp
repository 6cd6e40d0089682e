/*
 * Puts small helpers through short scripts of calls and compares the values, callbacks and log
 * lines that come out. The fixture gives each test its own engine, because several helpers log,
 * and the pool and the selector work on scene objects. Some refusals show only as log lines, so
 * those checks read engine.log.
 */
#include <set>

#include <gmock/gmock.h>

#include "studio/util/collections.h"
#include "studio/util/enum_utils.h"
#include "studio/util/extensions.h"
#include "studio/util/formula.h"
#include "studio/util/reactive_property.h"
#include "studio/util/ref_counter.h"
#include "studio/util/scene_object_pool.h"
#include "studio/util/settings_editor.h"
#include "studio/util/tarsen_logger.h"
#include "studio/util/testable_entry_selector.h"
#include "studio/util/time_utils.h"
#include "studio/util/wait_condition.h"
#include "support/test_engine.h"
#include "support/wiring.h"

using namespace hx;
using namespace TarsenSDK;
using namespace TarsenSDK::Utils;
using testing::ElementsAre;

namespace {

class Utilities : public testing::Test {
 protected:
  test::TestEngine engine;
};

TEST_F(Utilities, AModuleLoggerIsSilentBelowWarnings) {
  const ModuleLogger logger = TarsenLogger::ForModule("App");
  logger.Log("chatter");
  logger.LogError("x");
  TarsenLogger::LogError("y");
  EXPECT_FALSE(engine.log.Has("chatter"));
  EXPECT_THAT(engine.log.Errors(), ElementsAre("[TarsenSDK][App] x", "[TarsenSDK] y"));
}

TEST_F(Utilities, ARefCounterRaisesOnlyForTheFirstAndTheLastHolder) {
  RefCounterProvider counter;
  std::vector<bool> states;
  counter.AddListener([&] { states.push_back(counter.NotEmpty()); });
  for (const char* owner : {"a", "b", "a"}) counter.Acquire(owner);
  // Owner a holds twice, so its first release and that of b leave one hold, and only the last
  // release empties the counter. The release by c, which holds nothing, logs an error and raises
  // nothing.
  for (const char* owner : {"a", "c", "b", "a"}) counter.Release(owner);
  EXPECT_THAT(states, ElementsAre(true, false));
  EXPECT_TRUE(engine.log.Has("[acquire] Owner: a. Refs left: 2"));
  EXPECT_THAT(engine.log.Errors(), ElementsAre("[release] Owner c not found."));
}

TEST_F(Utilities, APoolReusesItsCopiesAndGrowsWhenEmpty) {
  struct Spark final : Component, IPoolable {
    void AttachPool(Callback<void(IPoolable&)> call) override { returnToPool = call; }
    void ResetToDefaults() override { ++resets; }
    Callback<void(IPoolable&)> returnToPool;
    int resets = 0;
  };
  auto& pool = test::CreateWired<SceneObjectPool<Spark>>([](auto& p) {
    p.itemTemplate = Template("Spark", [](Object& o) { o.Add<Spark>(); });
    p.poolSize = 1;
  });
  Object& parent = Object::Create("Parent").SetPosition({10, 0, 0});
  const Quat none = FromEuler({});
  Spark& reused = pool.Create({1, 0, 0}, none, parent);
  Spark& fresh = pool.Create({1, 0, 0}, none, parent);
  // One copy was made ahead. It is reset and placed relative to the parent, 10 + 1 = 11; the
  // second is built on demand, skips the reset and takes 1 as its world position.
  EXPECT_EQ(std::pair(reused.Owner().Position().x, reused.resets), std::pair(11.0f, 1));
  EXPECT_EQ(std::pair(fresh.Owner().Position().x, fresh.resets), std::pair(1.0f, 0));
  // The item goes back through the callback it got in AttachPool, which switches it off until a
  // later Create hands out the same object.
  fresh.returnToPool(fresh);
  EXPECT_FALSE(fresh.Owner().IsActive());
  EXPECT_EQ(&pool.Create({}, none, parent), &fresh);
  EXPECT_TRUE(fresh.Owner().IsActive());
}

TEST_F(Utilities, ASelectorShowsItsStyleOrElseTheFirstEntry) {
  Object &a = Object::Create("A"), &b = Object::Create("B");
  auto& selector = Object::Create("Selector").Add<Experiments::TestableEntrySelector>();
  selector.entries = {{"a", a}, {"b", b}};
  selector.Init("b");
  EXPECT_TRUE(!a.IsActive() && b.IsActive());
  selector.Init("other");
  EXPECT_TRUE(a.IsActive() && !b.IsActive());
}

TEST_F(Utilities, AReactivePropertyWarnsOfADoubleSubscription) {
  Actions::ReactiveProperty::ReactiveProperty<int> property(3);
  std::vector<int> seen;
  const Callback<void(int)> subscriber = [&](int value) { seen.push_back(value); };
  property.Subscribe(subscriber, true);
  // The second call is refused with a warning and does not replay the current value, or seen would
  // hold 3 twice.
  property.Subscribe(subscriber, true);
  property.SetValue(4);
  EXPECT_THAT(seen, ElementsAre(3, 4));
  EXPECT_EQ(engine.log.Count("Can not subscribe same subscriber twice"), 1);
}

TEST_F(Utilities, SearchesAndShuffles) {
  using namespace Collections::Extensions::ListExtensions;
  const auto isEven = [](int n) { return n % 2 == 0; };
  const std::vector<int> odd{1, 3, 5}, none;
  EXPECT_EQ(*FindOrLast(odd, isEven), 5);
  EXPECT_EQ(FindOrNull(odd, isEven), nullptr);
  EXPECT_EQ(FindOrLast(none, isEven), nullptr);
  EXPECT_EQ(PickRandomOrNull(none), nullptr);

  std::set<std::vector<int>> orders;
  // Three values have 3! = 6 orders. With an even shuffle, 300 rounds miss one of them about once
  // in 10^23 runs, so chance does not fail the test.
  for (int i = 0; i < 300; ++i) {
    std::vector<int> shuffled = odd;
    Shuffle(shuffled);
    orders.insert(shuffled);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Utilities, TextsAndFormulas) {
  // 90061 s is 25 h, 1 min and 1 s: hours run past 24 instead of wrapping into days.
  EXPECT_EQ(TimeUtils::FormatHHMMSS(90061), "25:01:01");
  EXPECT_EQ(TimeUtils::FormatCompact(3599), "59:59");
  EXPECT_EQ(TimeUtils::FormatCompact(3600), "01:00:00");

  const auto coefs = MathUtils::FormulaCoefs::FromJson(R"({"a":2,"b":1,"c":1.5,"d":10})");
  // The expected 37 is (2 * 4 + 1)^1.5 + 10, as 9^1.5 is 27.
  EXPECT_EQ(MathUtils::FormulaCalculator(coefs).Calculate(4), 37);

  enum Size { Small, Large = 5 };
  // Names match by exact case, and a number counts only if a listed entry has that value: "5" is
  // Large, while "4" and "large" fall back to the default.
  for (const auto& [text, size] :
       {std::pair{"Large", Large}, {"5", Large}, {"large", Small}, {"4", Small}}) {
    EXPECT_EQ(EnumUtils::GetEnumValueOrDefault(text, Small, {{"Small", Small}, {"Large", Large}}),
              size);
  }
}

}  // namespace
