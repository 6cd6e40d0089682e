#pragma once

#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/lighting.h"
#include "engine/render/screen_batch.h"

namespace hx {

/// What the last picture was drawn from, so that a frame that would draw the same picture need not
/// be drawn. Textures and meshes are told apart by their uploads: one that the graphics card has
/// not been given in its present state always counts as a change.
class FrameRecord {
 public:
  /// Whether a frame from these would look different from the recorded one, which it then becomes.
  /// `queue` is null when no camera draws.
  bool Update(Vec2 screenSize, const DrawQueue* queue, const ScreenBatch& screen,
              bool isEverythingUploaded);
  /// Makes the next frame count as a change, as when the window lost its picture.
  void Forget() { _isValid = false; }

 private:
  struct Scene {
    View view;
    Sky sky;
    BlobShadow shadow;
    Lighting lighting;
    std::vector<DrawQueue::MeshItem> meshes;
    std::vector<TriangleBatch::Vertex> backQuads;
    std::vector<TriangleBatch::Call> backCalls;
    std::vector<TriangleBatch::Vertex> frontQuads;
    std::vector<TriangleBatch::Call> frontCalls;
  };

  bool _isValid = false;
  Vec2 _screenSize{0};
  bool _hasScene = false;
  Scene _scene;
  std::vector<TriangleBatch::Vertex> _screenVertices;
  std::vector<TriangleBatch::Call> _screenCalls;
};

}  // namespace hx
