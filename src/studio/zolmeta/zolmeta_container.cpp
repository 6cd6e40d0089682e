/*
 * Finds the canvas and the spawn area where none was assigned, and switches the canvas between
 * overlay and camera mode.
 */
#include "studio/zolmeta/zolmeta_container.h"

#include "base/text.h"
#include "sdk/ui/ui_safe_area.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;

namespace {

/// The layer named "ui" in any case, else the last one.
int UiSortingLayer() {
  for (size_t layer = 0; layer < kSortingLayers.size(); ++layer) {
    if (ToLowerAscii(kSortingLayers[layer]) == "ui") return static_cast<int>(layer);
  }
  return static_cast<int>(kSortingLayers.size()) - 1;
}

}  // namespace

void ZolmetaContainer::OnCreate() {
  if (!canvas) canvas = Owner().Get<Canvas>();
  if (!_originToSpawn) {
    // Inactive children count too, so a safe area that starts hidden is still found.
    if (const auto area = Owner().GetInChildren<BriskoSDK::UISafeArea>(Search::IncludeInactive)) {
      _originToSpawn = area->Owner().Get<UiRect>();
    }
  }
}

void ZolmetaContainer::SetUseWorldCamera(bool value) {
  _useWorldCamera = value;
  SetRenderMode(value);
}

void ZolmetaContainer::SetRenderMode(bool useWorldCamera) {
  if (!canvas) return;
  if (!useWorldCamera) {
    canvas->SetMode(CanvasMode::Overlay);
    return;
  }
  // Only camera mode sets a layer and an order; the overlay branch leaves both untouched.
  canvas->SetMode(CanvasMode::Camera).SetSortingLayer(UiSortingLayer()).SetSortOrder(32767);
}

Ref<UiRect> ZolmetaContainer::OriginToSpawn() {
  // Applied again at each request, so a flag written directly, without the setter, still takes
  // effect.
  SetRenderMode(_useWorldCamera);
  return _originToSpawn;
}

}  // namespace TarsenSDK::Zolmeta
