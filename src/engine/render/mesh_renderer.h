#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hx {

/// Shows a lit mesh at its object's pose. Without a mesh or a material it shows nothing.
class MeshRenderer final : public Drawable {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, Ref<Material> material) : mesh(std::move(mesh)), material(material) {}

  void Draw(DrawQueue& queue) override;

  MeshPtr mesh;
  Ref<Material> material;
};

}  // namespace hx
