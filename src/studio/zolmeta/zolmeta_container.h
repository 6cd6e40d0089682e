#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "studio/zolmeta/loadable_scene_object.h"

namespace TarsenSDK::Zolmeta {

/// The canvas that hosts the booster's popups, over the game or, in camera mode, in its UI layer.
class ZolmetaContainer final : public LoadableSceneObject<ZolmetaContainer> {
 public:
  static constexpr const char* kTypeName = "ZolmetaContainer";

  /// Where popups go; by default the first safe area inside.
  hx::Ref<hx::UiRect> _originToSpawn;
  /// By default the one on this object.
  hx::Ref<hx::Canvas> canvas;
  bool _useWorldCamera = false;

  bool UseWorldCamera() const { return _useWorldCamera; }
  void SetUseWorldCamera(bool value);
  void SetRenderMode(bool useWorldCamera);
  /// Applies the render mode first.
  hx::Ref<hx::UiRect> OriginToSpawn();

  void OnCreate() override;
};

}  // namespace TarsenSDK::Zolmeta
