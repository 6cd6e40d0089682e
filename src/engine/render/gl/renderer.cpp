/*
 * Builds a frame in two layers: the main camera's queue of meshes and quads, then the screen batch
 * over it. `DrawFrame` first collects both, has `_record` compare them with what was drawn before,
 * and then runs `DrawPicture` once for the whole screen or once for each changed part under a
 * scissor. Within the scene the order is solids, sky, then see-through things, which blending and
 * the depth buffer rely on. GL state carries over between these steps, so each one sets what the
 * one before may have left otherwise.
 */
#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"

namespace hx {
namespace {

using MeshItem = DrawQueue::MeshItem;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void SetViewport(Rect pixels) {
  glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y),
             static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
}

Rect WholeScreen() { return Rect::FromCorners({0, 0}, Screen::Current().Size()); }

// Replaces the buffer's whole store, so that the driver need not wait for draws that still read
// the old one. The buffer keeps its name, so attribute pointers set earlier stay valid, and it is
// left bound to GL_ARRAY_BUFFER.
template <class T>
void Stream(GLuint buffer, std::span<const T> items) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, items.size_bytes(), items.data(), GL_STREAM_DRAW);
}

/// Attributes 4 to 10 are an item's matrix and its three colours, which lie side by side.
void PointAtInstances(size_t firstItem) {
  // Four matrix columns and two colours come before `emission`, which makes it the seventh `Vec4`
  // in a row. Moving a field in `MeshItem` breaks the build here instead of the picture.
  static_assert(offsetof(MeshItem, emission) - offsetof(MeshItem, world) == 6 * sizeof(Vec4));
  // OpenGL ES 3.0 has no first instance for a draw call, so the run's start goes into the
  // pointers. For a run from item 5, column 2 starts five items and two `Vec4` past the first
  // item's matrix.
  const size_t start = firstItem * sizeof(MeshItem) + offsetof(MeshItem, world);
  for (GLuint column = 0; column < 7; ++column) {
    SetFloatAttribute(4 + column, 4, sizeof(MeshItem), start + column * sizeof(Vec4));
    // Steps once per instance and not per vertex. Pointer and divisor are kept in the vertex array
    // bound at the time, so the mesh's own must be bound before.
    glVertexAttribDivisor(4 + column, 1);
  }
}

}  // namespace

Renderer::Renderer(int maxScenePixels) : _maxScenePixels(maxScenePixels) {
  using Vertex = TriangleBatch::Vertex;
  glGenBuffers(1, &_instances);
  glGenBuffers(1, &_batchVertices);
  glGenVertexArrays(1, &_batchArray);
  glBindVertexArray(_batchArray);
  glBindBuffer(GL_ARRAY_BUFFER, _batchVertices);
  SetFloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  SetFloatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
  glEnableVertexAttribArray(2);
  // Colour bytes are normalised: 255 reaches the shader as 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  SetFloatAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, textureSlot));

  // Expects colours already multiplied by their alpha: (0.5, 0, 0, 0.5) over white gives (1, 0.5,
  // 0.5). A colour with alpha 0 adds light. Blending is only switched on and off later, never set
  // up again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Lets a fragment at the far plane pass where the depth is still the cleared 1, which the
  // default GL_LESS would refuse.
  glDepthFunc(GL_LEQUAL);
  // Meshes wind their fronts clockwise, against GL's default; without this `DrawMeshes` would cull
  // the fronts.
  glFrontFace(GL_CW);
}

FrameStats Renderer::DrawFrame(Redraw redraw) {
  const Ref<Camera> camera = Camera::Main();
  _hasScene = static_cast<bool>(camera);
  if (_hasScene) _queue.Collect(camera->GetView(), camera->background);
  _screen.Clear();
  ScreenBatch::Painting().Raise(_screen);
  _cache.Sweep();
  // Must come before any drawing, since `DrawMeshes` looks up `_record.MeshAreas()` by this
  // frame's item numbers. It runs for `Redraw::Always` too, so that the record follows every
  // frame.
  const Damage damage = _record.Update(Screen::Current().Size(), _hasScene ? &_queue : nullptr,
                                       _screen, IsEverythingUploaded());
  if (!damage && redraw != Redraw::Always) return {.isDrawn = false};

  _stats = {};
  // A stretched scene would need its parts found at its own size; it is drawn whole.
  const bool isStretched = _hasScene && IsSceneStretched();
  if (redraw != Redraw::ChangedParts || damage.IsWhole() || !damage || isStretched) {
    DrawPicture();
    return _stats;
  }
  // Each part is drawn from scratch, so that parts that overlap are drawn alike.
  glEnable(GL_SCISSOR_TEST);
  // `_stats` was cleared once for the frame, so the draw calls and triangles of all parts add up.
  _stats.parts = static_cast<int>(damage.Areas().size());
  for (const Rect& part : damage.Areas()) {
    // The scissor bounds `glClear` as well as drawing, so the clears in `DrawPicture` and
    // `DrawScene` leave the rest of the screen standing.
    glScissor(static_cast<GLint>(part.x), static_cast<GLint>(part.y),
              static_cast<GLsizei>(part.width), static_cast<GLsizei>(part.height));
    _part = part;
    DrawPicture();
  }
  // A part left set would make the next whole frame skip meshes outside it, and a scissor left on
  // would clip later clears and copies.
  _part.reset();
  glDisable(GL_SCISSOR_TEST);
  return _stats;
}

void Renderer::DrawPicture() {
  GLint screenBuffer = 0;
  // A stretched scene binds a target of its own, so the caller's frame buffer is noted for
  // `Stretch` to return to.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screenBuffer);
  // `DrawScene` leaves depth writes off, and `glClear` obeys that mask: without this line the
  // depth of the picture before would stay.
  glDepthMask(GL_TRUE);
  if (_hasScene) {
    DrawScene(static_cast<GLuint>(screenBuffer));
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  const Rect screen = WholeScreen();
  SetViewport(screen);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Screen batch positions are in pixels from the bottom left. With the depth test off, later
  // triangles cover earlier ones.
  DrawTriangles(_screen.Triangles(), glm::ortho(0.0f, screen.width, 0.0f, screen.height));
}

// A limit of 0 turns stretching off. With 518400 pixels, a 1080x1920 screen (2073600) is
// stretched, while 540x960 meets the limit exactly and is not.
bool Renderer::IsSceneStretched() const {
  const Vec2 size = Screen::Current().Size();
  return _maxScenePixels > 0 && size.x * size.y > static_cast<float>(_maxScenePixels);
}

bool Renderer::IsEverythingUploaded() const {
  const auto isCurrent = [](const TriangleBatch& batch) {
    return std::ranges::all_of(batch.Calls(), [](const TriangleBatch::Call& call) {
      // Only the first `textureCount` entries are looked at, as in `DrawTriangles`.
      return std::all_of(call.textures.begin(), call.textures.begin() + call.textureCount,
                         [](const Texture* texture) { return GpuCache::IsCurrent(*texture); });
    });
  };
  if (!isCurrent(_screen.Triangles())) return false;
  // Without a camera `_queue` was not collected this frame and may still hold an earlier one's
  // items.
  if (!_hasScene) return true;
  return isCurrent(_queue.BackQuads()) && isCurrent(_queue.FrontQuads()) &&
         std::ranges::all_of(_queue.Meshes(), [](const MeshItem& item) {
           return GpuCache::IsCurrent(*item.mesh) &&
                  (!item.texture || GpuCache::IsCurrent(*item.texture));
         });
}

void Renderer::DrawScene(GLuint screenBuffer) {
  const View& view = _queue.GetView();
  const std::span<const MeshItem> meshes = _queue.Meshes();
  // Relies on the queue listing solids before see-through items. If the first see-through one is
  // item 4 of 7, items 0 to 3 are drawn before the sky and 4 to 6 after it; if there is none, the
  // second `DrawMeshes` gets an empty range.
  const size_t solids = std::ranges::find_if(meshes, &MeshItem::IsSeeThrough) - meshes.begin();
  // One upload serves both `DrawMeshes` calls, which find their items by their place in the whole
  // list.
  Stream(_instances, meshes);

  const Vec2 size = Screen::Current().Size();
  const float pixels = size.x * size.y;
  const bool isStretched = IsSceneStretched();
  // Both sides shrink by the square root of the pixel ratio, which keeps the shape: for 1080x1920
  // and a limit of 518400 that is the root of 0.25, so 540x960.
  const Vec2 drawn =
      isStretched ? glm::round(size * std::sqrt(static_cast<float>(_maxScenePixels) / pixels))
                  : size;
  if (isStretched) {
    if (!_sceneTarget) _sceneTarget.emplace(/*isMultisampled=*/false, /*isSampled=*/true);
    _sceneTarget->Bind(static_cast<int>(drawn.x), static_cast<int>(drawn.y));
  }
  // Only the depth: the sky fills every pixel that the rest leaves, and a stretched scene then
  // covers the whole screen. A software renderer pays for each pixel that it clears.
  glClear(GL_DEPTH_BUFFER_BIT);
  // The camera's viewport is in screen pixels and has to shrink with the target.
  const Vec2 scale = drawn / size;
  const Rect viewport = Rect::FromCorners(view.viewport.Min() * scale, view.viewport.Max() * scale);

  SetViewport(viewport);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  DrawMeshes(0, solids);

  // The sky comes after the solids, so that only the pixels left over are filled.
  glDepthMask(GL_FALSE);
  // The sky fills the whole target, also outside the camera's viewport.
  SetViewport(Rect::FromCorners({0, 0}, drawn));
  DrawSky();

  SetViewport(viewport);
  glEnable(GL_BLEND);
  // Depth is still tested but no longer written: solids hide these, while among themselves they
  // blend in the order drawn.
  DrawTriangles(_queue.BackQuads(), view.worldToClip);
  DrawMeshes(solids, meshes.size());
  DrawTriangles(_queue.FrontQuads(), view.worldToClip);
  if (isStretched) {
    Stretch(screenBuffer);
  }
}

// A drawn triangle costs a software renderer less than a copy between frame buffers, and
// filters alike.
void Renderer::Stretch(GLuint screenBuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, screenBuffer);
  SetViewport(WholeScreen());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  _stretchShader.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _sceneTarget->ColorTexture());
  // No vertex buffer is set up for this draw, as in `DrawSky`: the vertex shader has to make the
  // three corners itself.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  Count(3);
}

void Renderer::DrawSky() {
  const Vec3 colors[] = {Rgb(_queue.sky.top), Rgb(_queue.sky.middle), Rgb(_queue.sky.bottom)};
  _skyShader.Use();
  _skyShader.Set("skyColors", colors);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  Count(3);
}

void Renderer::UseMeshShader(bool isTextured) {
  const Lighting& lighting = Lighting::Current();
  const BlobShadow& shadow = _queue.shadow;
  // False picks the shader built for no texture, true the one for a single texture.
  Shader& shader = _meshShaders[isTextured];
  shader.Use();
  shader.Set("worldToClip", _queue.GetView().worldToClip);
  shader.Set("eye", _queue.GetView().eye);
  shader.Set("ambient", Rgb(lighting.ambient));
  shader.Set("sun", Rgb(lighting.sun));
  // Any length will do but zero, which cannot be normalised.
  shader.Set("towardsSun", glm::normalize(lighting.towardsSun));
  shader.Set("haze", Vec2(lighting.hazeStart, lighting.hazePerUnit));
  // Far meshes fade to the sky's bottom colour, so that they merge with it.
  shader.Set("hazeColor", Rgb(_queue.sky.bottom));
  shader.Set("shadowSource", Vec4(shadow.source, shadow.radius));
  shader.Set("shadowFall", Vec2(shadow.reach, shadow.darkness));
}

// Merges neighbours only, so the queue's order is kept: items with meshes A, A, B, A take three
// calls. An item outside the part being drawn also ends a run, because one call draws consecutive
// instances.
void Renderer::DrawMeshes(size_t first, size_t end) {
  const std::span<const MeshItem> items = _queue.Meshes();
  glEnable(GL_CULL_FACE);
  const auto isSeen = [this](size_t item) {
    return !_part || _part->Overlaps(_record.MeshAreas()[item]);
  };
  // Empty at first, which equals neither true nor false, so the first run always sets up a shader.
  std::optional<bool> isShaderTextured;
  for (size_t start = first, stop = first; start < end; start = stop) {
    if (!isSeen(start)) {
      stop = start + 1;
      continue;
    }
    const MeshItem& item = items[start];
    // `stop` begins at `start`, which matches itself, so a run has at least one item and the outer
    // loop moves on.
    while (stop < end && items[stop].mesh == item.mesh && items[stop].texture == item.texture &&
           isSeen(stop)) {
      ++stop;
    }
    if (isShaderTextured != (item.texture != nullptr)) {
      isShaderTextured = item.texture != nullptr;
      UseMeshShader(*isShaderTextured);
    }
    if (item.texture) {
      _cache.Bind(*item.texture, 0);
      // Set for each textured run, since the scale belongs to the texture. `UseMeshShader` has
      // made this shader the current one by now.
      _meshShaders[1].Set("uvScale", GpuCache::UvScale(*item.texture));
    }
    _cache.Bind(*item.mesh);
    // Attribute pointers take the buffer bound at this moment, and binding the mesh may have left
    // another one bound.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    PointAtInstances(start);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->triangles.size()),
                            GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(stop - start));
    Count(item.mesh->triangles.size() * (stop - start));
  }
  // Quads must show from both sides: a particle's flutter, for one, mirrors its sprite and so
  // turns its winding round.
  glDisable(GL_CULL_FACE);
}

void Renderer::DrawTriangles(const TriangleBatch& batch, const Mat4& toClip) {
  if (batch.Calls().empty()) return;
  glBindVertexArray(_batchArray);
  Stream(_batchVertices, batch.Vertices());
  for (const TriangleBatch::Call& call : batch.Calls()) {
    // A call needs one to four textures; with three it takes the shader at index 2, built with
    // TEXTURES 3.
    Shader& shader = _batchShaders[call.textureCount - 1];
    shader.Use();
    shader.Set("worldToClip", toClip);
    std::array<Vec2, TriangleBatch::kTexturesPerCall> uvScales;
    for (int unit = 0; unit < call.textureCount; ++unit) {
      // The unit is also the index in the shader's `textures` array, as `Shader::Link` set it up.
      _cache.Bind(*call.textures[unit], unit);
      uvScales[unit] = GpuCache::UvScale(*call.textures[unit]);
    }
    // Entries past `textureCount` were never filled in, so they are left out.
    shader.Set("uvScales", std::span(uvScales).first(call.textureCount));
    glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
    Count(call.vertexCount);
  }
}

// Called once per draw call, with the vertices of all its instances: a mesh of 36 indices drawn 10
// times adds one call and 120 triangles.
void Renderer::Count(size_t vertices) {
  ++_stats.drawCalls;
  _stats.triangles += static_cast<int>(vertices / 3);
}

}  // namespace hx
