#include "engine/render/frame_record.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "support/test_engine.h"

namespace hx {
namespace {

/// A square in front of a camera and one rectangle over it, as a frame would be made of them; the
/// textures count as uploaded unless a case says otherwise.
class Frames : public testing::Test {
 protected:
  Frames() {
    Mesh mesh;
    mesh.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    square.Add<MeshRenderer>(std::make_shared<Mesh>(mesh),
                             Assets::Shared<Material>("paint", [](Material&) {}));
  }

  Damage Update(bool isUploaded = true) {
    queue.Collect(camera.GetView(), kBlack);
    batch.Clear();
    batch.AddRect(rect, {}, color);
    return record.Update(Screen::Current().Size(), &queue, batch, isUploaded);
  }

  test::TestEngine engine;
  Camera& camera = Object::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
  Object& square = Object::Create("square");
  Rect rect{10, 10, 20, 20};
  Color color = kWhite;
  DrawQueue queue;
  ScreenBatch batch;
  FrameRecord record;
};

TEST_F(Frames, OnlyOneThatLooksDifferentCountsAsChanged) {
  EXPECT_TRUE(Update()) << "the first frame";
  EXPECT_FALSE(Update());

  // What changes in places names the pixels, before and after, that must be drawn anew.
  struct Change {
    const char* what;
    std::function<void()> make;
    std::vector<Vec2> inParts;  // empty for the whole screen
  };
  // Near the lower edge of the square before it moves up, and near its upper edge after: each
  // inside one of the two only.
  const Vec2 oldEdge(camera.WorldToScreen({0, -0.9f, 0}));
  const Vec2 newEdge(camera.WorldToScreen({0, 1.9f, 0}));
  const Change changes[]{
      {"a moved mesh",
       [&] {
         square.SetPosition({0, 1, 0});
       },
       {oldEdge, newEdge}},
      {"a moved camera",
       [&] {
         camera.Owner().SetPosition({0, 0, -11});
       },
       {}},
      {"a hidden mesh", [&] { square.SetActive(false); }, {}},
      {"a moved rectangle", [&] { rect.x = 11; }, {{10, 10}, {30.5f, 29.5f}}},
      {"a new colour", [&] { color = kBlack.WithAlpha(0.5f); }, {{11, 10}, {30.5f, 29.5f}}},
      {"a new screen size", [&] { Screen::Current().width += 10; }, {}},
      {"new light", [&] { Lighting::Current().sun = kBlack; }, {}},
  };
  for (const Change& change : changes) {
    change.make();
    const Damage damage = Update();
    ASSERT_TRUE(damage) << change.what;
    EXPECT_EQ(damage.IsWhole(), change.inParts.empty()) << change.what;
    for (const Vec2& pixel : change.inParts) {
      EXPECT_TRUE(std::ranges::any_of(damage.Areas(), [&](const Rect& part) {
        return part.Contains(pixel);
      })) << change.what;
    }
    EXPECT_FALSE(Update()) << change.what << ", once it stands";
  }

  EXPECT_TRUE(Update(/*isUploaded=*/false)) << "a texture or mesh not yet on the card";
  record.Forget();
  EXPECT_TRUE(Update()) << "a lost picture";
  EXPECT_FALSE(Update());
}

}  // namespace
}  // namespace hx
