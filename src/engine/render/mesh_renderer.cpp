/*
 * Queues the mesh with its object's current world matrix each time it is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/object.h"

namespace hx {

void MeshRenderer::Draw(DrawQueue& queue) {
  if (mesh && material) queue.AddMesh(*mesh, *material, Owner().WorldMatrix());
}

}  // namespace hx
