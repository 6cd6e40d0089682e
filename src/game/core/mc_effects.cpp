// mc: auras, bursts, splats, sounds and the ball's animations.

#include "base/random.h"
#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/view/color_manager.h"
#include "game/view/sound_manager.h"

using namespace hx;

namespace {

/// Just above the top of a segment.
constexpr float kSplatHeight = 1.5f;
constexpr float kCleanUpDelay = 2;
constexpr float kSmashShakeLevel = 3;
constexpr float kSmashShakeSeconds = 0.26f;

// Hides the whole list first, so that the effect of an earlier type does not stay on beside the
// new one.
void ShowOnly(const std::vector<Ref<Object>>& effects, int index) {
  for (const Ref<Object>& effect : effects) SetShown(effect, false);
  SetShown(EntryAt(effects, index), true);
}

}  // namespace

// The list must reach as far as the shield's place, which takes at least seven entries.
bool mc::HasSkinEffects() const { return skinEffectList.size() > kShield; }

// Asks for the effect's own switch, not whether its parents are active too.
bool mc::IsSkinEffectOn(SkinEffect id) const {
  const Ref<Object> effect = EntryAt(skinEffectList, id);
  return effect && effect->IsActiveSelf();
}

void mc::SwitchSkinEffect(SkinEffect id, bool on) { SetShown(EntryAt(skinEffectList, id), on); }

// Chooses between the two auras. Boost shows the super aura even under a shield or during Flash,
// while an aura earned by the combo waits until both are over.
void mc::_UpdateSkinEffects() {
  if (!HasSkinEffects()) return;
  const bool mayShowCombo = !IsSkinEffectOn(kShield) && flashTime <= 0;
  const bool isSuper = isInBoost || (mayShowCombo && IsSmashReady());
  if (!isSuper) {
    if (colorSchemen) colorSchemen->HuiseOff();
    if (psGlow) psGlow->Owner().SetActive(false);
  }
  SwitchSkinEffect(kSuperAura, isSuper);
  // At level number 3 the combo must be above 6. Excluding `isSuper` keeps the two auras from
  // showing together.
  SwitchSkinEffect(kWarmAura, mayShowCombo && !isSuper && scoreInRow > 2 * LevelNumber());
}

// Copies the worn skin's effect and leaves the original in place for the next use. A copy that
// follows the ball goes under wEffM, the others under wEffS.
void mc::OnPlaySkinEffect(SkinEffect id, bool followBall) {
  const Ref<Object> original = EntryAt(skinEffectList, id);
  if (!original) return;
  Object& copy = Instantiate(*original, {.parent = followBall ? wEffM : wEffS,
                                         .position = Owner().Position(),
                                         .rotation = FromEuler({})});
  if (followBall) copy.SetLocalScale(Vec3(1));
  // The original may be switched off, and its copy would then start hidden.
  copy.SetActive(true);
  // After a fail or a win `isActive` is false, and the animation playing then is not replaced.
  if (isActive) PlayAnimation("stand");
}

void mc::PlayLandingBurst() {
  // The warm aura marks a high combo, so its landings use the smash burst.
  OnPlaySkinEffect(IsSkinEffectOn(kWarmAura) ? kSmashBurst : kLandingBurst);
}

void mc::PlayGlassEffects() {
  // At 0 the theme has no smash sound, and the burst and the shake are left out with it.
  if (isGlass < 1) return;
  OnPlaySkinEffect(kGlassBurst);
  mcshark(kSmashShakeLevel, kSmashShakeSeconds);
  PlaySound(isGlass == 1 ? &SoundManager::gbreak : &SoundManager::sbreak);
}

void mc::LeaveSplat(Object& segment) {
  const Ref<Object> original = EntryAt(skinEffectList, kSplat);
  if (!original) return;
  const Vec3 ball = Owner().Position();
  // Takes its place across from the ball but its height from the segment, so the splat lies on the
  // surface and not at the ball's centre. As a child of the segment it moves along with it.
  const Vec3 position{ball.x, segment.Position().y + kSplatHeight, ball.z};
  Instantiate(*original, {.parent = segment, .position = position})
      .SetLocalScale(Vec3(1))
      .SetLocalEuler({0, 0, Random::Range(-180, 180)})
      .SetActive(true);
}

void mc::PlayLayerBurst(Vec3 position) {
  if (!psPickup) return;
  Instantiate(psPickup,
              {.parent = wEffS, .position = position, .rotation = FromEuler({-90, 0, 0})});
}

void mc::OnPlayScenceEffect(SceneEffect id) { PlayAtBall(wScenceEffect, id, wEffM); }

void mc::playScenceEndEffect() { PlayAtBall(endScenceEffect, Base::gametype, wEffS); }

void mc::playRandomScenceEffect() { PlayAtBall(randomScenceEffect, Base::gametype, wEffM); }

// Starts a copy at the ball's current place, unturned. A missing entry plays nothing, so a list
// need not cover every index.
void mc::PlayAtBall(const std::vector<Template>& effects, int index, Ref<Object> parent) {
  const Template effect = EntryAt(effects, index);
  if (!effect) return;
  Instantiate(effect, {.parent = parent, .position = Owner().Position(), .rotation = FromEuler({})})
      .SetActive(true);
}

void mc::playFrontScenceEffect() { ShowOnly(frontScenceEffect, Base::gametype); }

void mc::playBackScenceEffect() { ShowOnly(backScenceEffect, Base::gametype); }

void mc::RemoveDebrisAndEffects() const {
  for (const Ref<Object>& parent : {wPlatforms, wEffM, wEffS}) {
    if (!parent) continue;
    // Only the children go, after a delay that lets them finish; the parents stay for later
    // effects.
    for (Object* child : parent->Children()) Destroy(*child, kCleanUpDelay);
  }
}

void mc::PlayAnimation(std::string_view state) {
  if (animator) animator->Play(state);
}

// Takes a pointer to a member, so callers can name a sound without dereferencing the sound
// manager.
void mc::PlaySound(Ref<AudioSource> SoundManager::*sound) const {
  SoundManager::Play(_soundManager, sound);
}
