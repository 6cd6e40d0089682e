/*
 * Compares the kinds of singleton by how they are created, whether they survive a scene change and
 * whether they return after being destroyed. Most tests create or request an instance, let frames
 * pass or reload the scene, and then look at which object is current and which calls it received.
 * The last two tests cover delayed actions and routines that can be restarted.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "shared/routines.h"
#include "shared/singleton_manager.h"
#include "studio/util/behaviour_events.h"
#include "studio/util/locked_singletons.h"
#include "studio/util/singleton_plain.h"
#include "support/test_engine.h"

using namespace hx;
namespace Utils = TarsenSDK::Utils;

namespace {

class Singletons : public testing::Test {
 protected:
  Singletons() {
    // Gives `ReloadScene` a scene to load at index 0.
    Scenes::Register("Empty", [] {});
  }
  void ReloadScene() {
    Scenes::Load(0);
    engine.Frames(2);
  }

  test::TestEngine engine;
};

struct Keeper final : SingletonBehaviour<Keeper> {
  void AwakeSingleton() override { ++wakings; }
  int wakings = 0;
};

TEST_F(Singletons, TheFirstBehaviourStaysAcrossScenesAndASecondGoes) {
  Keeper& first = Object::Create("First").Add<Keeper>();
  const Ref<Keeper> second = Object::Create("Second").Add<Keeper>();
  // The second object is switched off at once but exists until the next frame, so its count can
  // still be read. The sum of 1 shows that only the first one was woken.
  EXPECT_FALSE(second->Owner().IsActive());
  EXPECT_EQ(first.wakings + second->wakings, 1);
  engine.Frames();
  EXPECT_FALSE(second);
  ReloadScene();
  EXPECT_EQ(Keeper::instance().Get(), &first);
}

TEST_F(Singletons, ABehaviourIsMadeOnDemandButNotAtTheMomentOfItsEnd) {
  engine.Frames();
  EXPECT_EQ(Keeper::instance()->Owner().Name(), "Keeper");
  DestroyNow(Keeper::instance()->Owner());
  // Asking straight after the destruction must not create a replacement; one frame later a request
  // does.
  EXPECT_FALSE(Keeper::instance());

  engine.Frames();
  // With a template registered the instance is cloned from it, hence the name "Stock(Clone)"
  // instead of the type's name.
  Assets::RegisterTemplate("Keeper/Keeper", Template("Stock", [](Object& o) { o.Add<Keeper>(); }));
  EXPECT_EQ(Keeper::instance()->Owner().Name(), "Stock(Clone)");
  EXPECT_EQ(Keeper::instance()->wakings, 1);
}

TEST_F(Singletons, AManagerIsFoundAgainInEachScene) {
  struct Round final : SingletonManager<Round> {};
  for (int scene = 0; scene < 2; ++scene) {
    // Holds in the second round too: the manager went with its scene, and asking for one does not
    // create it.
    EXPECT_FALSE(Round::Instance());
    Round& round = Object::Create("Round").Add<Round>();
    EXPECT_EQ(Round::Instance().Get(), &round);
    ReloadScene();
  }
}

struct Plain final : TarsenSDK::Zolmeta::SingletonPlain<Plain> {
  void HandleAwake() override { calls += "awake "; }
  // Notes whether `instance()` is already set at this point. The tests expect "unrecorded": it is
  // set only after this call returns.
  void AwakeSingleton() override { calls += instance() ? "recorded " : "unrecorded "; }
  void HandleStart() override { calls += "start "; }
  void HandleUpdate() override { ++updates; }
  void HandleApplicationPause(bool) override { calls += "pause "; }
  void HandleDestroy() override { calls += "destroy "; }
  std::string calls;
  int updates = 0;
};

TEST_F(Singletons, APlainOneHearsTheEngineUntilDisposedAndStillStartsAfterThat) {
  Plain::InitializeService();
  const Ref<Plain> brief = Plain::instance();
  // Disposed before its first frame. It hears its destruction at once and still gets its start
  // later, but no updates and no pause.
  brief->Dispose();
  EXPECT_FALSE(Plain::instance());
  Plain::InitializeService();
  engine.Frames(3);
  engine->Pause();

  EXPECT_EQ(brief->calls, "awake unrecorded destroy start ");
  EXPECT_EQ(brief->updates, 0);
  EXPECT_EQ(Plain::instance()->calls, "awake unrecorded start pause ");
  // One update for each of the three frames.
  EXPECT_EQ(Plain::instance()->updates, 3);
}

TEST_F(Singletons, OnlyTheCurrentUpdatedSingletonGetsFrames) {
  struct Ticker final : Utils::SingletonWithUpdate<Ticker> {
    void OnInitialize() override { calls += "i"; }
    void OnUpdate() override { calls += "u"; }
    void OnAfterUpdate() override { calls += "a"; }
    std::string calls;
  };
  // Keeps the first instance readable after the reset, to show that it gets no more calls.
  const auto old = Ticker::Instance();
  engine.Frames();
  Ticker::ResetInstance();
  Ticker::Instance();
  ReloadScene();
  EXPECT_EQ(old->calls, "iua");
  // The new instance is initialized once and then gets both frames of the reload, so it outlives
  // the scene. The old one stopped after its single frame.
  EXPECT_EQ(Ticker::Instance()->calls, "iuaua");
}

TEST_F(Singletons, ALockedBehaviourNeverComesBack) {
  struct Once final : Utils::SingletonBehaviour<Once> {};
  DestroyNow(Once::Instance()->Owner());
  // A frame later the ordinary kind above is created again on request. This one stays gone and
  // logs why.
  engine.Frames();
  EXPECT_FALSE(Once::Instance());
  EXPECT_TRUE(engine.log.Has("will not be created again"));
}

TEST_F(Singletons, ADelayedActionOutlivesTheSceneButNotItsOwner) {
  std::string calls;
  Routines::ActionDelayed([&] { calls += "free "; }, 1.5f);
  // This action is tied to an object that the reload destroys, so it is dropped with a log entry.
  // The one without an owner lives on.
  Routines::ActionDelayed({&Object::Create("Owner"), [&] { calls += "orphan "; }}, 1.5f);
  Routines::ActionDelayed([&] { calls += "next "; });
  EXPECT_EQ(calls, "");
  // Delays follow the scaled time: 200 frames at scale 0 do not bring "free" any closer. "next"
  // has no delay and runs all the same.
  Time::SetScale(0);
  ReloadScene();
  engine.Frames(200);
  EXPECT_EQ(calls, "next ");
  Time::SetScale(1);
  engine.Frames(100);
  EXPECT_EQ(calls, "next free ");
  EXPECT_TRUE(engine.log.Has("its owner is gone"));
}

TEST_F(Singletons, AnExtendedRoutineRunsOnceAtATime) {
  int ends = 0;
  Routines::RoutineExtended routine(
      [&]() -> Routine {
        co_await Seconds{1};
        ++ends;
      },
      true);
  routine.Start();
  engine.Wait(1.1);
  // The routine ended by itself after its second, and `ends` is 1. The run started next is stopped
  // before its second is over, so the count stays there.
  EXPECT_FALSE(routine.isRunning());
  routine.Start();
  EXPECT_TRUE(routine.isRunning());
  routine.Stop();
  engine.Wait(1.1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
