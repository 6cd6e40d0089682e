#pragma once

#include "engine/ui/canvas.h"

/// The rectangle of the canvas whose units `object` is measured in; none outside a canvas.
inline hx::Ref<hx::UiRect> ScaledCanvasOf(const hx::Object& object) {
  const hx::Ref<hx::Canvas> nearest = object.GetInParents<hx::Canvas>();
  return nearest ? &nearest->Root().Rectangle() : nullptr;
}
