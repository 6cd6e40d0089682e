/*
 * Plays the clip only if the animation reference passes the wiring check.
 */
#include "shared/display/play_animation_on_start.h"

#include "engine/anim/animation.h"
#include "studio/util/wiring.h"

void PlayAnimationOnstart::OnStart() {
  if (TarsenSDK::Utils::IsWired(*this, m_anim, "m_anim")) m_anim->Play(m_name);
}
