/*
 * Watches the clip's progress frame by frame and, once it has ended, reports to the parent's lists
 * before removing the object.
 */
#include "shared/display/hide_on_animation_end.h"

#include "base/log.h"
#include "engine/anim/animation.h"

using namespace hx;

void HideOnAnimationEnd::OnFrame() {
  if (!anim || !anim->HasClip(strName)) {
    Log::Error("HideOnAnimationEnd on \"{}\": there is no clip \"{}\"", Owner().Path(), strName);
    return SetEnabled(false);
  }
  // A clip that has stopped reads 0, just like one that has not begun.
  const float progress = anim->NormalizedTime(strName);
  if (progress != 0) isPlay = true;
  if (progress >= 1 || (progress == 0 && isPlay)) Finish();
}

void HideOnAnimationEnd::Finish() {
  if (const Ref<Object> parent = Owner().Parent()) {
    // The lists hear of it while the object still exists, since they are handed a reference to it.
    for (Component* component : parent->Components()) {
      if (auto* list = dynamic_cast<ILiveObjectList*>(component)) list->RemoveLiveObject(Owner());
    }
  }
  Owner().SetActive(false);
  Destroy(Owner());
}
