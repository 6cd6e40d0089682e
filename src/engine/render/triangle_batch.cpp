/*
 * Cuts convex polygons into loose triangles and groups them into draw calls. Only the last call
 * ever grows, so each call's vertices stay contiguous.
 */
#include "engine/render/triangle_batch.h"

namespace hx {

std::array<uint8_t, 4> TriangleBatch::Pack(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float value) {
    // Red 1 at alpha 0.5 gives 128. The fourth byte is then 128 for `Alpha` but 0 for `Additive`.
    return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Alpha ? 1 : 0)};
}

void TriangleBatch::Clear() {
  _vertices.clear();
  _calls.clear();
}

void TriangleBatch::AddPolygon(const Texture& texture, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  const auto slot = static_cast<float>(SlotFor(texture));
  // A fan around corner 0: four corners give 0 1 2 and 0 2 3, six vertices.
  for (size_t i = 2; i < corners.size(); ++i) {
    for (const size_t corner : {size_t{0}, i - 1, i}) {
      _vertices.push_back(corners[corner]);
      _vertices.back().textureSlot = slot;
    }
    _calls.back().vertexCount += 3;
  }
}

int TriangleBatch::SlotFor(const Texture& texture) {
  if (!_calls.empty()) {
    const Call& call = _calls.back();
    for (int slot = 0; slot < call.textureCount; ++slot) {
      if (call.textures[slot] == &texture) return slot;
    }
  }
  // A fifth texture opens a new call, even if an earlier call holds it, to keep the drawing order.
  if (_calls.empty() || _calls.back().textureCount == kTexturesPerCall) {
    _calls.push_back({.firstVertex = static_cast<int>(_vertices.size())});
  }
  Call& call = _calls.back();
  call.textures[call.textureCount] = &texture;
  return call.textureCount++;
}

}  // namespace hx
