#include "engine/render/frame_record.h"

#include <algorithm>
#include <cstring>

namespace hx {
namespace {

using Vertex = TriangleBatch::Vertex;
using Call = TriangleBatch::Call;
using MeshItem = DrawQueue::MeshItem;

bool operator==(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color &&
         a.textureSlot == b.textureSlot;
}
bool operator==(const Call& a, const Call& b) {
  return a.textures == b.textures && a.textureCount == b.textureCount &&
         a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount;
}
bool operator==(const MeshItem& a, const MeshItem& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.world == b.world && a.color == b.color &&
         a.specular == b.specular && a.emission == b.emission;
}
bool operator==(const Sky& a, const Sky& b) {
  return a.top == b.top && a.middle == b.middle && a.bottom == b.bottom;
}
bool operator==(const BlobShadow& a, const BlobShadow& b) {
  return a.source == b.source && a.radius == b.radius && a.reach == b.reach &&
         a.darkness == b.darkness;
}
bool operator==(const Lighting& a, const Lighting& b) {
  return a.ambient == b.ambient && a.sun == b.sun && a.towardsSun == b.towardsSun &&
         a.hazeStart == b.hazeStart && a.hazePerUnit == b.hazePerUnit;
}
bool operator==(const View& a, const View& b) {
  return a.eye == b.eye && a.worldToClip == b.worldToClip && a.viewport == b.viewport;
}

/// Copies `from` over `to`, and tells whether they differed.
template <class T>
bool Keep(std::vector<T>& to, std::span<const T> from) {
  const bool isSame = std::ranges::equal(to, from, [](const T& a, const T& b) { return a == b; });
  if (!isSame) to.assign(from.begin(), from.end());
  return !isSame;
}

template <class T>
bool Keep(T& to, const T& from) {
  if (to == from) return false;
  to = from;
  return true;
}

}  // namespace

bool FrameRecord::Update(Vec2 screenSize, const DrawQueue* queue, const ScreenBatch& screen,
                         bool isEverythingUploaded) {
  // Every part is compared and kept, so that the record is whole whatever differed.
  bool changed = !std::exchange(_isValid, true) || !isEverythingUploaded;
  changed |= Keep(_screenSize, screenSize);
  changed |= Keep(_hasScene, queue != nullptr);
  if (queue) {
    changed |= Keep(_scene.view, queue->GetView());
    changed |= Keep(_scene.sky, queue->sky);
    changed |= Keep(_scene.shadow, queue->shadow);
    changed |= Keep(_scene.lighting, Lighting::Current());
    changed |= Keep(_scene.meshes, queue->Meshes());
    changed |= Keep(_scene.backQuads, queue->BackQuads().Vertices());
    changed |= Keep(_scene.backCalls, queue->BackQuads().Calls());
    changed |= Keep(_scene.frontQuads, queue->FrontQuads().Vertices());
    changed |= Keep(_scene.frontCalls, queue->FrontQuads().Calls());
  }
  changed |= Keep(_screenVertices, screen.Triangles().Vertices());
  changed |= Keep(_screenCalls, screen.Triangles().Calls());
  return changed;
}

}  // namespace hx
