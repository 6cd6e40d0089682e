/*
 * Records the hooks of components as words such as "a.start" and compares their order with what
 * the engine promises for creation, frames, destruction, scene changes and pauses. Probe writes
 * the words and can run an action from within a chosen hook; FrameProbe adds the hooks of the
 * frame itself. Tests call Take to drop what the preparation wrote before they look at the step
 * that matters.
 */
#include <gmock/gmock.h>

#include "engine/scene/assets.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes each of its hooks into a trace, and runs `also` for the one named `when`.
class Probe : public Component {
 public:
  Probe(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

  std::string when;
  Action also;

 protected:
  // The word is written first, because `also` may destroy this very probe; nothing of it is
  // touched afterwards.
  void Note(const std::string& hook) {
    _trace.push_back(_name + "." + hook);
    if (hook == when) also();
  }

 private:
  Trace& _trace;
  std::string _name;
};

// A plain Probe stays quiet from frame to frame, which keeps the traces of creation and
// destruction short.
class FrameProbe : public Probe {
 public:
  using Probe::Probe;

 private:
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
};

class Lifecycle : public testing::Test {
 protected:
  Trace Take() { return std::exchange(trace, {}); }

  // Declared before the engine and so destroyed after it: probes that go down with the engine can
  // still write here.
  Trace trace;
  test::TestEngine engine;
};

TEST_F(Lifecycle, TemplateIsWiredBeforeAnyHookAndStartsInTheOrderSet) {
  Object& copy = Instantiate(Template("Pair", [&](Object& root) {
    root.Add<Probe>(trace, "a");
    // The order of -1 puts b ahead of a, although it is added later and sits deeper.
    root.AddChild("child").Add<Probe>(trace, "b").SetOrder(-1);
    root.AddChild("hidden").Add<Probe>(trace, "c").Owner().SetActive(false);
    // No hook may run while the template is still being built.
    EXPECT_THAT(trace, IsEmpty());
  }));
  EXPECT_EQ(copy.Name(), "Pair(Clone)");
  EXPECT_THAT(Take(), ElementsAre("b.create", "a.create", "b.enable", "a.enable"));
  engine.Frames(2);
  EXPECT_THAT(Take(), ElementsAre("b.start", "a.start"));

  // Creation and enabling happen inside the call; the start waits for the next frame.
  copy.FindChild("hidden")->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c.create", "c.enable"));
  copy.SetActive(false).SetActive(true);
  engine.Frames();
  EXPECT_THAT(Take(), ElementsAre("b.disable", "a.disable", "c.disable", "b.enable", "a.enable",
                                  "c.enable", "c.start"));
}

TEST_F(Lifecycle, FrameRunsInTheDocumentedOrder) {
  engine.Frames();  // so that a physics step falls into the next frame
  auto& probe = Object::Create("object").Add<FrameProbe>(trace, "a");
  probe.StartRoutine([&]() -> Routine {
    co_await NextFrame{};
    trace.push_back("routine");
    // Takes effect after the end of the frame, so the late hook and the routine's last part still
    // run.
    Destroy(probe.Owner());
    co_await EndOfFrame{};
    trace.push_back("end of frame");
  });
  Take();
  engine.Frames();
  EXPECT_THAT(Take(), ElementsAre("a.start", "a.physics", "a.frame", "routine", "a.late",
                                  "end of frame", "a.disable", "a.destroy"));
}

TEST_F(Lifecycle, DeadHandlesTestFalseThrowAndAreNotRevivedByReuse) {
  Ref<Object> object = Object::Create("old");
  Ref<Probe> probe = object->AddChild("child").Add<Probe>(trace, "a");
  const Action callback(probe.Get(), [&] { trace.push_back("called"); });
  Destroy(object, 0.5f);
  Destroy(object, 2);
  engine.Wait(0.4);
  EXPECT_TRUE(object);
  engine.Wait(0.2);
  // New objects may get the storage of the dead ones; the old handles must not take them for their
  // own.
  Object::Create("new").AddChild("child").Add<Probe>(trace, "b");
  Take();

  EXPECT_FALSE(object);
  EXPECT_FALSE(probe);
  EXPECT_THROW(object->Name(), DeadReference);
  callback();
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Lifecycle, TheSoonestOfRepeatedDelayedDestroysWins) {
  for (const auto& [first, second] : {std::pair{0.5f, 2.0f}, {2.0f, 0.5f}, {0.5f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << first << " then " << second);
    Ref<Object> object = Object::Create("doomed");
    Destroy(object, first);
    Destroy(object, second);
    // 0.4 and 0.6 s lie on either side of 0.5, the sooner time in each pair.
    engine.Wait(0.4);
    EXPECT_TRUE(object);
    engine.Wait(0.2);
    EXPECT_FALSE(object);
  }
}

TEST_F(Lifecycle, AnyHookMayDestroyItsOwnObjectOrItsParent) {
  for (const char* hook :
       {"create", "enable", "start", "physics", "frame", "late", "disable", "destroy"}) {
    for (const bool wholeBranch : {false, true}) {
      SCOPED_TRACE(hook);
      Ref<Object> parent = Object::Create("parent");
      Ref<Object> child = parent->AddChild("child");
      // Holds the hooks back until both probes are set up; otherwise "create" would run before
      // `when` and `also` are filled in.
      Build([&] {
        auto& probe = child->Add<FrameProbe>(trace, "a");
        probe.when = hook;
        probe.also = [&] { DestroyNow(wholeBranch ? parent : child); };
        child->Add<FrameProbe>(trace, "b");
      });
      engine.Frames(3);
      // Brings on "disable" and "destroy" where the child is still alive; in the other cases the
      // handle is dead by now and this must do no harm.
      DestroyNow(child);
      EXPECT_EQ(bool(parent), !wholeBranch);
      EXPECT_EQ(std::ranges::count(trace, "a.destroy"), 1);
      // Depending on the hook, b may not have been created or enabled at all, so its counts are
      // compared with each other, not with 1.
      EXPECT_EQ(std::ranges::count(trace, "b.enable"), std::ranges::count(trace, "b.disable"));
      EXPECT_EQ(std::ranges::count(trace, "b.create"), std::ranges::count(trace, "b.destroy"));
      Take();
    }
  }
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  engine.log.ExpectException("FrameProbe::OnFrame on \"broken\": boom");
  auto& broken = Object::Create("broken").Add<FrameProbe>(trace, "a");
  broken.when = "frame";
  broken.also = [] { throw std::runtime_error("boom"); };
  Object::Create("sound").Add<FrameProbe>(trace, "b");
  engine.Frames();
  EXPECT_THAT(trace, testing::Contains("b.frame"));
}

TEST_F(Lifecycle, SceneLoadsAreDeferredJoinedAndSpareKeptObjectsAndAssets) {
  struct Counter : Asset {
    int builds = 0;
  };
  Scenes::Register("game", [&] {
    // Counts how often the scene is built, in an asset that must itself outlive the loads.
    ++Assets::Shared<Counter>("counter").builds;
    Object::Create("level").Add<Probe>(trace, "level");
  });
  const Ref<Object> kept = Object::Create("kept").KeepAcrossScenes().AddChild("child");
  Object::Create("old").Add<Probe>(trace, "old");
  engine.Frames();
  Take();

  const auto load = Scenes::Load("game");
  // The same scene by its index: joins the load that is pending instead of adding one.
  Scenes::Load(0);
  EXPECT_FALSE(Scenes::Load("nowhere"));
  EXPECT_THAT(trace, IsEmpty());
  engine.Frames(3);
  EXPECT_TRUE(load->IsDone());
  EXPECT_THAT(Take(), ElementsAre("old.disable", "old.destroy", "level.create", "level.enable",
                                  "level.start"));

  Scenes::Load(0);
  engine.Frames();
  EXPECT_TRUE(kept);
  // One build for the joined loads, one for the load just now.
  EXPECT_EQ(Assets::Find<Counter>()->builds, 2);
}

TEST_F(Lifecycle, PauseStopsAllButOverlaysAndTheTimeAwayIsReal) {
  Object::Create("app").Add<FrameProbe>(trace, "app");
  Object::Create("ad").MakeOverlay().AddChild("timer").Add<FrameProbe>(trace, "ad");
  engine.Frames();
  Take();
  const double gameTime = Time::Now();

  engine->Pause();
  // Pauses are counted: the hooks hear of the first alone, and the first Resume below changes
  // nothing yet.
  engine->Pause();
  engine.Frames();
  EXPECT_THAT(Take(), ElementsAre("app.pause", "ad.pause", "ad.frame", "ad.late"));
  engine.Wait(5);
  Take();
  engine->Resume();
  EXPECT_THAT(trace, IsEmpty());
  engine->Resume();
  EXPECT_THAT(Take(), ElementsAre("app.resume", "ad.resume"));

  engine.Frames();
  EXPECT_NEAR(Time::RealDelta(), 5, 0.1);
  // The five seconds away appear in real time, but game time moves on by one longest frame, so
  // nothing leaps ahead.
  EXPECT_NEAR(Time::Now() - gameTime, Time::kLongestFrame, 1e-6);
}

TEST_F(Lifecycle, SearchesDifferInWhetherTheySeeInactiveObjects) {
  Object& root = Object::Create("root");
  Object& hidden = root.AddChild("box").AddChild("hidden").SetTag("mark").SetActive(false);
  hidden.Add<Probe>(trace, "a");

  // A search by path from an object sees inactive children; the global ones skip them unless told
  // otherwise.
  EXPECT_EQ(root.FindChild("box/hidden").Get(), &hidden);
  EXPECT_TRUE(Find<Probe>(Search::IncludeInactive));
  EXPECT_FALSE(FindByName("hidden") || FindByName("box/hidden") || FindByTag("mark") ||
               Find<Probe>());
  hidden.SetActive(true);
  EXPECT_TRUE(FindByName("hidden") && FindByName("box/hidden") && FindByTag("mark") &&
              Find<Probe>());
}

TEST_F(Lifecycle, PosesFollowTheirParentsAndSurviveReparenting) {
  const auto expectNear = [](Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f)
        << actual.x << " " << actual.y << " " << actual.z;
  };
  Object& tower = Object::Create("tower").SetLocalScale(Vec3(2));
  Object& segment = tower.AddChild("layer").AddChild("segment").SetLocalPosition({0, 0, 4});
  expectNear(segment.Position(), {0, 0, 8});
  tower.Rotate({0, 90, 0});  // left-handed: z turns towards x
  expectNear(segment.Position(), {8, 0, 0});

  // The new parent is moved and turned, so the local pose must be worked out afresh for the world
  // pose to stay.
  segment.SetParent(
      Object::Create("debris").SetLocalPosition({1, 2, 3}).SetLocalEuler({10, 20, 30}));
  expectNear(segment.Position(), {8, 0, 0});
  expectNear(segment.Euler(), {0, 90, 0});
  expectNear(segment.WorldScale(), Vec3(2));
  expectNear(segment.Parent()->LocalEuler(), {10, 20, 30});
  EXPECT_THROW(segment.Parent()->SetParent(segment), std::logic_error);
}

}  // namespace
}  // namespace hx
