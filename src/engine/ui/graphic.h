#pragma once

#include <memory>

#include "base/color.h"
#include "engine/ui/layout.h"

namespace hx {

class ScreenBatch;
class UiMesh;

/// Something that a canvas draws in a rectangle, and that the pointer can hit.
class Graphic : public UiComponent, public LayoutSource {
 public:
  ~Graphic() override;

  Color GetColor() const { return _color; }
  Graphic& SetColor(Color color);
  Graphic& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }
  /// Multiplies the colour without changing it; controls show their state with it.
  void SetTint(Color tint) { _tint = tint; }

  /// Whether it stops the pointer, however transparent it is. Images do at first, labels do not.
  bool IsRaycastTarget() const { return _raycastTarget; }
  Graphic& SetRaycastTarget(bool target);
  /// Negative values make the area that can be hit larger than the rectangle.
  Padding raycastPadding;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Graphic(bool raycastTarget);

  /// Makes the triangles, in the object's own units. Only called when something is drawn.
  virtual void BuildMesh(UiMesh& mesh) const = 0;
  void MarkMeshDirty() { _meshIsStale = true; }

 private:
  friend class UiSystem;
  void Paint(ScreenBatch& batch, const Rect& clip, float alpha, float canvasScale);

  Color _color;
  Color _tint;
  bool _raycastTarget;
  bool _meshIsStale = true;
  std::unique_ptr<UiMesh> _mesh;
};

}  // namespace hx
