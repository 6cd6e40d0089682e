#pragma once

#include "engine/scene/find.h"
#include "sdk/ui/ui_manager.h"

namespace BriskoSDK {

/// Has the scene's panel manager close `panel`, modal or not. Without either, hides `view` instead.
inline void ClosePanelOrHide(hx::Ref<UIPanel> panel, hx::Object& view) {
  const hx::Ref<UIManager> manager = hx::Find<UIManager>();
  if (manager && panel) {
    manager->ClosePanel(panel, false);
  } else {
    view.SetActive(false);
  }
}

}  // namespace BriskoSDK
