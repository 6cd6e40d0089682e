/*
 * Checks the event channels: who is called by a raise, in what order, and what happens when
 * listeners change, fail or are disabled. A channel with a value keeps four lists, of typed and
 * untyped components and of typed and plain callbacks, and each list is called from the newest
 * entry to the oldest. Every listener adds its name to one string, so the string is the order of
 * the calls.
 */
#include <gmock/gmock.h>

#include "studio/channels/game_event_listener.h"
#include "studio/channels/triggers.h"
#include "support/test_engine.h"

using namespace hx;
using namespace TarsenSDK;
using namespace TarsenSDK::Events::Listeners;

namespace {

class Channels : public testing::Test {
 protected:
  Action Noting(std::string name) {
    return [this, name] { calls += name; };
  }
  // Empties the record as it is read, so each check covers only the raises since the last one.
  std::string TakeCalls() { return std::exchange(calls, {}); }

  template <class Listener>
  Listener& AddListener(Ref<typename Listener::Channel> channel, std::string name) {
    Listener* listener = nullptr;
    Build([&] {
      listener = &Object::Create(name).Add<Listener>();
      listener->_event = channel;
      // The fold appends the text of each value to the name: "A" with 7 gives "A7", and an untyped
      // listener, which gets no value, gives just its name.
      listener->_response.Bind(
          [this, name](auto... value) { calls += (name + ... + ValueText(value)); });
    });
    return *listener;
  }

  test::TestEngine engine;
  std::string calls;
};

TEST_F(Channels, ATypedRaiseWalksItsFourListsAndRemoveAllLeavesTheTypedOnes) {
  IntGameEvent channel;
  channel.AddListener(Noting("D"));
  channel.AddListener([&](int value) { calls += "C" + std::to_string(value); });
  AddListener<GameEventListener>(channel, "U");
  AddListener<IntGameEventListener>(channel, "A");
  AddListener<IntGameEventListener>(channel, "B");

  channel.Raise(7);
  // Typed components come first, B before A because it is newer, then the untyped component, the
  // typed callback and the plain one.
  EXPECT_EQ(TakeCalls(), "B7A7UC7D");
  channel.Raise();
  // A raise without a value reaches only the two untyped lists.
  EXPECT_EQ(TakeCalls(), "UD");
  channel.RemoveAll();
  channel.Raise(1);
  // `RemoveAll` cleared the untyped component and the plain callback, and left both typed lists
  // alone.
  EXPECT_EQ(TakeCalls(), "B1A1C1");
}

TEST_F(Channels, TheSameMethodOfTheSameObjectCountsOnce) {
  struct Counter {
    void Count() { ++count; }
    int count = 0;
  } first, second;
  GameEvent channel;
  // `first` is added twice but kept once, so the first raise counts it once and a single removal
  // is enough. `second` is another object with the same method and has its own entry.
  for (Counter* counter : {&first, &first, &second})
    channel.AddListener({counter, &Counter::Count});
  channel.Raise();
  channel.RemoveListener({&first, &Counter::Count});
  channel.Raise();
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 2);
}

TEST_F(Channels, ChangesDuringARaiseNeverRepeatACallOrReachARemovedEntry) {
  IntGameEvent channel;
  const Action b = Noting("b"), c = Noting("c");
  for (const Action& action : {Noting("a"), b, c}) channel.AddListener(action);
  // Declared before it is assigned because the lambda refers to it to remove itself. The channel
  // holds a copy, which counts as the same action.
  Action meddler;
  meddler = [&] {
    calls += "M";
    for (const Action& action : {b, c, meddler}) channel.RemoveListener(action);
    channel.AddListener(Noting("n"));
  };
  channel.AddListener(meddler);
  // This list's turn comes first, so what it adds is called in the same raise.
  channel.AddListener([&, early = Noting("e")](int) { channel.AddListener(early); });

  channel.Raise(0);
  // "e" was added by the typed callback before this list's turn and is now the newest. "M" then
  // removes b, c and itself, so they are not reached, and the "n" it adds has to wait for the next
  // raise.
  EXPECT_EQ(TakeCalls(), "eMa");
  channel.Raise();
  // What is left is a, e, n in order of adding, called in reverse.
  EXPECT_EQ(TakeCalls(), "nea");
}

TEST_F(Channels, AFailureEndsTheRaiseAndReachesTheRaiser) {
  GameEvent channel;
  // Added first and therefore called last, so the exception leaves the raise before its turn.
  channel.AddListener(Noting("skipped"));
  channel.AddListener([] { throw std::runtime_error("broken"); });
  EXPECT_THROW(channel.Raise(), std::runtime_error);
  EXPECT_EQ(calls, "");
}

TEST_F(Channels, AListenerHearsOnlyWhileEnabledAndThenRejoinsAsTheNewest) {
  BoolGameEvent channel;
  auto& trigger = Object::Create("Trigger").Add<BoolGameEventTrigger>();
  // Without a channel the trigger logs the lack of one and does not throw.
  trigger.RaiseTrue();
  EXPECT_TRUE(engine.log.Has("ev is not set"));

  trigger.ev = channel;
  Object& first = AddListener<BoolGameEventListener>(channel, "A").Owner();
  AddListener<BoolGameEventListener>(channel, "B");
  // Disabling a listener that has no channel must also pass without an error.
  AddListener<BoolGameEventListener>(nullptr, "Unwired").Owner().SetActive(false);
  first.SetActive(false);
  trigger.RaiseFalse();
  EXPECT_EQ(TakeCalls(), "BFalse");
  first.SetActive(true);
  trigger.RaiseTrue();
  // Enabling A again puts it behind B in the list, as the newest, so it is now called before B.
  EXPECT_EQ(TakeCalls(), "ATrueBTrue");
}

}  // namespace
