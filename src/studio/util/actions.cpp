/*
 * Forwards single calls from bound content to the scene loader, the platform's links, an animator
 * or a particle system. The animator actions do nothing unless `IsWired` accepts their reference.
 */
#include "studio/util/actions.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "platform/links.h"
#include "platform/services.h"
#include "studio/util/wiring.h"

namespace TarsenSDK {

void Actions::LoadSceneByName::Do(std::string_view sceneName) { hx::Scenes::Load(sceneName); }

void Actions::ActionOpenURL::Do() { platform::Get<platform::Links>().Open(url); }

void Actions::ActionSetAnimatorBoolParam::SetValue(bool value) {
  if (Utils::IsWired(*this, animator, "animator")) animator->SetBool(variableName, value);
}

void Actions::ActionSetAnimatorTrigger::SetTrigger(std::string_view name) {
  if (Utils::IsWired(*this, animator, "animator")) animator->SetTrigger(name);
}

void Utils::ActionPlayParticles::Do() {
  if (!vfx) return;
  // Particles left from an earlier run are removed, so that a repeated call starts afresh.
  vfx->Clear();
  vfx->Play();
}

}  // namespace TarsenSDK
