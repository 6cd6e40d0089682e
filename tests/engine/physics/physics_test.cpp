/*
 * Drops a ball onto tower layers, triggers and a slab, and checks where it ends up and which
 * colliders it reports. The ball can move only along y, on the line x = 0, z = -8, so the segment
 * it must hit is known beforehand. A Recorder on the ball notes the names in order, and Drop
 * readies both for another run.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/rigid_body.h"
#include "support/test_engine.h"

namespace hx {
namespace {

constexpr float kRadius = 0.9f;

struct Recorder final : Component, ContactListener {
  void OnContact(const Collision& collision) override {
    // Name and height are taken before `onContact`, which may destroy the collider.
    heard.push_back(collision.collider->Owner().Name());
    heightAtContact = Owner().Position().y;
    onContact(collision);
  }
  void OnTrigger(Collider& trigger) override { heard.push_back(trigger.Owner().Name()); }

  std::vector<std::string> heard;
  float heightAtContact = 0;
  Callback<void(const Collision&)> onContact;
};

class PhysicsTest : public testing::Test {
 protected:
  using Names = std::vector<std::string>;

  PhysicsTest() {
    Physics::SetGravity({0, -120, 0});
    ball.SetLocalScale(Vec3(2 * kRadius));
    ball.Add<SphereCollider>().material = material;
    body.freeAxes = {0, 1, 0};
  }

  /// Twelfths of a disc without thickness at height `y`; number 0 is centred on the ball's line.
  Object& AddLayer(float y, int segments = 12) {
    // A wedge of 30 degrees about the layer's axis, reaching 12 units out from the centre and so
    // past the ball's line at 8.
    const Vec3 corners[] = {{0, 0, 0},
                            FromEuler({0, -15, 0}) * Vec3(0, 0, -12),
                            FromEuler({0, 15, 0}) * Vec3(0, 0, -12)};
    const uint32_t indices[] = {0, 1, 2};
    const auto mesh = std::make_shared<CollisionMesh>(corners, indices);
    Object& layer = tower.AddChild("layer").SetLocalPosition({0, y, 0});
    for (int i = 0; i < segments; ++i) {
      layer.AddChild(std::to_string(i))
          .SetLocalEuler({0, 30.0f * i, 0})
          .Add<MeshCollider>()
          .SetMesh(mesh);
    }
    return layer;
  }

  void Drop(float y, float speed = 0) {
    // Becoming kinematic for a moment ends the contact the body rests in, so the next landing is
    // reported anew.
    body.SetKinematic(true);
    body.SetKinematic(false);
    ball.SetPosition({0, y, -8});
    body.SetVelocity({0, -speed, 0});
    recorder.heard.clear();
  }

  test::TestEngine engine;
  std::shared_ptr<PhysicsMaterial> material = std::make_shared<PhysicsMaterial>();
  Object& tower = Object::Create("tower");
  Object& ball = Object::Create("ball");
  RigidBody& body = ball.Add<RigidBody>();
  Recorder& recorder = ball.Add<Recorder>();
};

TEST_F(PhysicsTest, EveryFastDropOnATurningLayerIsExactlyOneContact) {
  constexpr float kFloor = -3000;  // as far down as the tallest tower, where floats are coarse
  AddLayer(kFloor);
  material->bounciness = 0.9f;
  for (int drop = 0; drop < 2000; ++drop) {
    // At 300 units a second the ball covers 5 units in a frame, so comparing only its places
    // before and after would miss a disc without thickness.
    const float speed = Random::Range(40.0f, 300.0f);
    const float turn = Random::Range(-25.0f, 25.0f);
    Drop(kFloor + Random::Range(1.0f, 12.0f), speed);
    for (int frame = 0; frame < 24; ++frame) {
      tower.Rotate({0, turn, 0});
      engine.Frames();
      ASSERT_GT(ball.Position().y, kFloor + kRadius - 0.01f) << "at " << speed;
    }
    ASSERT_EQ(recorder.heard.size(), 1u) << "at " << speed;
    ASSERT_NEAR(recorder.heightAtContact, kFloor + kRadius, 0.01f);
  }
}

TEST_F(PhysicsTest, CollidersFollowTheirParentsAndTheirSwitches) {
  Object& upper = AddLayer(0, 1);
  AddLayer(-15);
  const auto landsAt = [&] {
    Drop(5, 100);
    engine.Wait(0.5);
    return std::round(ball.Position().y - kRadius);
  };
  EXPECT_EQ(landsAt(), 0);
  // Turns the upper layer's single segment away; below, segment 9 at 270 degrees comes round to
  // 360, under the ball.
  tower.SetLocalEuler({0, 90, 0});
  EXPECT_EQ(landsAt(), -15);
  EXPECT_EQ(recorder.heard, Names{"9"});

  Object& segment = upper.Child(0).SetLocalEuler({0, -90, 0});
  EXPECT_EQ(landsAt(), 0);
  // The segment keeps its place in the world, and no longer goes down with the layer.
  segment.SetParent(Object::Create("debris"));
  DestroyNow(upper);
  EXPECT_EQ(landsAt(), 0);
  segment.Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(landsAt(), -15);
}

TEST_F(PhysicsTest, ARestingBallIsReportedOnceAndAgainAfterBeingKinematic) {
  AddLayer(0);
  Drop(3);
  engine.Wait(2);
  EXPECT_EQ(recorder.heard.size(), 1u);

  body.SetKinematic(true);
  // Must have no effect: kept until the release, it would have the ball 60 * 0.2 - 60 * 0.04 = 9.6
  // units up at the check.
  body.SetVelocity({0, 60, 0});
  engine.Wait(0.2);
  body.SetKinematic(false);
  engine.Wait(0.2);
  EXPECT_NEAR(ball.Position().y, kRadius, 0.01f);
  EXPECT_EQ(recorder.heard.size(), 2u);
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatWasHit) {
  AddLayer(0);
  AddLayer(-15);
  recorder.onContact = [](const Collision& hit) { DestroyNow(hit.collider->Owner().Parent()); };
  Drop(5, 200);
  engine.Wait(1);
  EXPECT_EQ(recorder.heard, (Names{"0", "0"}));
  EXPECT_LT(ball.Position().y, -16);
}

TEST_F(PhysicsTest, TriggersOnTheWayAreReportedInOrderAndStopNothing) {
  AddLayer(0);
  // The ball passes both upper boxes within 0.02 s, so hits found together must be sorted along
  // its way, not by creation.
  for (const auto& [name, y] : {std::pair{"below", -2.0f}, {"low", 2.5f}, {"high", 4.0f}}) {
    tower.AddChild(name).SetPosition({0, y, -8}).Add<BoxCollider>().SetBox({1, 0.1f, 1}).isTrigger =
        true;
  }
  Drop(6, 300);
  engine.Wait(0.5);
  EXPECT_EQ(recorder.heard, (Names{"high", "low", "0"}));
}

TEST_F(PhysicsTest, ASegmentThatSweepsInFromTheSideDoesNotTrapTheBall) {
  // Two faces 1.5 apart; the ball starts with its centre 0.5 below the upper one, already
  // overlapping it, and must fall out below with one report.
  const Vec3 faces[] = {{-9, 0, 0},     {9, 0, 0},     {0, 0, -20},
                        {-9, -1.5f, 0}, {9, -1.5f, 0}, {0, -1.5f, -20}};
  const uint32_t indices[] = {0, 1, 2, 3, 4, 5};
  tower.AddChild("slab").Add<MeshCollider>().SetMesh(
      std::make_shared<CollisionMesh>(faces, indices));
  Drop(-0.5f);
  engine.Wait(0.5);
  EXPECT_EQ(recorder.heard, Names{"slab"});
  EXPECT_LT(ball.Position().y, -5);
}

TEST_F(PhysicsTest, DragLimitsTheFallAndEveryFrameShowsAnEvenMove) {
  body.drag = 2.5f;
  Drop(0);
  engine.Wait(5);
  // Each step of 0.02 s gives v = (v + 120 * 0.02) * (1 - 2.5 * 0.02), which settles at 45.6, or
  // 0.76 a frame. Steps and frames do not coincide, so an even move needs positions between steps.
  constexpr float kTerminalSpeed = 120 * (1 - 2.5f * 0.02f) / 2.5f;
  for (int frame = 0; frame < 12; ++frame) {
    const float before = ball.Position().y;
    engine.Frames();
    EXPECT_NEAR(before - ball.Position().y, kTerminalSpeed / 60, 0.005f);
  }
}

}  // namespace
}  // namespace hx
