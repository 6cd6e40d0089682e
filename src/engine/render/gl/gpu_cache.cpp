/*
 * Copies textures and meshes to the graphics card when they are bound and no current copy exists,
 * and frees copies that nobody uses any more. Each copy's names live in an entry shared between
 * the owner's ticket and the cache's list. The use count tells `Sweep` when the owner has let go,
 * and `isValid` tells the owner when the cache has gone. A texture is refreshed by its range of
 * stale rows, a mesh only as a whole.
 */
#include "engine/render/gl/gpu_cache.h"

#include <cstddef>
#include <utility>

#include "engine/render/gl/gl_context.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace hx {
namespace {

// One vertex as it lies in the buffer. The attribute calls in `Create` must match its members in
// type and number.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color;
};

bool IsUploaded(const GpuTicket& ticket) { return ticket.entry && ticket.entry->isValid; }

// A changed held size needs a new copy, as the old one's storage has the wrong size.
bool IsHeldPartUploaded(const Texture& texture, const GpuTicket& ticket) {
  return IsUploaded(ticket) && ticket.entry->width == texture.HeldWidth() &&
         ticket.entry->height == texture.HeldHeight();
}

// Lets a mesh leave out normals, coordinates or colours, or give fewer of them than it has
// vertices.
template <class T>
T ValueAt(const std::vector<T>& values, size_t index, T otherwise) {
  return index < values.size() ? values[index] : otherwise;
}

}  // namespace

// The attribute remembers the buffer bound now, and belongs to the vertex array bound now. The
// offset travels as a pointer because OpenGL's signature demands it.
void SetFloatAttribute(GLuint location, int floats, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

// Blending two levels of a tile doubles what it costs a software renderer.
GpuCache::GpuCache()
    : _tileFilter(GlContext::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) {}

GpuCache::~GpuCache() {
  // Tickets may hold entries for longer than the cache lives. The cleared flag makes a later cache
  // upload anew instead of using dead names.
  for (const auto& entry : _entries) entry->isValid = false;
}

bool GpuCache::IsCurrent(const Texture& texture) {
  return IsHeldPartUploaded(texture, texture._ticket) &&
         texture._firstStaleRow == texture._endStaleRow;
}

bool GpuCache::IsCurrent(const Mesh& mesh) { return IsUploaded(mesh._ticket); }

GpuTicket::Entry& GpuCache::Issue(GpuTicket& ticket) {
  // Replacing a ticket's entry gives up its hold on the old one, which the next `Sweep` then
  // frees.
  ticket.entry = _entries.emplace_back(std::make_shared<GpuTicket::Entry>());
  return *ticket.entry;
}

Vec2 GpuCache::UvScale(const Texture& texture) {
  return Vec2(texture.Width() / texture.HeldWidth(), texture.Height() / texture.HeldHeight());
}

// Also once a texture's held part has grown: the new copy is then filled from main memory.
void GpuCache::Create(const Texture& texture) {
  GpuTicket::Entry& entry = Issue(texture._ticket);
  const bool isTile = texture._use == Texture::Use::Tile;
  entry.width = texture.HeldWidth();
  entry.height = texture.HeldHeight();
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  // The filter must be set in either case: OpenGL's default one needs mipmaps, which only tiles
  // get.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isTile ? _tileFilter : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, isTile ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The storage is still empty, so every row is marked stale for `Bind` to fill.
  texture._firstStaleRow = 0;
  texture._endStaleRow = entry.height;
}

void GpuCache::Bind(const Texture& texture, int unit) {
  // Comes first, since `Create` binds the new texture too, and must do so in this unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!IsHeldPartUploaded(texture, texture._ticket)) Create(texture);
  const GpuTicket::Entry& entry = *texture._ticket.entry;
  glBindTexture(GL_TEXTURE_2D, entry.texture);

  // Read only after `Create`, which may have widened the range to all rows.
  const int first = std::exchange(texture._firstStaleRow, 0);
  const int end = std::exchange(texture._endStaleRow, 0);
  if (first == end) return;
  // Rows in main memory have the full width, though only the held part is sent. With 1024 pixels
  // per row, 256 of them held and row 10 the first stale one, reading starts at byte 40960 and
  // skips 768 pixels after each row.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, entry.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                  &texture.Pixels()[size_t{4} * first * texture.Width()]);
  // The setting outlasts the upload and would skew later ones.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // The smaller levels are made from the full one, so they follow each change of it.
  if (texture._use == Texture::Use::Tile) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuCache::Create(const Mesh& mesh) {
  std::vector<MeshVertex> vertices(mesh.vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.vertices[i], ValueAt(mesh.normals, i, kUp), ValueAt(mesh.uvs, i, Vec2(0)),
                   ValueAt(mesh.colors, i, kWhite)};
  }

  GpuTicket::Entry& entry = Issue(mesh._ticket);
  glGenVertexArrays(1, &entry.vertexArray);
  // Bound before the buffers, because it records the index buffer and the attributes set below.
  glBindVertexArray(entry.vertexArray);
  glGenBuffers(2, entry.buffers);
  glBindBuffer(GL_ARRAY_BUFFER, entry.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.triangles).size_bytes(),
               mesh.triangles.data(), GL_STATIC_DRAW);
  SetFloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  SetFloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  SetFloatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  SetFloatAttribute(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

void GpuCache::Bind(const Mesh& mesh) {
  if (!IsUploaded(mesh._ticket)) Create(mesh);
  glBindVertexArray(mesh._ticket.entry->vertexArray);
}

void GpuCache::Sweep() {
  std::erase_if(_entries, [](const std::shared_ptr<GpuTicket::Entry>& entry) {
    // A count of one means that only this list still holds the entry. Names that are 0 are ignored
    // by the deletions, so textures and meshes need no separate paths.
    if (entry.use_count() > 1) return false;
    glDeleteTextures(1, &entry->texture);
    glDeleteVertexArrays(1, &entry->vertexArray);
    glDeleteBuffers(2, entry->buffers);
    return true;
  });
}

}  // namespace hx
