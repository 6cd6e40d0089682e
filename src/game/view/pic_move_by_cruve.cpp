/*
 * Moves an icon along a straight line whose pace comes from a curve. `init` must run after
 * `m_targetPos` is set, since it fixes the line there and then.
 */
#include "game/view/pic_move_by_cruve.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

using namespace hx;

namespace {

/// The flight's progress at the end of the icon's life; it arrives at 1.
constexpr float kFinalProgress = 1.15f;
constexpr float kSwellPerFrame = 1.1f;

}  // namespace

void PicMoveByCruve::init(int type) {
  m_ZeroPos = Owner().Position();
  m_DertaPos = m_targetPos - m_ZeroPos;
  delta = 0;

  const Ref<Image> image = Owner().Get<Image>();
  if (!image) return;
  if (type == kReviveMoney) image->SetOverrideSprite(revive);
  if (type == kStamina) image->SetOverrideSprite(sprite);
  if (type == kTicket) image->SetOverrideSprite(ticket);
}

void PicMoveByCruve::OnFrame() {
  delta += Time::Delta();
  // Progress reaches 1 after about 0.87 s (1 / 1.15), and the rest of the second is for swelling.
  const float progress = kFinalProgress * delta;
  const float way = m_picMoveCurve.Evaluate(progress);

  Object& icon = Owner();
  // A curve value outside 0 to 1 leaves the icon where it was.
  if (way >= 0 && way <= 1) icon.SetPosition(m_ZeroPos + m_DertaPos * way);
  if (progress > 1) icon.SetLocalScale(icon.LocalScale() * kSwellPerFrame);
  if (progress > kFinalProgress) Destroy(icon.SetActive(false));
}
