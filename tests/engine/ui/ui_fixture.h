#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/screen_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/test_engine.h"

namespace hx::test {

MATCHER_P4(IsRect, x, y, width, height, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
  return glm::length(Vec4(arg.x - x, arg.y - y, arg.width - width, arg.height - height)) < 0.05f;
}

/// A screen of 540 by 960 with one canvas, whose units are pixels.
class UiTest : public testing::Test {
 protected:
  UiTest() : root(UiRect::Of(Object::Create("Canvas"))), canvas(root.Add<Canvas>()) {}

  /// An image that stops the pointer, placed from its parent's lower left corner.
  static UiRect& Box(UiRect& parent, Rect rect, std::string name = "Box") {
    UiRect& box = parent.AddChild(std::move(name));
    box.Place(Align::BottomLeft, rect.Min(), rect.Size()).Add<Image>();
    return box;
  }

  void Press(Vec2 at) { Feed(&Input::FeedPress, at); }
  void Move(Vec2 to) { Feed(&Input::FeedMove, to); }
  void Release(Vec2 at) { Feed(&Input::FeedRelease, at); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

  /// The corners of the triangles that a renderer would be given.
  std::span<const TriangleBatch::Vertex> Paint() {
    engine.Frames();
    _batch.Clear();
    ScreenBatch::Painting().Raise(_batch);
    return _batch.Triangles().Vertices();
  }

  TestEngine engine;
  UiRect& root;
  Canvas& canvas;

 private:
  void Feed(void (Input::*feed)(Vec2), Vec2 position) {
    (Engine::Use<Input>().*feed)(position);
    engine.Frames();
  }

  ScreenBatch _batch;
};

}  // namespace hx::test
