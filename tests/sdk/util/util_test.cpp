/*
 * Tests small helpers: a queue that holds actions until a condition is true, values kept in the
 * Stored key-value store, a property that tells its subscribers, and durations between instants
 * written as text. Stored values do not depend on the object that wrote them, so some cases write
 * through one object and look through another or through Stored itself.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/storage/stored.h"
#include "sdk/util/cached_setting_variable.h"
#include "sdk/util/condition_wait_action_queue.h"
#include "sdk/util/persistent_pending_event.h"
#include "sdk/util/reactive_property.h"
#include "sdk/util/time_utils.h"
#include "support/test_engine.h"

using namespace hx;
using testing::ElementsAre;

namespace BriskoSDK::test {
namespace {

TEST(ConditionWaitActionQueue, RunsWhatWaitedInOrderDespiteFailures) {
  hx::test::TestEngine engine;
  bool isOpen = false;
  int tests = 0;
  const auto condition = [&] {
    ++tests;
    return isOpen;
  };
  ConditionWaitActionQueue queue(Object::Create("Host").Add<Component>(), condition);
  std::string ran;
  queue.EnqueueAction([&] { ran += "dropped"; });
  queue.ClearQueue();
  queue.EnqueueAction([&] {
    // The condition holds by the time this runs, so the nested action runs at once, ahead of its
    // parent's own "a" and of the "b" still waiting.
    queue.EnqueueAction([&] { ran += "nested "; });
    ran += "a ";
  });
  queue.EnqueueAction([] { throw std::runtime_error("boom"); });
  queue.EnqueueAction([&] { ran += "b"; });
  engine.Wait(1);
  EXPECT_EQ(queue.QueueCount(), 3);

  isOpen = true;
  engine.Wait(0.1);
  EXPECT_EQ(ran, "nested a b");
  EXPECT_THAT(engine.log.Errors(), ElementsAre("Error executing queued action: boom"));
  // The queue is empty from here on, and an empty queue must not go on testing its condition.
  tests = 0;
  engine.Wait(1);
  EXPECT_EQ(tests, 0);
  EXPECT_THROW(ConditionWaitActionQueue(nullptr, condition), std::invalid_argument);
}

TEST(PersistentPendingEvent, IsConsumedOnce) {
  hx::test::TestEngine engine;
  PersistentPendingEvent("gift").Mark();
  PersistentPendingEvent gift("gift");
  EXPECT_TRUE(gift.IsPending() && gift.Consume());
  EXPECT_FALSE(gift.Consume() || Stored::Has("gift"));
}

TEST(CachedSettingVariable, WritesOnlyChangesButEveryStepOfACounter) {
  hx::test::TestEngine engine;
  CachedSettingVariableInt counter("count", INT32_MAX);
  counter.Set(INT32_MAX);
  EXPECT_FALSE(Stored::Has("count"));
  // Set() with the present value writes nothing, whereas Add() writes even a step of 0. Inc() then
  // wraps from the largest int to the smallest.
  counter.Add(0);
  EXPECT_TRUE(Stored::Has("count"));
  EXPECT_EQ(counter.Inc(), INT32_MIN);
  EXPECT_EQ(CachedSettingVariableInt("count").Value(), INT32_MIN);
  counter.Reset();
  EXPECT_EQ(counter.Value(), INT32_MAX);
  EXPECT_FALSE(Stored::Has("count"));

  // NaN is unequal to itself, so a plain comparison would take this for a change and write it.
  CachedSettingVariableFloat("ratio", NAN).Set(NAN);
  EXPECT_FALSE(Stored::Has("ratio"));
  Stored::SetInt("flag", -1);
  EXPECT_FALSE(CachedSettingVariableBool("flag", true).Value());
}

TEST(ReactiveProperty, TellsEachSubscriberOfEachRealChangeOnce) {
  std::vector<float> heard;
  const Callback<void(float)> hear = [&](float value) { heard.push_back(value); };
  ReactiveProperty<float> coins(2);
  coins.Subscribe(hear, true);
  // A second subscription of the same callback is ignored: it neither hears 2 again nor doubles
  // the 3.
  coins.Subscribe(hear, true);
  coins.SetValue(2);
  coins.SetValue(3);
  coins.Unsubscribe(hear);
  coins.SetValue(4);
  EXPECT_THAT(heard, ElementsAre(2, 3));
}

TEST(TimeUtils, SubtractsInstantsWhateverTheDevicesZone) {
  hx::test::TestEngine engine;
  WallClock::SetLocalOffset(TimeSpan::FromHours(9));
  const char* noon = "2024-01-01T12:00:00Z";
  const char* later = "2024-01-01T14:01:30+02:00";
  EXPECT_EQ(TimeUtils::GetDurationSafe(noon, later), TimeSpan::FromSeconds(90));
  EXPECT_EQ(TimeUtils::GetDuration(later, noon), TimeSpan::FromSeconds(-90));
  // A start without a zone is local time: 21:00 less 9 hours is noon UTC. The end without a zone
  // in the next check counts as UTC, or the result would be hours off.
  EXPECT_EQ(TimeUtils::GetDuration("2024-01-01T21:00:00", later), TimeSpan::FromSeconds(90));
  EXPECT_EQ(TimeUtils::GetDuration(noon, "2024-01-01T12:01:30"), TimeSpan::FromSeconds(90));
  // Where GetDuration() counts below zero or throws, the safe form gives no result: for a span
  // that runs backwards, an empty text and an unreadable one.
  for (const char* from : {later, "", "soon"}) EXPECT_FALSE(TimeUtils::GetDurationSafe(from, noon));
  EXPECT_THROW(TimeUtils::GetDuration("soon", noon), std::invalid_argument);
}

}  // namespace
}  // namespace BriskoSDK::test
