#pragma once

#include <vector>

#include "engine/render/damage.h"
#include "engine/render/draw_queue.h"
#include "engine/render/lighting.h"
#include "engine/render/screen_batch.h"

namespace hx {

/// What the last picture was drawn from, so that a frame that would draw the same picture need not
/// be drawn, and one that differs in a few places need only be drawn there. Textures and meshes are
/// told apart by their uploads: one that the graphics card has not been given in its present state
/// always counts as a change of the whole screen.
class FrameRecord {
 public:
  /// Where a frame from these would look different from the recorded one, which it then becomes.
  /// `queue` is null when no camera draws.
  Damage Update(Vec2 screenSize, const DrawQueue* queue, const ScreenBatch& screen,
                bool isEverythingUploaded);
  /// Where on the screen each mesh of the last update may draw, in the order of its queue.
  const std::vector<Rect>& MeshAreas() const { return _meshAreas; }
  /// Makes the next frame count as a change, as when the window lost its picture.
  void Forget() { _isValid = false; }

 private:
  /// An upright box in the world.
  struct Box {
    Vec3 min;
    Vec3 max;
  };

  struct Scene {
    View view;
    Sky sky;
    BlobShadow shadow;
    Lighting lighting;
    std::vector<DrawQueue::MeshItem> meshes;
    /// Where each of those lies, worked out while its mesh was known to exist.
    std::vector<Box> meshBoxes;
    std::vector<TriangleBatch::Vertex> backQuads;
    std::vector<TriangleBatch::Call> backCalls;
    std::vector<TriangleBatch::Vertex> frontQuads;
    std::vector<TriangleBatch::Call> frontCalls;
  };

  static Box BoxOf(const DrawQueue::MeshItem& item);
  /// These project with the recorded view, which they are called only while the new one matches.
  void AddSceneChanges(const DrawQueue& queue, Damage& damage) const;
  void AddShadow(const BlobShadow& shadow, const std::vector<Box>& boxes, Damage& damage) const;
  void AddBox(const Box& box, Damage& damage) const;
  /// Where a box lies on the screen, by the recorded view; the whole screen where it reaches behind
  /// the eye.
  Rect AreaOf(const Box& box) const;

  bool _isValid = false;
  Vec2 _screenSize{0};
  bool _hasScene = false;
  Scene _scene;
  std::vector<Rect> _meshAreas;
  std::vector<TriangleBatch::Vertex> _screenVertices;
  std::vector<TriangleBatch::Call> _screenCalls;
};

}  // namespace hx
